#pragma once
// BotPart: one thing the bot knows how to do on the game's screens outside steering (the
// level-end screens, the start-upgrade panel, a popup, the store, ...). Each part lives in its
// own file under src/bot/ and is added to the bot once (AutoplayBot::AddPart; the standard
// parts are added by AddAutoplayBot).
//
// Every frame the bot's finger is free (no tap still on its way), the bot reads the screen
// once (ScreenReader) and asks its parts in the order they were added; the first part whose
// Act answers true has the frame (it pressed a button, or it waits for its screen and nothing
// else may touch), and the bot neither asks the later parts nor steers. A part that has
// nothing to do answers false.
//
// Parts press buttons only through Press(turn.finger, button) and wait a player's reaction
// first (turn.Reacted). Randomness comes only from BotRandom(), so a
// seeded run stays the same.

#include "bot/autoplay_skill.h"
#include "bot/bot_spend.h"
#include "bot/screen/screen_reader.h"

namespace Game {

class BotFinger;

// What a part gets for one frame.
struct BotTurn {
    const ScreenReader& screen;
    BotFinger& finger;
    const AutoplaySkill& skill;
    BotSpend spend;
};

class BotPart {
public:
    virtual ~BotPart() = default;
    virtual bool Act(const BotTurn& turn) = 0;

protected:
    // True once `situation` has held for a player's reaction delay (drawn anew each time it
    // begins and after every press this part makes through PressAfterReaction).
    bool Reacted(bool situation, const AutoplaySkill& skill) { return _reaction.Ready(situation, skill); }
    // Presses `button` and starts the next reaction delay.
    void PressAfterReaction(const BotTurn& turn, const VisibleButton& button) {
        Press(turn.finger, button);
        _reaction.Restart();
        ++_presses;
    }

public:
    int presses() const { return _presses; }

private:
    ReactionDelay _reaction;
    int _presses = 0;
};

}  // namespace Game
