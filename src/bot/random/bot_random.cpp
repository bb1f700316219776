/*
 * Holds the bot's single random source, built at first use, so its callers all draw from one
 * shared sequence.
 */
#include "bot/random/bot_random.h"

namespace Game {

platform::RandomSource& BotRandom() {
    static platform::RandomSource source;
    return source;
}

void SeedBotRandom(uint64_t runSeed) {
    constexpr uint64_t kBotStream = 0x9e3779b97f4a7c15ull;
    BotRandom().Seed(runSeed ^ kBotStream);
}

}  // namespace Game
