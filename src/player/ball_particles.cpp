/*
 * Empties a list of spawned effects, skipping those already gone, handing poolable ones back
 * through their own Release and destroying the rest in their scene.
 */
#include "player/ball_particles.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Game {

void DestroyParticles(ParticleList& list) {
    for (auto& effect : list) {
        platform::GameObject* object = effect.get();
        if (!object) continue;
        if (auto* pooled = object->GetComponent<IParticleEffect>()) {
            pooled->Release();
        } else {
            object->scene().Destroy(*object);
        }
    }
    list.clear();
}

}  // namespace Game
