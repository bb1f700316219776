#pragma once
// RemoteValueTable: every remote key the game reads, with the type its text must parse as, the
// default the reading site passes and the range of values that make sense. The loader
// (PublisherExtension, GeneralHelper), the start-up warning about unknown keys and the
// configuration linter all read this one table. A key that a new feature reads gets its row
// here (remote_value_table.cpp).
//
// Checking a text against its row (CheckRemoteText):
//   Text   anything
//   Bool   "true" or "false" in any letter case
//   Int    a decimal int32 within [min, max];  Long: the same with int64
//   Float  an invariant-culture number (invariant_number.h), finite, within [min, max]
//   Curve  "L,A,B" (GeneralHelper::SetRemoteCurve): L a whole number from 1 to kMaxCurveLevel,
//          A and B numbers within [min, max]; blank text means "no override" and is fine
//   List   up to `count` comma-separated numbers (GeneralHelper::SetRemoteVariables), each
//          empty (left out) or a number within [min, max]; blank text is fine
// A value that breaks its row is not used: the reading site's default is, with one warning
// per key for the process (WarnRemoteValueOnce).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

enum class RemoteValueType { Text, Bool, Int, Long, Float, Curve, List };

// The default column's text when the reading site passes a value of its own (an authored field).
inline constexpr std::string_view kAuthored = "(authored)";
inline constexpr int32_t kMaxCurveLevel = 100000;

struct RemoteValueRow {
    std::string_view key;
    RemoteValueType type = RemoteValueType::Text;
    std::string_view defaultText;  // the text the site's default reads as, or kAuthored
    double min = 0;                // numbers (of a curve's values, of a list's entries)
    double max = 0;
    int count = 0;                 // List: how many positions are read
};

std::span<const RemoteValueRow> RemoteValueTable();
// The row of `key`, or null for a key the game does not read.
const RemoteValueRow* FindRemoteValueRow(std::string_view key);

// Why `text` is not a usable value of `row` ("is not a whole number", "must be from 1 to
// 200"), or none when it is.
std::optional<std::string> CheckRemoteText(const RemoteValueRow& row, std::string_view text);
// The parts of a curve or list text, split at every ',' ("a,,b" has three parts, "" one).
std::vector<std::string_view> SplitRemoteList(std::string_view text);
// Whether a parsed number lies within the row's range.
bool RemoteNumberInRange(const RemoteValueRow& row, double value);
// "from 1 to 200" for the row's range.
std::string RemoteRangeText(const RemoteValueRow& row);
std::string_view ToString(RemoteValueType type);

// The keys of `keys` that have no row (typos, or keys of another game), in their order.
std::vector<std::string> UnknownRemoteKeys(const std::vector<std::string>& keys);
// One warning naming the keys of the configuration the game does not read (none: nothing).
void WarnAboutUnknownRemoteKeys(const std::vector<std::string>& keys);

// Logs "remote value <key> = '<text>' <problem>; using <fallback>" the first time it is
// called for `key` in the process; later calls for the key print nothing.
void WarnRemoteValueOnce(std::string_view key, std::string_view text, std::string_view problem,
                         std::string_view fallback);
// Forgets which keys were warned about (tests start as a fresh process would).
void ResetRemoteWarningsForTesting();

}  // namespace Game
