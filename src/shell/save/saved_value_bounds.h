#pragma once
// The meaningful range of every saved number and the longest saved text. A loaded record
// whose values lie outside is repaired (ClampToSavedBounds) with a warning: negative counters
// become 0, counters beyond any reachable value come down to the bound. Members are found by
// their name wherever they appear (in the record or in its lists' entries); a member not
// listed here is unbounded (bools, free texts). The bounds are wide: a real player never
// reaches them, and the arithmetic on these values saturates (util/saturating.h) in between.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/save/save_record_json.h"

namespace Game {

struct SavedValueBound {
    std::string_view member;
    double min;
    double max;  // for a text: its most bytes (min unused)
};

inline constexpr int32_t kMaxSavedLevelCount = 1'000'000;
inline constexpr int32_t kMaxSavedUpgradeLevel = 10'000;
inline constexpr float kMaxSavedDistance = 1.0e7f;

// Every bounded member of the progress and cosmetics records.
std::span<const SavedValueBound> SavedValueBounds();
const SavedValueBound* FindSavedValueBound(std::string_view member);

namespace saved_bounds_detail {
// Clamps one value by the bound of `name`; adds "where: old -> new" to `repairs` when changed.
void Clamp(std::string_view name, const std::string& where, int32_t& value, std::vector<std::string>& repairs);
void Clamp(std::string_view name, const std::string& where, float& value, std::vector<std::string>& repairs);
void Clamp(std::string_view name, const std::string& where, std::string& value, std::vector<std::string>& repairs);
}  // namespace saved_bounds_detail

// Brings every bounded member of `record` (and of its lists' entries) into its range; answers
// what was changed, as "member: old -> new" texts (empty when nothing was).
template <class T>
void ClampToSavedBounds(T& record, std::vector<std::string>& repairs, const std::string& prefix = "") {
    T::VisitSaveFields(record, [&](std::string_view name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const std::string where = prefix + std::string(name);
        if constexpr (save_json_detail::IsVector<Field>::value) {
            for (std::size_t i = 0; i < field.size(); ++i) {
                auto& entry = field[i];
                using Entry = std::remove_reference_t<decltype(entry)>;
                if constexpr (SaveFileRecord<Entry>) {
                    ClampToSavedBounds(entry, repairs, where + "[" + std::to_string(i) + "].");
                } else if constexpr (!std::same_as<Entry, bool>) {
                    saved_bounds_detail::Clamp(name, where + "[" + std::to_string(i) + "]", entry, repairs);
                }
            }
        } else if constexpr (std::same_as<Field, int32_t> || std::same_as<Field, float> ||
                             std::same_as<Field, std::string>) {
            saved_bounds_detail::Clamp(name, where, field, repairs);
        } else if constexpr (SaveFileRecord<Field>) {
            ClampToSavedBounds(field, repairs, where + ".");
        }
    });
}

}  // namespace Game
