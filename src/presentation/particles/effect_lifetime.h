#pragma once
// EffectLifetime: ends a spawned effect once every emitter under it has stopped playing and
// its particles died, so effects that nobody keeps do not stay in the scene. Effects handed
// to a caller (ParticleManager::CreateAndGetParticles) are ended by that caller.

#include "platform/scene/component.h"

namespace Game {

class EffectLifetime : public platform::Component {
public:
    // Seconds before the first check (emitters start on the frame after they are created).
    float minimumSeconds = 0.1f;

    void Update() override;

private:
    float _age = 0.0f;
};

}  // namespace Game
