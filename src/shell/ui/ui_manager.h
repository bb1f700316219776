#pragma once
// UIManager: the game's level screens. Adds to BaseUIManager the race ready button and
// countdown, the win screen's spin wheel and the end-reward progress display, and follows
// the game state:
//   Store          in-game panel and settings button off
//   InGame         tutorial off; in-game panel and settings button on
//   any other      in-game panel and settings button on; Finished also takes the level's
//                  money from the score manager and shows it as the level score
// (subscribed when the manager starts, unsubscribed when it is disabled).

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "shell/state/game_state.h"
#include "shell/ui/base_ui_manager.h"
#include "shell/ui/level_screen_parts.h"

namespace Game {

class UIManager : public BaseUIManager {
public:
    platform::Ref<platform::ui::Button> raceReadyButton;
    // A component implementing IRaceCounter (race mode).
    platform::Ref<platform::Component> raceCounter;
    bool isGameStarted = false;
    // A component implementing ISpinWheel (bonus stage); its object is the wheel panel.
    platform::Ref<platform::Component> spinController;
    // The end-reward progress display (its LevelEndUIReciver animates when it is shown).
    platform::Ref<platform::GameObject> progressRoot;
    // A component implementing IEndRewardSource (the cosmetic manager); empty: no rewards.
    platform::Ref<platform::Component> endRewardSource;

    // Wires the race ready button.
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void CheckGameState(GameState state);

    // The base in-game screen, then the progress display and the spin wheel off.
    void ShowInGameUI() override;
    // The base win screen with the spin wheel built for the level's money; while end-reward
    // cosmetics remain, the progress display (re-shown so its animation restarts) instead
    // of the win panel. Clears isGameStarted. Used after a normal level's end popups.
    void ShowWinCase() override;
    // The race win: the level's money from the score manager, the base win screen and the
    // spin wheel. Clears isGameStarted.
    void ShowBaseWinCase();
    // The base fail screen; clears isGameStarted.
    void ShowFailCase() override;

    void ShowRaceReadyButton();
    void HideRaceReadyButton();
    // Raises OnRaceReadyButtonClicked, starts the race countdown, hides the race ready and
    // store buttons and closes the level's start panels (HandleUIForStartLevel).
    void FireOnRaceReadyButtonClicked();

    IEndRewardSource* EndRewardSource() const { return As<IEndRewardSource>(endRewardSource); }
    int32_t levelScore() const { return _levelScore; }
    bool progressDisplayVisible() const { return Shown(progressRoot); }
    bool spinWheelVisible() const;
    bool raceReadyButtonVisible() const;

    platform::Event<> OnRaceReadyButtonClicked;

private:
    void OpenInGameUI();
    void CloseInGameUI();
    void ShowSpinWheel(bool visible);
    // Shows the wheel and builds it for _levelScore.
    void OpenSpinWheel();
    void ShowLevelScore(int32_t score);

    int32_t _levelScore = 0;
    platform::ScopedSubscription _gameStateLink;
    platform::ScopedSubscription _raceReadyLink;
};

}  // namespace Game
