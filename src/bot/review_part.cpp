/*
 * Claims the bot's turn whenever the review card is the top screen, even while its button cannot
 * be pressed yet, lifting any held finger first.
 */
#include "bot/review_part.h"

#include "analytics/review/review_card.h"
#include "bot/screen/bot_finger.h"

namespace Game {

bool ReviewPart::Act(const BotTurn& turn) {
    if (turn.screen.TopScreen() != ReviewCard::kCardName) return false;
    const std::optional<VisibleButton> later = turn.screen.Find(ReviewCard::kLaterButton, ReviewCard::kCardName);
    turn.finger.Lift();
    if (Reacted(later.has_value(), turn.skill)) PressAfterReaction(turn, *later);
    return true;
}

}  // namespace Game
