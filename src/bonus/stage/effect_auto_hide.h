#pragma once
// EffectAutoHide: hides a stage effect's object once its emitter has finished playing, so
// that played effects do not keep ticking. Put it next to the emitter; the stage shows and
// plays the effect (PlayEffects).

#include "platform/core/ref.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/component.h"

namespace Game {

class EffectAutoHide : public platform::Component {
public:
    platform::Ref<platform::ParticleEmitter> emitter;

    void Update() override {
        const platform::ParticleEmitter* effect = emitter.get();
        if (!effect || !effect->isPlaying()) gameObject().SetActive(false);
    }
};

}  // namespace Game
