#pragma once
// CostumeCollectableParticleController (on each collectable): while the worn costume has a
// collectable look, that look replaces the collectable's own (the renderers of hiddenLook are
// switched off); it follows every change of the worn costume. Disabled, it stops following
// and removes the look.

#include "cosmetics/controllers/cosmetic_controller.h"

namespace Game {

class CostumeCollectableParticleController final : public CosmeticController {
public:
    // The collectable's own look, hidden while a costume look is shown.
    platform::Ref<platform::GameObject> hiddenLook;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const CostumeData* costume);
    void Follow();
    void ShowOwnLook(bool shown);
};

}  // namespace Game
