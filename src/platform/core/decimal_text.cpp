/*
 * Converts between decimal text and floating point, through the standard library's charconv where
 * it supports floats and through strtod and snprintf elsewhere. Both parsing paths run
 * IsPlainDecimal first, so the accepted grammar doesn't depend on what the library function would
 * take.
 */
#include "platform/core/decimal_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `text` is a plain decimal number as ParseDecimal describes it.
bool IsPlainDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // Counts digits on both sides of the point: "5." and ".5" pass, "." and "-" don't.
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

}  // namespace

namespace decimal_detail {

std::optional<double> ParseDecimalWithStrtod(std::string_view text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    // strtod needs a terminating null, which a string_view doesn't promise.
    const std::string terminated(text);
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size() || errno == ERANGE) return std::nullopt;
    return value;
}

std::string ShortestDecimalWithPrintf(float value) {
    char text[48];
    // Tries the fewest digits first: 16777216 fails at 7 digits, which read back as 16777220, and
    // stops at 8.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;  // 9 digits always read back
    }
    return text;
}

}  // namespace decimal_detail

std::optional<double> ParseDecimal(std::string_view text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (!IsPlainDecimal(text)) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range value such as "1e999" comes back as an error and is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return decimal_detail::ParseDecimalWithStrtod(text);
#endif
}

std::string ShortestDecimal(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char text[48];
    const auto converted = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(text, converted.ptr);
#else
    return decimal_detail::ShortestDecimalWithPrintf(value);
#endif
}

}  // namespace platform
