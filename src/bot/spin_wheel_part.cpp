#include "bot/spin_wheel_part.h"

#include "ads/ads_manager.h"
#include "bonus/spin/spin_controller.h"
#include "bot/level_end_part.h"
#include "bot/screen/bot_finger.h"
#include "bot/random/bot_random.h"
#include "platform/scene/scene.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/ui_manager.h"

namespace Game {

bool SpinWheelPart::Act(const BotTurn& turn) {
    if (!_wheel) {
        // The wheel's canvas is inactive outside win screens: found through the screens.
        const platform::Scene* scene = platform::Scene::Current();
        const UIManager* ui = scene ? scene->FindFirst<UIManager>() : nullptr;
        _wheel.Reset(ui ? As<SpinController>(ui->spinController) : nullptr);
    }
    const SpinController* wheel = _wheel.get();
    if (!wheel) return false;
    if (wheel->payPending() || wheel->waitingForAdvertisement()) {
        turn.finger.Lift();
        return true;
    }
    if (wheel->decided()) {
        _spin.reset();
        // The wheel has led on to the next level: nothing more to press on this screen.
        // (While another screen covers the win screen, its own part acts.)
        const GameStateHandler* states = GameStateHandler::Instance();
        if (wheel->ledOn() && states && states->CurrentState() == GameState::Finished &&
            turn.screen.Shows(LevelEndPart::kNextButton)) {
            turn.finger.Lift();
            return true;
        }
        return false;
    }
    if (!wheel->visible()) {
        _spin.reset();
        return false;
    }
    // Another screen (a popup, the review card) covers the wheel: its own part acts first.
    if (!turn.screen.Shows(kSpinButton)) return false;
    if (!_spin) {
        const bool spends = turn.spend != BotSpend::None;
        const bool draw = BotRandom().RangeFloat(0.0f, 1.0f) < kSpinShare;
        _spin = spends && RewardedAdAvailable() && draw;
    }
    turn.finger.Lift();
    const std::optional<VisibleButton> button = turn.screen.Find(*_spin ? kSpinButton : kSkipButton);
    if (Reacted(button.has_value(), turn.skill)) PressAfterReaction(turn, *button);
    return true;
}

}  // namespace Game
