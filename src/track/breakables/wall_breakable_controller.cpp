/*
 * Replaces only the visible part of a break; the contact filter, the trigger switch and the broken
 * flag stay in the base class.
 */
#include "track/breakables/wall_breakable_controller.h"

#include "platform/render/particle_emitter.h"

namespace Game {

void WallBreakableController::Break(BreakableActor&) {
    HideWhole();
    for (const platform::Ref<platform::GameObject>& effectRef : breakParticleList) {
        platform::GameObject* effect = effectRef.get();
        if (!effect) continue;
        // Activated first, since the emitters played below belong to this object or its children.
        effect->SetActive(true);
        for (platform::ParticleEmitter* emitter :
             effect->GetComponentsInChildren<platform::ParticleEmitter>()) {
            emitter->Play();
        }
    }
}

}  // namespace Game
