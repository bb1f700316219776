#pragma once
// Parsing of numbers and switches written as text, independent of the machine's locale:
// '.' is the decimal point and ',' the thousands separator. Leading and trailing white space
// is ignored. Each parser answers nothing when the text is not a whole value of its type.
//
//   ParseInvariantInt32/Int64: optional sign, then decimal digits only ("+15", " -3 ").
//     Out of range counts as not parsing.
//   ParseInvariantFloat: optional sign, digits with optional ',' separators after the first
//     digit, optional '.' and fraction digits, optional exponent ("1,250.5", "-2.5e3", ".5",
//     "5."). At least one digit before the exponent. Infinity, NaN and values beyond the
//     float range count as not parsing: a tuning value is always a finite number.
//   ParseInvariantBool: "true" or "false" in any letter case.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

std::optional<int32_t> ParseInvariantInt32(std::string_view text);
std::optional<int64_t> ParseInvariantInt64(std::string_view text);
std::optional<float> ParseInvariantFloat(std::string_view text);
std::optional<bool> ParseInvariantBool(std::string_view text);

// The text without leading and trailing ASCII white space.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace platform
