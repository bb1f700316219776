#pragma once
// The bot's own random numbers (reaction delays, aim errors, lapses, ties between roads, the
// wheel's spin-or-skip). The bot plays like a player: what it decides must never shift the
// game's own draws (RandomSource::Default()), so a recorded bot run replays without the bot.
// The program seeds it from --seed (SeedBotRandom); unseeded it starts from entropy.

#include <cstdint>

#include "platform/random/random_source.h"

namespace Game {

platform::RandomSource& BotRandom();
// Seeds the bot's source from the run's seed (a fixed mix of it, so the bot's sequence is not
// the game's).
void SeedBotRandom(uint64_t runSeed);

}  // namespace Game
