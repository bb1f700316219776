/*
 * Switches the level's panels as the game state changes and as a level is won, lost or started.
 * CheckGameState takes the score from ScoreManager on Finished, and the win methods pass the
 * stored _levelScore to the spin wheel. ShowWinCase relies on that value being stored before it is
 * called, whereas ShowBaseWinCase reads it again itself.
 */
#include "shell/ui/ui_manager.h"

#include <string>

#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"

namespace Game {

namespace {
// Without a ScoreManager the level's money counts as 0.
int32_t LevelScoreOfScoreManager() {
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    return score ? score->LevelScore() : 0;
}
}  // namespace

void UIManager::Awake() {
    BaseUIManager::Awake();
    if (platform::ui::Button* button = raceReadyButton.get()) {
        // The field is read once here, after the base Awake, so a button put into it later gets no
        // click handler.
        _raceReadyLink = button->OnClick.SubscribeScoped([this] { FireOnRaceReadyButtonClicked(); });
    }
}

void UIManager::Start() {
    if (GameStateHandler* handler = GameStateHandler::Instance()) {
        _gameStateLink =
            handler->OnGameStateChanged.SubscribeScoped([this](GameState state) { CheckGameState(state); });
    }
}

void UIManager::OnDisable() {
    // Ends the state events only; the ready button's subscription stays in _raceReadyLink.
    _gameStateLink.Reset();
}

void UIManager::CheckGameState(GameState state) {
    switch (state) {
        case GameState::Store:
            CloseInGameUI();
            break;
        case GameState::InGame:
            SetTutorialStatus(false);
            OpenInGameUI();
            break;
        default:
            OpenInGameUI();
            if (state == GameState::Finished) {
                // Kept for the wheel as well as shown: a score of 250 appears as "250" here and
                // later reaches Build as 250.
                _levelScore = LevelScoreOfScoreManager();
                ShowLevelScore(_levelScore);
            }
            break;
    }
}

void UIManager::OpenInGameUI() {
    Show(InGameUI, true);
    if (platform::ui::Button* button = settingsButton.get()) button->gameObject().SetActive(true);
}

void UIManager::CloseInGameUI() {
    Show(InGameUI, false);
    if (platform::ui::Button* button = settingsButton.get()) button->gameObject().SetActive(false);
}

void UIManager::ShowLevelScore(int32_t score) {
    SetLevelScoreText(std::to_string(score));
}

void UIManager::ShowSpinWheel(bool visible) {
    if (platform::Component* wheel = spinController.get()) wheel->gameObject().SetActive(visible);
}

void UIManager::OpenSpinWheel() {
    ShowSpinWheel(true);
    // The wheel's object is activated first, so Build runs on an active object.
    if (ISpinWheel* wheel = As<ISpinWheel>(spinController)) wheel->Build(_levelScore);
}

bool UIManager::spinWheelVisible() const {
    const platform::Component* wheel = spinController.get();
    return wheel && wheel->gameObject().activeSelf();
}

void UIManager::ShowInGameUI() {
    BaseUIManager::ShowInGameUI();
    Show(progressRoot, false);
    ShowSpinWheel(false);
}

void UIManager::ShowWinCase() {
    BaseUIManager::ShowWinCase();
    OpenSpinWheel();
    const IEndRewardSource* rewards = EndRewardSource();
    if (rewards && !rewards->HasPassedLastRewardLevel()) {
        // Turning the root off first makes sure that turning it on runs LevelEndUIReciver's
        // OnEnable again, even if it was already showing.
        Show(progressRoot, false);
        Show(progressRoot, true);
        // Comes after the base call, which opens the win screen.
        Show(winPanel, false);
    }
    isGameStarted = false;
}

void UIManager::ShowBaseWinCase() {
    // Must come before OpenSpinWheel, which builds the wheel from _levelScore.
    _levelScore = LevelScoreOfScoreManager();
    ShowLevelScore(_levelScore);
    BaseUIManager::ShowWinCase();
    OpenSpinWheel();
    isGameStarted = false;
}

void UIManager::ShowFailCase() {
    BaseUIManager::ShowFailCase();
    isGameStarted = false;
}

void UIManager::ShowRaceReadyButton() {
    if (platform::ui::Button* button = raceReadyButton.get()) button->gameObject().SetActive(true);
}

void UIManager::HideRaceReadyButton() {
    if (platform::ui::Button* button = raceReadyButton.get()) button->gameObject().SetActive(false);
}

bool UIManager::raceReadyButtonVisible() const {
    const platform::ui::Button* button = raceReadyButton.get();
    return button && button->gameObject().activeSelf();
}

void UIManager::FireOnRaceReadyButtonClicked() {
    // Listeners run before the countdown starts and before the button is hidden.
    OnRaceReadyButtonClicked.Raise();
    if (IRaceCounter* counter = As<IRaceCounter>(raceCounter)) counter->StartCounter();
    HideRaceReadyButton();
    if (ILevelScreenHost* flow = host()) {
        flow->HideStoreButton();
        flow->HandleUIForStartLevel();
    }
}

}  // namespace Game
