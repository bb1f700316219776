/*
 * Swaps a collectable's own look for that of the worn costume. Start and OnEnable show the current
 * costume and then subscribe to changes; Show tries to create the costume look and sets the own
 * look to the opposite state.
 */
#include "cosmetics/controllers/collectable_look_controller.h"

#include "cosmetics/manager/cosmetic_manager.h"
#include "platform/render/mesh_renderer.h"

namespace Game {

void CostumeCollectableParticleController::Start() {
    if (CosmeticManager* manager = Manager()) {
        Show(manager->GetCurrentCostumeData().get());
        Follow();
    }
    _isStarted = true;
}

void CostumeCollectableParticleController::OnEnable() {
    if (!_isStarted) return;
    if (CosmeticManager* manager = Manager()) {
        Show(manager->GetCurrentCostumeData().get());
        Follow();
    }
}

void CostumeCollectableParticleController::OnDisable() {
    CosmeticController::OnDisable();
    ShowOwnLook(true);
}

void CostumeCollectableParticleController::Follow() {
    if (CosmeticManager* manager = Manager()) {
        _change = manager->OnChangeCurrentCostume.SubscribeScoped([this](const CostumeData& data) { Show(&data); });
    }
}

void CostumeCollectableParticleController::Show(const CostumeData* costume) {
    // The pickup look's template places its root itself (see RegisterCosmeticTemplates).
    const bool hasLook = costume && CreateCurrent(costume->collectableParticleBlueprint, Placement::AsBuilt);
    // CreateCurrent returns null without removing anything when the blueprint is empty or unknown,
    // so the previous costume's look has to be removed here.
    if (!hasLook) DestroyCurrent();
    ShowOwnLook(!hasLook);
}

void CostumeCollectableParticleController::ShowOwnLook(bool shown) {
    if (platform::GameObject* own = hiddenLook.get()) {
        // Only the renderer is switched, because the costume look may hang under this same object
        // and would vanish with it.
        if (auto* renderer = own->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(shown);
    }
}

}  // namespace Game
