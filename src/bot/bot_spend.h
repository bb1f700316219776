#pragma once
// BotSpend: how the bot spends money and rewarded advertisements (--bot-spend).
//   Cheapest  buys the cheapest start upgrade it can afford on every start screen, takes
//             every gift, accepts offers it can pay and closes the others
//   None      buys nothing, takes no gift, watches no advertisement for a reward, declines
//             every offer and never opens the store

#include <optional>
#include <string_view>

namespace Game {

enum class BotSpend { Cheapest, None };

// "cheapest" or "none"; nothing for any other text.
std::optional<BotSpend> ParseBotSpend(std::string_view text);
const char* BotSpendName(BotSpend spend);

}  // namespace Game
