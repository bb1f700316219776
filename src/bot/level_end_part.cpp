#include "bot/level_end_part.h"

#include "bot/screen/bot_finger.h"
#include "platform/scene/scene.h"
#include "shell/ui/ui_manager.h"

namespace Game {

bool LevelEndPart::Act(const BotTurn& turn) {
    if (!_ui) {
        const platform::Scene* scene = platform::Scene::Current();
        _ui.Reset(scene ? scene->FindFirst<UIManager>() : nullptr);
    }
    const UIManager* ui = _ui.get();
    // The next and restart buttons live on these screens only (the end-reward progress
    // display stands in for the win panel while cosmetic rewards remain).
    if (!ui || (!ui->winPanelVisible() && !ui->failPanelVisible() && !ui->progressDisplayVisible())) return false;
    std::optional<VisibleButton> button = turn.screen.Find(kNextButton);
    if (!button) button = turn.screen.Find(kRestartButton);
    turn.finger.Lift();
    if (Reacted(button.has_value(), turn.skill)) PressAfterReaction(turn, *button);
    return true;
}

}  // namespace Game
