/*
 * Destroys the effects still alive and forgets all of them, so a repeated call does nothing.
 */
#include "player/ball_particles.h"

#include "platform/scene/scene.h"

namespace Game {

void DestroyParticles(ParticleList& list) {
    for (auto& effect : list) {
        if (platform::GameObject* object = effect.get()) object->scene().Destroy(*object);
    }
    list.clear();
}

}  // namespace Game
