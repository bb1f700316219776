#pragma once
// ILevelScreenHost: the level flow as the level screens see it. The UI library sits below
// the level, game-manager, game-mode and store libraries (they call the UI), so the game
// manager's side implements this and hands it to BaseUIManager::SetHost. Without a host
// the steps that need it are skipped, as for an absent optional manager.

#include "platform/events/event.h"
#include "shell/save/active_save_data.h"

namespace Game {

class ILevelScreenHost {
public:
    virtual ~ILevelScreenHost() = default;

    // The save record of the run (the next button counts played random levels in it; the
    // end-reward panel reads its progress). Null when there is none.
    virtual ActiveSaveData* SaveRecord() = 0;
    // True while the level manager plays the random list.
    virtual bool IsRandomMode() const = 0;
    // On a race level with the game-mode manager's single-play switch on, returns to the
    // main game (GameModeManager.ReturnMainGame); otherwise nothing.
    virtual void ReturnToMainGameAfterSinglePlayRace() = 0;
    // The current level's HandleUIForStartLevel (closes the start-of-level panels).
    virtual void HandleUIForStartLevel() = 0;
    // Hides the store's open button.
    virtual void HideStoreButton() = 0;
    // The current level's OnWinAction (raised after the win screen shows), or null.
    virtual platform::Event<>* CurrentLevelWinAction() = 0;
    // True from a next or restart press until its level load starts; the screens ignore
    // both buttons meanwhile.
    virtual bool LevelLoadPending() const { return false; }
};

}  // namespace Game
