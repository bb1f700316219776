/*
 * Keeps the table of allowed ranges for saved members and the three Clamp overloads that enforce
 * it on whole numbers, floats and texts. ClampToSavedBounds in the header walks a record's fields
 * and calls the overload that fits each field's type. The overload looks the member up by name and
 * leaves the value alone when it has no entry or is already in range. Otherwise it first adds a
 * line to the repairs list, then writes the corrected value back.
 */
#include "shell/save/saved_value_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Game {
namespace {

// A double holds 2147483647 exactly. A float would round it up to 2147483648, which no longer fits
// when Clamp casts back to int32_t.
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();

// Lookup goes by the exact name alone, so a member renamed in its record must be renamed here too,
// or it silently becomes unbounded.
constexpr std::array kBounds = {
    // progress
    SavedValueBound{"levelNumber", 0, kMaxSavedLevelCount},
    SavedValueBound{"levelIndex", 0, kMaxSavedLevelCount},
    SavedValueBound{"score", 0, kInt32Max},
    SavedValueBound{"gameVersion", 0, 64},
    SavedValueBound{"startUpgradeIncomeLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"startUpgradeLevelValueLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"startIncomeRewardedLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"startValueRewardedLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"levelEndRewardProgress", 0, kMaxSavedLevelCount},
    SavedValueBound{"playedRandomLevelCount", 0, kMaxSavedLevelCount},
    SavedValueBound{"highScore", 0, kInt32Max},
    SavedValueBound{"highDistance", 0, kMaxSavedDistance},
    SavedValueBound{"levelEndCompleteCount", 0, kMaxSavedLevelCount},
    SavedValueBound{"endUpgradeShieldLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"endUpgradePowerLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"endShieldedRewardedLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"endPowerRewardedLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"remoteStoreForceLevels", 0, 4096},
    SavedValueBound{"lastGenericOfferShownLevelNumber", -1, kMaxSavedLevelCount + 1},
    // upgrade and zone entries
    SavedValueBound{"upgradeKeyName", 0, 256},
    SavedValueBound{"upgradeLevel", 0, kMaxSavedUpgradeLevel},
    SavedValueBound{"upgradePurchaseCount", 0, kMaxSavedLevelCount},
    SavedValueBound{"ID", 0, 256},
    SavedValueBound{"OldID", 0, 256},
    SavedValueBound{"currentCost", 0, kInt32Max},
    // cosmetics (each list entry is one cosmetic's "name,purchased,showed,unlocked/" text)
    SavedValueBound{"CostumeList", 0, 1024},
    SavedValueBound{"AccessoryList", 0, 1024},
    SavedValueBound{"CurrentCostume", 0, 256},
    SavedValueBound{"CurrentAccessory", 0, 256},
    SavedValueBound{"LastUnlockedCosmeticLevel", 0, kMaxSavedLevelCount + 1},
};

template <class Number>
std::string NumberText(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        // std::to_string writes every digit of a float, so 1e30 gives 31 digits and six decimals;
        // the cut keeps the repair line short.
        std::string text = std::to_string(value);
        return text.size() > 24 ? text.substr(0, 24) + "..." : text;
    } else {
        return std::to_string(value);
    }
}

}  // namespace

std::span<const SavedValueBound> SavedValueBounds() { return kBounds; }

const SavedValueBound* FindSavedValueBound(std::string_view member) {
    const auto found = std::find_if(kBounds.begin(), kBounds.end(),
                                    [member](const SavedValueBound& bound) { return bound.member == member; });
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return found == kBounds.end() ? nullptr : &*found;
}

namespace saved_bounds_detail {

void Clamp(std::string_view name, const std::string& where, int32_t& value, std::vector<std::string>& repairs) {
    const SavedValueBound* bound = FindSavedValueBound(name);
    if (!bound) return;
    // A highScore of -5 becomes 0 and is reported as "highScore: -5 -> 0".
    const int32_t clamped = static_cast<int32_t>(std::clamp<double>(value, bound->min, bound->max));
    if (clamped == value) return;
    repairs.push_back(where + ": " + NumberText(value) + " -> " + NumberText(clamped));
    value = clamped;
}

void Clamp(std::string_view name, const std::string& where, float& value, std::vector<std::string>& repairs) {
    const SavedValueBound* bound = FindSavedValueBound(name);
    if (!bound) return;
    // Comparisons with NaN are all false, so std::clamp cannot bring it into range and it is
    // replaced by the minimum instead. Infinity clamps normally: highDistance comes down to
    // 10000000.
    const float clamped =
        std::isnan(value) ? static_cast<float>(bound->min)
                          : static_cast<float>(std::clamp<double>(value, bound->min, bound->max));
    if (clamped == value) return;
    repairs.push_back(where + ": " + NumberText(value) + " -> " + NumberText(clamped));
    value = clamped;
}

void Clamp(std::string_view name, const std::string& where, std::string& value, std::vector<std::string>& repairs) {
    const SavedValueBound* bound = FindSavedValueBound(name);
    // Past this check the text is longer than the bound, so value[cut] below is a valid index.
    // With a bound of 256 and a three-byte character at bytes 255 to 257, byte 256 is a
    // continuation byte and the cut moves back to 255.
    if (!bound || value.size() <= static_cast<std::size_t>(bound->max)) return;
    // Cut before the character that crosses the bound, never inside one (UTF-8).
    std::size_t cut = static_cast<std::size_t>(bound->max);
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    repairs.push_back(where + ": a text of " + std::to_string(value.size()) + " bytes cut to " + std::to_string(cut));
    value.resize(cut);
}

}  // namespace saved_bounds_detail

}  // namespace Game
