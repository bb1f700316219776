/*
 * Switches the level's panels, labels and buttons and turns button presses into events and calls
 * to the level flow. Initialize makes sure the screens exist, finds the fader and links the
 * buttons to their actions. Screen parts are reached through references that are checked before
 * use, so an absent panel or label is skipped; only the fader and, on opening, the settings panel
 * are required. The level-end flag and the pending-load check decide which presses count.
 */
#include "shell/ui/base_ui_manager.h"

#include "presentation/settings/settings_manager.h"
#include "util/saturating.h"

#include "platform/core/errors.h"
#include "platform/ui/image.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screens.h"
#include "shell/ui/ui_errors.h"

namespace Game {

namespace {
// TextOf returns a reference, so the text for a missing label has to outlive the call.
const std::string kNoText;

const std::string& TextOf(const platform::Ref<platform::ui::Text>& label) {
    return label ? label->text() : kNoText;
}

void SetTextOf(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (platform::ui::Text* target = label.get()) target->SetText(std::move(text));
}
}  // namespace

bool BaseUIManager::Shown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeSelf();
}

void BaseUIManager::Show(const platform::Ref<platform::GameObject>& object, bool visible) {
    if (platform::GameObject* target = object.get()) target->SetActive(visible);
}

void BaseUIManager::EnsureScreens() {
    if (_screensChecked) return;
    // Set before building, so the screens are checked once whether Awake or Initialize comes
    // first.
    _screensChecked = true;
    // One of these four parts is enough to count the screens as set up by the scene; the default
    // layout is then not built, even if other parts are absent.
    const bool authored = InGameUI || winPanel || gameOverPanel || levelNumberLabel;
    if (!authored) BuildLevelScreens(*this);
}

void BaseUIManager::Awake() {
    EnsureScreens();
}

void BaseUIManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    EnsureScreens();
    _faderScript.Reset(faderObject ? faderObject->GetComponent<Fader>() : nullptr);
    if (!_faderScript) throw platform::FatalError("Fader not found! From UIManager!");
    auto link = [this](const platform::Ref<platform::ui::Button>& button, void (BaseUIManager::*action)()) {
        if (platform::ui::Button* target = button.get()) {
            // The handler captures this, so the subscription is kept as a member of the manager.
            // The call through the member pointer stays virtual: a subclass's
            // NextLevelButtonAction is the one that runs.
            _buttonLinks.push_back(target->OnClick.SubscribeScoped([this, action] { (this->*action)(); }));
        }
    };
    link(nextLevelButton, &BaseUIManager::NextLevelButtonAction);
    link(rewardNextButton, &BaseUIManager::NextLevelButtonAction);
    link(restartButton, &BaseUIManager::RestartButtonAction);
    link(settingsButton, &BaseUIManager::OpenSettings);
    link(hapticButton, &BaseUIManager::SwitchHaptic);
}

void BaseUIManager::ShowInGameUI() {
    // HideLevelNumberText switches off the label's own object, so showing the in-game panel alone
    // would not bring the number back after a race level.
    if (platform::ui::Text* label = levelNumberLabel.get()) label->gameObject().SetActive(true);
    Show(InGameUI, true);
    Show(tutorialObj, true);
    Show(winPanel, false);
    Show(gameOverPanel, false);
}

void BaseUIManager::HideInGameUI() {
    Show(InGameUI, false);
}

void BaseUIManager::ShowWinCase() {
    // Raised before the panels change, so subscribers still find the in-game screen as it was.
    OnWinCase.Raise();
    Show(InGameUI, false);
    Show(winPanel, true);
    Show(gameOverPanel, false);
    // The swipe hint belongs to play; it never stands over a level-end card.
    Show(tutorialObj, false);
}

void BaseUIManager::ShowFailCase() {
    OnFailCase.Raise();
    Show(gameOverPanel, true);
    Show(winPanel, false);
    Show(tutorialObj, false);
}

void BaseUIManager::AdjustWinEvent() {
    OnWinCase.Raise();
}

void BaseUIManager::OpenSettings() {
    // Checked before the state changes, so a missing panel cannot leave the game paused with
    // nothing to close.
    if (!settings) throw MissingScreenPartError("settings", "Settings doesn't in the ui and inspector");
    if (GameStateHandler* handler = GameStateHandler::Instance()) handler->ChangeGameState(GameState::Paused);
    OnAnotherUI.Raise();
    Show(settings, true);
}

void BaseUIManager::ToggleSettingsPanel() {
    // Once the player uses the toggle, the panel counts as theirs: if it opens here, a later
    // return of focus leaves it open.
    _settingsOpenedForFocus = false;
    if (settingsPanelVisible()) {
        CloseSettings();
    } else if (settings && inGamePanelVisible() && !LevelLoadPending()) {
        OpenSettings();
    }
}

void BaseUIManager::PauseForFocus(bool focused) {
    if (!focused) {
        // An already open panel is left alone and its flag unchanged, so a panel the player opened
        // is not closed on return.
        if (settings && !settingsPanelVisible() && inGamePanelVisible() && !LevelLoadPending()) {
            OpenSettings();
            _settingsOpenedForFocus = true;
        }
        return;
    }
    if (_settingsOpenedForFocus && settingsPanelVisible()) CloseSettings();
    // Cleared even when the panel was closed in the meantime, so a panel the player opens later is
    // not mistaken for this one.
    _settingsOpenedForFocus = false;
}

void BaseUIManager::CloseSettings() {
    if (SettingsManager* manager = gameObject().scene().FindFirst<SettingsManager>()) {
        manager->ExitButtonClicked();
    } else {
        // Without a SettingsManager the panel is only hidden; the game state is not changed here.
        Show(settings, false);
    }
}

bool BaseUIManager::LevelLoadPending() const {
    const ILevelScreenHost* flow = host();
    // Without a host no load counts as pending, so the buttons keep working.
    return flow && flow->LevelLoadPending();
}

void BaseUIManager::NextLevelButtonAction() {
    // Comes before the count below, so a second press while the next level loads does not add
    // another played random level.
    if (LevelLoadPending()) return;
    if (ILevelScreenHost* flow = host()) {
        if (flow->IsRandomMode()) {
            if (ActiveSaveData* record = flow->SaveRecord()) TavloCore::SaturatingIncrement(record->playedRandomLevelCount);
        }
    }
    // Set before the flow call and the event, so whatever they trigger already reads IsLevelEnd as
    // true.
    _isLevelEnd = true;
    if (ILevelScreenHost* flow = host()) flow->ReturnToMainGameAfterSinglePlayRace();
    OnNextButtonClicked.Raise();
}

void BaseUIManager::RestartButtonAction() {
    if (LevelLoadPending()) return;
    _isLevelEnd = true;
    OnRestartButtonClicked.Raise();
}

void BaseUIManager::SwitchHaptic() {
    OnHapticButtonClicked.Raise();
}

void BaseUIManager::LevelStarted() {
    // The reverse order of the button actions: subscribers to OnLevelStarted still see the
    // IsLevelEnd value from before the start.
    OnLevelStarted.Raise();
    _isLevelEnd = false;
}

void BaseUIManager::SetTutorialStatus(bool visible) {
    Show(tutorialObj, visible);
}

void BaseUIManager::SetLevelText(const std::string& number) {
    SetTextOf(levelNumberLabel, prefixLevelText + number);
}

void BaseUIManager::SetGameScoreText(const std::string& score) {
    SetTextOf(gameScoreLabel, score);
}

void BaseUIManager::SetLevelScoreText(const std::string& score) {
    SetTextOf(levelScoreLabel, score);
}

void BaseUIManager::HideLevelNumberText() {
    if (platform::ui::Text* label = levelNumberLabel.get()) label->gameObject().SetActive(false);
}

void BaseUIManager::SetHapticButtonTint(ButtonTint tint) {
    // Stored before the button check, so hapticButtonTint() answers correctly even on a screen
    // without the button.
    _hapticTint = tint;
    platform::ui::Button* button = hapticButton.get();
    if (!button) return;
    if (auto* image = button->GetComponent<platform::ui::Image>()) {
        image->SetColor(tint == ButtonTint::White ? LevelScreenStyle::kWhite : LevelScreenStyle::kMutedGrey);
    }
}

Fader* BaseUIManager::fader() const {
    if (Fader* found = _faderScript.get()) return found;
    // Before Initialize nothing is cached yet, so the component is looked up on faderObject at
    // each call.
    return faderObject ? faderObject->GetComponent<Fader>() : nullptr;
}

void BaseUIManager::SetFader(Fader* fader) {
    faderObject.Reset(fader ? &fader->gameObject() : nullptr);
    // Before Initialize, setting faderObject is enough, as Initialize takes the fader from there.
    // Afterwards the cached reference must change too, because fader() prefers it and would go on
    // returning the old one.
    if (_isInitialized) _faderScript.Reset(fader);
}

const std::string& BaseUIManager::levelText() const {
    return TextOf(levelNumberLabel);
}
const std::string& BaseUIManager::gameScoreText() const {
    return TextOf(gameScoreLabel);
}
const std::string& BaseUIManager::levelScoreText() const {
    return TextOf(levelScoreLabel);
}

bool BaseUIManager::settingsButtonVisible() const {
    const platform::ui::Button* button = settingsButton.get();
    return button && button->gameObject().activeSelf();
}

bool BaseUIManager::levelNumberTextVisible() const {
    const platform::ui::Text* label = levelNumberLabel.get();
    return label && label->gameObject().activeSelf();
}

}  // namespace Game
