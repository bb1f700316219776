#pragma once
// Locale-free decimal text for floating-point numbers. Standard libraries without the
// floating-point std::from_chars/to_chars (libc++ 13, the browser build's) get a fallback on
// strtod/snprintf that gives the same values; the game never changes the C locale.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of `text` when all of it is a plain decimal number: an optional '-', digits with
// an optional '.' and fraction (at least one digit in all), an optional exponent ('e' or 'E',
// optional sign, digits). No spaces, '+', hex, "inf" or "nan". A value beyond the range of a
// double (either way) is refused.
std::optional<double> ParseDecimal(std::string_view text);

// The shortest decimal text that reads back as exactly `value` (a finite float).
std::string ShortestDecimal(float value);

namespace decimal_detail {
// The fallbacks, built everywhere so that they are tested against the standard library.
std::optional<double> ParseDecimalWithStrtod(std::string_view text);
std::string ShortestDecimalWithPrintf(float value);
}  // namespace decimal_detail

}  // namespace platform
