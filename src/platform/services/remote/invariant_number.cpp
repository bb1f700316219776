/*
 * Checks text character by character before converting it, so a partly numeric text such as "12a"
 * gives nothing instead of 12. The two integer parsers share ParseInteger, which works on the
 * caller's characters in place, while the float parser first builds a cleaned copy for
 * ParseDecimal. Each parser trims white space first, and no state is kept between calls.
 */
#include "platform/services/remote/invariant_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/decimal_text.h"

namespace platform {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimWhiteSpace(text);
    // from_chars reads an optional '-' but no '+': keep the '-' with the digits, drop a '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its '+' and from_chars would read -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
    }
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches values outside Int: 2147483648 passes the digit check but does not fit int32_t,
    // while -2147483648 does.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// lowerWord must already be in lower case, since only text is folded, and only its letters A to Z.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

// The result points into the caller's characters, so it must not outlive them. Text of white space
// alone becomes empty.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int32_t> ParseInvariantInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseInvariantInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = TrimWhiteSpace(text);
    // Rebuilt without separators and '+' signs, checked character by character so that
    // ParseDecimal only ever sees the plain form.
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    size_t mantissaDigits = 0;
    // Commas are dropped wherever they follow a digit, with no check of group size: "1,250" and
    // "12,50" both become 1250. A leading comma stops the loop at once, so no digits are counted
    // and the text is refused below.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0))) {
        if (text[i] != ',') {
            plain.push_back(text[i]);
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i]);
            ++mantissaDigits;
            ++i;
        }
    }
    // Digits on both sides of the point count, so "5." and ".5" pass and "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') plain.push_back('-');
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i]);
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    // Whatever stopped the scan early is still unread here, such as the comma in "1.5,0".
    if (i != text.size()) return std::nullopt;

    const std::optional<double> parsed = ParseDecimal(plain);
    if (!parsed) return std::nullopt;
    const double value = *parsed;
    // Tested before the cast because converting a double beyond the float range is undefined; 1e39
    // is finite as a double but exceeds the float maximum of about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<bool> ParseInvariantBool(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace platform
