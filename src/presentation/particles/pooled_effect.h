#pragma once
// PooledEffect: a particle effect kept by the object pool (PoolManager) and dressed on each
// use with a named look (EffectLooks). Show() puts it under its parent at a local position and
// plays it; a look that does not loop gives the effect back to the pool once its particles
// died, a looping one when its holder releases it (DestroyParticles). Given back, it stops,
// hides and returns under the pool's object.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/component.h"
#include "player/ball_particles.h"
#include "util/pool/poolable.h"

namespace Game {

// Effect looks by name: the settings a pooled effect takes on.
class EffectLooks {
public:
    static void Register(std::string name, const platform::ParticleEmitterSettings& settings);
    static const platform::ParticleEmitterSettings* Find(std::string_view name);

private:
    static std::unordered_map<std::string, platform::ParticleEmitterSettings>& Table();
};

class PooledEffect : public platform::Component, public TavloCore::IPoolable, public IParticleEffect {
public:
    static constexpr const char* kTemplateName = "PooledEffect";
    // Seconds before a finished burst is first looked for (its emitter starts playing at once).
    static constexpr float kMinimumSeconds = 0.1f;

    void Show(const platform::ParticleEmitterSettings& look, platform::Transform& parent, const glm::vec3& localPosition);

    void Pool() override {}
    void Drop() override;
    void Release() override;
    void Update() override;

    bool inUse() const { return _inUse; }

private:
    platform::Ref<platform::ParticleEmitter> _emitter;
    float _age = 0.0f;
    bool _endsItself = false;
    bool _inUse = false;
};

// The pool's template: an inactive-ready object with an emitter that waits to be shown.
platform::GameObject& BuildPooledEffect(platform::Scene& scene, platform::Transform* parent);

}  // namespace Game
