/*
 * Turns a study's settings into the work to run: the players of one shard, their seeds and skills,
 * and the configuration variants. SliceOf yields the index range that PlayersOf walks, and seed
 * and skill follow from the study seed and the index alone, so separately run shards agree with
 * one whole run.
 */
#include "simulate/simulation_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "flag_rules.h"

namespace bouncefold_app::simulate {
namespace {

// Steps `state` by an odd constant and scrambles a copy, so that seeds differing by one, as
// neighbouring players' do, still give unrelated-looking numbers.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53: the result lies
// in [0, 1).
double Unit(uint64_t& state) { return static_cast<double>(SplitMix(state) >> 11) / 9007199254740992.0; }

}  // namespace

std::optional<Shard> ParseShard(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto k = ParseCount(text.substr(0, slash));
    const auto n = ParseCount(text.substr(slash + 1));
    if (!k || !n || *k > *n) return std::nullopt;
    return Shard{*k, *n};
}

PlayerSlice SliceOf(int players, Shard shard) {
    // Both ends round down by the same formula, so slice k ends where k + 1 begins: 10 players in
    // 3 slices give [0, 3), [3, 6), [6, 10). The 64-bit product keeps players * k from overflowing
    // an int.
    const auto at = [&](int k) { return static_cast<int>(int64_t{players} * k / shard.n); };
    return {at(shard.k - 1), at(shard.k)};
}

double PlayerSkill(uint64_t seed) {
    uint64_t state = seed ^ 0x5EED5C111ull;
    const double spread = (Unit(state) + Unit(state)) / 2.0;
    // Rounded to the three decimals SkillText prints, so the text loses nothing; 0.9996 becomes 1.
    return std::round(spread * 1000.0) / 1000.0;
}

std::vector<SimulatedPlayer> PlayersOf(uint64_t studySeed, PlayerSlice slice) {
    std::vector<SimulatedPlayer> players;
    for (int i = slice.first; i < slice.end; ++i) {
        const uint64_t seed = studySeed + static_cast<uint64_t>(i);
        players.push_back({i, seed, PlayerSkill(seed)});
    }
    return players;
}

std::string SkillText(double skill) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", skill);
    return text;
}

bool ExpandVariants(const std::vector<std::string>& given, std::vector<Variant>& variants, std::string& error) {
    namespace fs = std::filesystem;
    variants.clear();
    if (given.empty()) {
        variants.push_back({"default", ""});
        return true;
    }
    std::set<std::string> names;
    const auto add = [&](const fs::path& file) {
        const std::string name = file.stem().string();
        // Only the stem counts, so a/x.json and b/x.json clash.
        if (!names.insert(name).second) {
            error = "two remote configuration variants are named '" + name + "' (" + file.string() +
                    "); give each variant a file name of its own";
            return false;
        }
        variants.push_back({name, file.string()});
        return true;
    };
    for (const std::string& entry : given) {
        std::error_code ec;
        if (fs::is_directory(entry, ec)) {
            std::vector<fs::path> files;
            for (const auto& item : fs::directory_iterator(entry, ec)) {
                if (item.path().extension() == ".json" && item.is_regular_file(ec)) files.push_back(item.path());
            }
            // Directory order is unspecified; sorting makes the variants' order repeatable.
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                error = "the remote configuration folder " + entry + " holds no .json files";
                return false;
            }
            for (const auto& file : files) {
                if (!add(file)) return false;
            }
        } else if (fs::is_regular_file(entry, ec)) {
            if (!add(entry)) return false;
        } else {
            error = "the remote configuration " + entry + " is neither a file nor a folder";
            return false;
        }
    }
    return true;
}

}  // namespace bouncefold_app::simulate
