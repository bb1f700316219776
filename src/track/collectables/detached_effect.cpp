/*
 * Lets an effect outlive its owner: Play moves it out of the hierarchy, starts its emitters and
 * adds this component, whose Update checks them until none is playing and then destroys the
 * object.
 */
#include "track/collectables/detached_effect.h"

#include "platform/render/particle_emitter.h"
#include "platform/scene/scene.h"

namespace Game {
namespace {

bool AnyEmitterPlaying(const platform::GameObject& effect) {
    for (platform::ParticleEmitter* emitter : effect.GetComponentsInChildren<platform::ParticleEmitter>()) {
        if (emitter->isPlaying()) return true;
    }
    return false;
}

}  // namespace

void DetachedEffect::Play(platform::GameObject& effect) {
    effect.transform().SetParent(nullptr, true);
    effect.SetActive(true);
    for (platform::ParticleEmitter* emitter : effect.GetComponentsInChildren<platform::ParticleEmitter>()) {
        emitter->Play();
    }
    // Playing an effect that already carries the component adds no second one.
    if (!effect.GetComponent<DetachedEffect>()) effect.AddComponent<DetachedEffect>();
}

void DetachedEffect::Update() {
    if (!AnyEmitterPlaying(gameObject())) gameObject().scene().Destroy(gameObject());
}

}  // namespace Game
