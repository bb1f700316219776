/*
 * Connects the settings buttons to their handlers and keeps three disabled flags in step with how
 * the switches look. Stored values come in through SetButtonStatusOnInitialize, which also sets
 * the managers directly; later clicks only flip a flag, redraw the switch and raise an event for
 * others to act on. A second path follows the game state, to hide and restore the panel around a
 * store visit and to remember which state Exit should return to.
 */
#include "presentation/settings/settings_manager.h"

#include "platform/ui/image.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/haptics/haptic_manager.h"
#include "shell/save/player_settings_data.h"
#include "shell/state/game_state_handler.h"

namespace Game {

void SettingsManager::Awake() {
    // Subscribing twice would make one click run its handler twice, flipping a switch and flipping
    // it straight back.
    if (_routed) return;
    _routed = true;
    auto route = [this](const platform::Ref<platform::ui::Button>& button, void (SettingsManager::*action)()) {
        if (platform::ui::Button* target = button.get()) {
            // The subscription lives in _links, so clearing that list disconnects the buttons. A
            // button reference that is empty is skipped.
            _links.push_back(target->OnClick.SubscribeScoped([this, action] { (this->*action)(); }));
        }
    };
    route(soundButton, &SettingsManager::SoundButtonClicked);
    route(musicButton, &SettingsManager::MusicButtonClicked);
    route(hapticButton, &SettingsManager::HapticButtonClicked);
    route(exitButton, &SettingsManager::ExitButtonClicked);
    route(exitButton2, &SettingsManager::ExitButtonClicked);
}

void SettingsManager::Start() {
    if (GameStateHandler* handler = GameStateHandler::Instance()) {
        _stateLink = handler->OnGameStateChanged.SubscribeScoped([this](GameState state) { FollowGameState(state); });
    }
}

// The order of the branches matters: a pause that follows a store visit must be caught before the
// ordinary pause. Going from state A to Paused, Store and Paused again records A at the first
// pause and only reopens the panel at the second, so A is not overwritten by Store.
void SettingsManager::FollowGameState(GameState state) {
    GameStateHandler* handler = GameStateHandler::Instance();
    if (state == GameState::Store) {
        // Read before CloseUI, which would make the panel look closed every time.
        _closedForStore = panelOpen();
        CloseUI();
    } else if (state == GameState::Paused && _closedForStore) {
        // Back from a store opened over the panel: the store returns to the pause, and the
        // panel with it, so that the player can leave as usual.
        _closedForStore = false;
        if (platform::GameObject* object = PanelObject()) object->SetActive(true);
    } else if (state == GameState::Paused && handler) {
        _stateBeforePause = handler->PreviousState();
        _knowsStateBeforePause = true;
    } else {
        // Any other state means the player did not come back to the pause, so a later pause must
        // not reopen the panel.
        _closedForStore = false;
    }
}

void SettingsManager::OnDestroy() {
    // Both kinds of subscription call back into this object through a raw pointer, so they are
    // dropped before it goes away.
    _stateLink = {};
    _links.clear();
}

// Applies the stored values without raising the click events, so loading the settings does not
// look like a player's click to subscribers.
void SettingsManager::SetButtonStatusOnInitialize(PlayerSettingsData& settingsData, AudioManager* audioManager,
                                                  HapticManager* hapticManager) {
    _hapticDisabled = settingsData.HapticDisabled();
    ShowSwitch(hapticButton, hapticButtonText, _hapticDisabled);
    if (hapticManager) hapticManager->IsDisable = _hapticDisabled;

    _soundDisabled = settingsData.SoundDisabled();
    ShowSwitch(soundButton, soundButtonText, _soundDisabled);
    if (audioManager) audioManager->SetDisableAudio(_soundDisabled);

    _musicDisabled = settingsData.MusicDisabled();
    ShowSwitch(musicButton, musicButtonText, _musicDisabled);
    if (audioManager) audioManager->SetDisableMusic(_musicDisabled);
}

void SettingsManager::SoundButtonClicked() {
    _soundDisabled = !_soundDisabled;
    ShowSwitch(soundButton, soundButtonText, _soundDisabled);
    // Raised after the flag has flipped, so a subscriber that reads SoundDisabled gets the new
    // value. The music and haptic handlers keep the same order.
    OnSoundButtonClicked.Raise();
}

void SettingsManager::MusicButtonClicked() {
    _musicDisabled = !_musicDisabled;
    ShowSwitch(musicButton, musicButtonText, _musicDisabled);
    OnMusicButtonClicked.Raise();
}

void SettingsManager::HapticButtonClicked() {
    _hapticDisabled = !_hapticDisabled;
    ShowSwitch(hapticButton, hapticButtonText, _hapticDisabled);
    OnHapticButtonClicked.Raise();
}

void SettingsManager::ExitButtonClicked() {
    // The state before the panel opened: the previous one, unless a visit to the store came
    // in between.
    if (GameStateHandler* handler = GameStateHandler::Instance()) {
        // After a store visit the handler's previous state would be Store, so the state recorded
        // at the first pause is preferred. PreviousState is the fallback when no pause was
        // recorded.
        handler->ChangeGameState(_knowsStateBeforePause ? _stateBeforePause : handler->PreviousState());
    }
    // The recorded state serves one exit only; the next ordinary pause records a new one.
    _knowsStateBeforePause = false;
    OnExitButtonClicked.Raise();
    CloseUI();
}

void SettingsManager::CloseUI() {
    if (platform::GameObject* object = PanelObject()) object->SetActive(false);
}

bool SettingsManager::panelOpen() const {
    const platform::GameObject* object = panel ? panel.get() : &gameObject();
    // Checks the whole hierarchy, so an active panel under an inactive parent counts as closed.
    return object && object->activeInHierarchy();
}

platform::GameObject* SettingsManager::PanelObject() {
    return panel ? panel.get() : &gameObject();
}

void SettingsManager::ShowSwitch(const platform::Ref<platform::ui::Button>& button,
                                 const platform::Ref<platform::ui::Text>& text, bool disabled) const {
    // The flags say disabled, so true selects the closed look and caption. The image and the label
    // are each optional and updated independently.
    const SwitchLook& look = disabled ? closeImg : openImg;
    if (platform::ui::Button* target = button.get()) {
        if (auto* image = target->GetComponent<platform::ui::Image>()) {
            image->SetColor(look.color);
            image->SetSprite(look.sprite);
        }
    }
    if (platform::ui::Text* label = text.get()) label->SetText(disabled ? _closed : _open);
}

}  // namespace Game
