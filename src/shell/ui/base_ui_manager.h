#pragma once
// BaseUIManager: the screen-space interface of a level: the in-game panel with the level
// number and money, the tutorial hint, the win and fail (game-over) panels, the settings,
// haptic, next-level and restart buttons and the screen fader. It shows and hides them and
// raises the button and screen events that the game manager's binders turn into game
// actions; it holds no game rules beyond the few named here. UIManager (ui_manager.h, at the
// end of this header) is the game's concrete manager.
//
// The screens are scene objects (platform/ui) put into the fields below. A manager whose
// screens were not set up by its scene builds the default layout (level_screens.h) on
// Initialize or Awake, whichever comes first.
//
// Found through TavloCore::Singleton::Get<UIManager>(), which runs Initialize() once:
// it finds the fader (missing: start-up stops with "Fader not found! From UIManager!") and
// wires next -> NextLevelButtonAction, restart -> RestartButtonAction, and, when present,
// settings -> OpenSettings and haptic -> SwitchHaptic.
//
// IsLevelEnd is true from construction, false while a level is played (after
// LevelStarted) and true again once next or restart is pressed.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/effects/fader.h"
#include "shell/locator/initializable.h"
#include "shell/ui/level_screen_host.h"

namespace Game {

enum class ButtonTint { White, Grey };

class BaseUIManager : public platform::Component, public TavloCore::IInitializable {
public:
    // Authored: put in front of the level number ("Level " + "3").
    std::string prefixLevelText = "Level ";
    // Labels: level number, total money, money of this level (levelText(), gameScoreText()
    // and levelScoreText() read what they show).
    platform::Ref<platform::ui::Text> levelNumberLabel;
    platform::Ref<platform::ui::Text> gameScoreLabel;
    platform::Ref<platform::ui::Text> levelScoreLabel;
    // Panels shown and hidden by the methods below.
    platform::Ref<platform::GameObject> InGameUI;
    platform::Ref<platform::GameObject> winPanel;
    platform::Ref<platform::GameObject> gameOverPanel;
    platform::Ref<platform::GameObject> tutorialObj;
    platform::Ref<platform::GameObject> settings;
    // The object carrying the screen fader (read through fader()).
    platform::Ref<platform::GameObject> faderObject;
    // Buttons; settings and haptic are optional.
    platform::Ref<platform::ui::Button> nextLevelButton;
    // The next button of the end-reward progress display, which stands in for the win panel
    // while cosmetic rewards remain (UIManager); the same action as nextLevelButton.
    platform::Ref<platform::ui::Button> rewardNextButton;
    platform::Ref<platform::ui::Button> restartButton;
    platform::Ref<platform::ui::Button> settingsButton;
    platform::Ref<platform::ui::Button> hapticButton;

    void Initialize() override;
    // Builds the default screens if Initialize has not.
    void Awake() override;

    // Level number label, in-game panel and tutorial on; win and game-over panels off.
    virtual void ShowInGameUI();
    void HideInGameUI();
    // Raises OnWinCase; in-game panel off, win panel on, game-over panel off.
    virtual void ShowWinCase();
    // Raises OnFailCase; game-over panel on, win panel off.
    virtual void ShowFailCase();
    // Raises OnWinCase only (the level's win sequence, before the screens change).
    void AdjustWinEvent();
    // Throws MissingScreenPartError ("Settings doesn't in the ui and inspector") without a
    // settings panel. Otherwise: game state Paused (when there is a game-state handler),
    // raises OnAnotherUI, shows the settings panel.
    void OpenSettings();
    // Escape (or a phone's back key): opens the settings panel over a level in play, or closes
    // an open one as its close cross does. Does nothing while another screen holds the game.
    void ToggleSettingsPanel();
    // The window lost (false) or regained (true) the focus: a level in play pauses behind the
    // settings panel, and on return the panel opened for the lost focus closes again (one the
    // player opened stays).
    void PauseForFocus(bool focused);
    // Both do nothing while the level flow has a load pending (a second press during the fade).
    // In random mode counts one more played random level in the record; sets IsLevelEnd;
    // leaves a single-play race for the main game; raises OnNextButtonClicked.
    virtual void NextLevelButtonAction();
    // Sets IsLevelEnd; raises OnRestartButtonClicked.
    void RestartButtonAction();
    // Raises OnHapticButtonClicked.
    void SwitchHaptic();
    // Raises OnLevelStarted, then clears IsLevelEnd.
    virtual void LevelStarted();

    void SetTutorialStatus(bool visible);
    // Level number label = prefixLevelText + number.
    void SetLevelText(const std::string& number);
    virtual void SetGameScoreText(const std::string& score);
    virtual void SetLevelScoreText(const std::string& score);
    // Hides the level number label (race levels).
    void HideLevelNumberText();
    // White: haptics on; grey: off.
    void SetHapticButtonTint(ButtonTint tint);

    // The same actions under the names the game manager's binders and tools use.
    void NextButtonClicked() { NextLevelButtonAction(); }
    void RestartButtonClicked() { RestartButtonAction(); }
    void HapticButtonClicked() { SwitchHaptic(); }
    void FireOnAnotherUI() { OnAnotherUI.Raise(); }
    void FireOnLevelStarted() { LevelStarted(); }

    // The fader found at initialization (before it: the one on faderObject), or null.
    Fader* fader() const;
    // Uses `fader`'s object as faderObject (its object must also carry the Image and
    // CanvasGroup the fader needs).
    void SetFader(Fader* fader);

    // The level flow the screens call into; may be null.
    ILevelScreenHost* host() const { return _host.get(); }
    void SetHost(std::shared_ptr<ILevelScreenHost> host) { _host = std::move(host); }

    bool IsLevelEnd() const { return _isLevelEnd; }
    bool isInitialized() const { return _isInitialized; }

    // What the screens show now (empty or false for a missing part).
    const std::string& levelText() const;
    const std::string& gameScoreText() const;
    const std::string& levelScoreText() const;
    bool inGamePanelVisible() const { return Shown(InGameUI); }
    bool tutorialVisible() const { return Shown(tutorialObj); }
    bool winPanelVisible() const { return Shown(winPanel); }
    bool failPanelVisible() const { return Shown(gameOverPanel); }
    bool settingsPanelVisible() const { return Shown(settings); }
    bool settingsButtonVisible() const;
    bool levelNumberTextVisible() const;
    ButtonTint hapticButtonTint() const { return _hapticTint; }

    platform::Event<> OnNextButtonClicked;
    platform::Event<> OnRestartButtonClicked;
    platform::Event<> OnWinCase;
    platform::Event<> OnFailCase;
    platform::Event<> OnAnotherUI;
    platform::Event<> OnHapticButtonClicked;
    platform::Event<> OnLevelStarted;

protected:
    static bool Shown(const platform::Ref<platform::GameObject>& object);
    // Closes the open settings panel through its manager (the state before the pause returns).
    void CloseSettings();
    bool _settingsOpenedForFocus = false;
    static void Show(const platform::Ref<platform::GameObject>& object, bool visible);
    // Builds the default layout when the screens were not set up (see the header comment).
    void EnsureScreens();
    bool LevelLoadPending() const;

    bool _isInitialized = false;
    bool _isLevelEnd = true;
    bool _screensChecked = false;
    platform::Ref<Fader> _faderScript;
    ButtonTint _hapticTint = ButtonTint::White;
    std::shared_ptr<ILevelScreenHost> _host;
    std::vector<platform::ScopedSubscription> _buttonLinks;
};

}  // namespace Game

#include "shell/ui/ui_manager.h"
