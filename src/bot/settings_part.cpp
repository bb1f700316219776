#include "bot/settings_part.h"

#include "bot/screen/bot_finger.h"
#include "platform/scene/scene.h"
#include "presentation/settings/settings_manager.h"
#include "shell/state/game_state_handler.h"

namespace Game {

namespace {
constexpr int kSwitchCount = 3;

// The visible button of the screen that is `target`, if it shows.
std::optional<VisibleButton> Showing(const ScreenReader& screen, const platform::Ref<platform::ui::Button>& target) {
    for (const VisibleButton& button : screen.Buttons()) {
        if (target && button.button.get() == target.get()) return button;
    }
    return std::nullopt;
}
}  // namespace

bool SettingsPart::Act(const BotTurn& turn) {
    if (!_settings) {
        const platform::Scene* scene = platform::Scene::Current();
        _settings.Reset(scene ? scene->FindFirst<SettingsManager>() : nullptr);
    }
    const SettingsManager* settings = _settings.get();
    if (!settings) return false;
    if (settings->panelOpen()) {
        turn.finger.Lift();
        const bool visiting = _visitsMade > 0 && _pressesThisVisit < 2 * kSwitchCount;
        std::optional<VisibleButton> button;
        if (visiting) {
            const platform::Ref<platform::ui::Button>* switches[kSwitchCount] = {
                &settings->soundButton, &settings->musicButton, &settings->hapticButton};
            button = Showing(turn.screen, *switches[_pressesThisVisit / 2]);
        } else {
            button = Showing(turn.screen, settings->exitButton2);
            if (!button) button = Showing(turn.screen, settings->exitButton);
        }
        if (Reacted(button.has_value(), turn.skill)) {
            PressAfterReaction(turn, *button);
            if (visiting) {
                ++_pressesThisVisit;
                ++_switchPresses;
            }
        }
        return true;
    }
    if (_visitsMade >= visitsToMake) return false;
    const GameStateHandler* states = GameStateHandler::Instance();
    if (!states || states->CurrentState() != GameState::Init) return false;
    std::optional<VisibleButton> open = turn.screen.Find(kSettingsButton);
    if (!open) return false;
    turn.finger.Lift();
    if (Reacted(true, turn.skill)) {
        PressAfterReaction(turn, *open);
        ++_visitsMade;
        _pressesThisVisit = 0;
    }
    return true;
}

}  // namespace Game
