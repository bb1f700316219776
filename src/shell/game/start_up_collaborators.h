#pragma once
// Managers of other parts that join the start-up continuation of the game manager, after the
// first level is loaded and the settings panel is wired: first the cosmetics, then the store
// (which reads the cosmetics), then the popups. Each is the first active scene component implementing the
// interface (FindCollaborator); the step is skipped when there is none.

#include "shell/level/level_game_manager.h"

namespace Game {

// The cosmetic manager.
class IStartUpCosmetics {
public:
    virtual ~IStartUpCosmetics() = default;
    virtual void InitializeOnStartUp(ILevelGameManager& gameManager) = 0;
};

// The store's screen.
class IStartUpStore {
public:
    virtual ~IStartUpStore() = default;
    virtual void InitializeOnStartUp(ILevelGameManager& gameManager) = 0;
    // Hides the store's open button (the race-ready button calls it).
    virtual void HideStoreButton() = 0;
};

// The popups: the end-upgrade choice popup is built once ahead of its first use (opened with
// its level check and closed at once).
class IStartUpPopups {
public:
    virtual ~IStartUpPopups() = default;
    virtual void PrebuildOfferChoice() = 0;
};

}  // namespace Game
