#pragma once
// Who the simulator plays: the players (seed and skill each), the slice of them a shard runs
// and the remote-configuration variants every player is simulated under.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bouncefold_app::simulate {

struct SimulatedPlayer {
    int index = 0;      // from 0 over the whole study, whatever the shard
    uint64_t seed = 0;  // the study's seed + index (wrapping past 2^64 - 1)
    double skill = 0;   // the bot skill, 0 to 1, in steps of 0.001 (passed as --bot-skill)
};

// The K-th (from 1) of N slices of a study.
struct Shard {
    int k = 1;
    int n = 1;
};

// "K/N" with whole numbers 1 <= K <= N, else none.
std::optional<Shard> ParseShard(std::string_view text);

// Player indices [first, end) of `shard` among `players`: N slices as equal as whole players
// allow, in order, together exactly the whole study.
struct PlayerSlice {
    int first = 0;
    int end = 0;
};
PlayerSlice SliceOf(int players, Shard shard);

// The skill of the player with `seed`: a spread over 0 to 1 (peaked at 0.5, two uniform
// draws averaged) from the seed alone, so a shard draws the same skills as the whole run.
double PlayerSkill(uint64_t seed);

std::vector<SimulatedPlayer> PlayersOf(uint64_t studySeed, PlayerSlice slice);

// The --bot-skill text for `skill` ("0.537"), read back exactly by a single run.
std::string SkillText(double skill);

struct Variant {
    std::string name;  // the file's stem, or "default" for the built-in values
    std::string file;  // empty: the built-in values
};

// The variants of `given` (--remote-config files, and folders standing for their *.json files
// in name order); none given: one variant of the built-in values. False (with `error`) for a
// name that is neither a file nor a folder, a folder without *.json files, or two variants
// of one name.
bool ExpandVariants(const std::vector<std::string>& given, std::vector<Variant>& variants, std::string& error);

}  // namespace bouncefold_app::simulate
