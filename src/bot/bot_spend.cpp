/*
 * Converts the spending choice from and to its option text; matching is exact, so "Cheapest" with
 * a capital gives nothing.
 */
#include "bot/bot_spend.h"

namespace Game {

std::optional<BotSpend> ParseBotSpend(std::string_view text) {
    if (text == "cheapest") return BotSpend::Cheapest;
    if (text == "none") return BotSpend::None;
    return std::nullopt;
}

const char* BotSpendName(BotSpend spend) {
    return spend == BotSpend::None ? "none" : "cheapest";
}

}  // namespace Game
