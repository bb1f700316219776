#pragma once
// SettingsManager: the settings panel with its sound, music and haptics switches and its
// two exit buttons (the close cross and the "OK" button).
//
// It sits on an always-active holder object and shows or hides `panel` (the dimmed card the
// UI manager opens with OpenSettings). When created it routes its buttons; when the scene
// starts it follows the game state and closes the panel as the store opens. A store opened
// over the panel returns to the pause when it closes; the panel shows again then, so the
// game never stays paused without it.
//
// A switch shows `openImg` and `_open` while its feature is on, `closeImg` and `_closed`
// while it is off. Clicking flips the panel's flag and raises the switch's event; the game
// manager's binder applies the flag to the audio or haptic manager and stores it in the
// settings store at once. Exit returns the game state to the one before the panel opened.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/state/game_state.h"

namespace Game {

class AudioManager;
class HapticManager;
class PlayerSettingsData;

// How a switch looks in one position: the colour of the switch's face (and an optional
// sprite name the renderer knows).
struct SwitchLook {
    glm::vec4 color{1.0f};
    std::string sprite;
};

class SettingsManager : public platform::Component {
public:
    SwitchLook openImg{{0.18f, 0.80f, 0.44f, 1.0f}, {}};
    SwitchLook closeImg{{0.62f, 0.65f, 0.70f, 1.0f}, {}};
    platform::Ref<platform::ui::Button> soundButton;
    platform::Ref<platform::ui::Button> musicButton;
    platform::Ref<platform::ui::Button> hapticButton;
    platform::Ref<platform::ui::Button> exitButton;
    platform::Ref<platform::ui::Button> exitButton2;
    platform::Ref<platform::ui::Text> soundButtonText;
    platform::Ref<platform::ui::Text> musicButtonText;
    platform::Ref<platform::ui::Text> hapticButtonText;
    // The panel shown and hidden (its own object when empty).
    platform::Ref<platform::GameObject> panel;
    // Switch captions: "on" with one trailing space, "off" with three.
    std::string _open = "\u5f00 ";
    std::string _closed = "\u5173   ";

    // Routes the five buttons (once).
    void Awake() override;
    // Follows the game state: entering Store closes the panel.
    void Start() override;
    void OnDestroy() override;

    // Reads the three stored switches (haptics, sound, music in that order), shows them and
    // applies them to the managers present (either may be null).
    void SetButtonStatusOnInitialize(PlayerSettingsData& settingsData, AudioManager* audioManager,
                                     HapticManager* hapticManager);

    void SoundButtonClicked();
    void MusicButtonClicked();
    void HapticButtonClicked();
    // Game state back to the previous one, raises OnExitButtonClicked, closes the panel.
    void ExitButtonClicked();
    void CloseUI();

    bool SoundDisabled() const { return _soundDisabled; }
    bool MusicDisabled() const { return _musicDisabled; }
    bool HapticDisabled() const { return _hapticDisabled; }
    bool panelOpen() const;

    platform::Event<> OnSoundButtonClicked;
    platform::Event<> OnMusicButtonClicked;
    platform::Event<> OnHapticButtonClicked;
    platform::Event<> OnExitButtonClicked;

private:
    void ShowSwitch(const platform::Ref<platform::ui::Button>& button, const platform::Ref<platform::ui::Text>& text,
                    bool disabled) const;
    platform::GameObject* PanelObject();
    void FollowGameState(GameState state);

    bool _soundDisabled = false;
    bool _musicDisabled = false;
    bool _hapticDisabled = false;
    bool _routed = false;
    bool _closedForStore = false;  // the store opened over the open panel
    GameState _stateBeforePause = GameState::Init;
    bool _knowsStateBeforePause = false;
    std::vector<platform::ScopedSubscription> _links;
    platform::ScopedSubscription _stateLink;
};

}  // namespace Game
