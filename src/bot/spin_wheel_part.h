#pragma once
// SpinWheelPart: the win screen's multiplier wheel. Once per wheel the bot decides, with one
// seeded draw, to spin on two wins out of three when a rewarded advertisement is available
// (and it spends advertisements: not with --bot-spend none), else to skip. Spinning presses
// "SpinButton" after a reaction delay; skipping waits for "SkipButton" (shown after its delay)
// and presses it. While the wheel is up, waits for its advertisement or pays out, it holds the
// frame, so the win panel's own next button is not pressed past it (nor after the wheel has
// already led on to the next level); while another screen covers the wheel it lets that
// screen's part act.

#include <optional>

#include "bot/bot_part.h"
#include "platform/core/ref.h"

namespace Game {

class SpinController;

class SpinWheelPart final : public BotPart {
public:
    static constexpr const char* kSpinButton = "SpinButton";
    static constexpr const char* kSkipButton = "SkipButton";
    static constexpr float kSpinShare = 2.0f / 3.0f;

    bool Act(const BotTurn& turn) override;

private:
    platform::Ref<SpinController> _wheel;
    std::optional<bool> _spin;  // the decision for the wheel on screen
};

}  // namespace Game
