/*
 * Ages an effect by game time and destroys its object once nothing in its transform tree plays.
 */
#include "presentation/particles/effect_lifetime.h"

#include "platform/render/particle_emitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace Game {

namespace {
// Checks the root's own emitter, then recurses into the children, so one playing emitter at any
// depth keeps the effect alive.
bool AnyPlaying(const platform::Transform& root) {
    if (const auto* emitter = root.gameObject().GetComponent<platform::ParticleEmitter>()) {
        if (emitter->isPlaying()) return true;
    }
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (AnyPlaying(*root.GetChild(i))) return true;
    }
    return false;
}
}  // namespace

void EffectLifetime::Update() {
    _age += platform::Time::deltaTime();
    if (_age < minimumSeconds || AnyPlaying(transform())) return;
    gameObject().scene().Destroy(gameObject());
}

}  // namespace Game
