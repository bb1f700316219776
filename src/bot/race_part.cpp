/*
 * Presses the race's ready button after a reaction delay, holding the frame with the finger lifted
 * as long as the button is found.
 */
#include "bot/race_part.h"

#include "bot/screen/bot_finger.h"

namespace Game {

bool RacePart::Act(const BotTurn& turn) {
    std::optional<VisibleButton> ready = turn.screen.Find(kRaceReadyButton);
    if (!ready) return false;
    turn.finger.Lift();
    if (Reacted(true, turn.skill)) PressAfterReaction(turn, *ready);
    return true;
}

}  // namespace Game
