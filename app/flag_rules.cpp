/*
 * Parses flag values strictly and connects those parsers to CLI11. The parsers take the whole text
 * or return none, and know nothing of the command line. The Add functions register a text option
 * whose callback runs the parser, stores the result in the caller's variable and throws a
 * CLI::ValidationError when there is none. That error leaves cli.parse as a ParseError, which
 * Parse in command_line.cpp turns into exit code 2.
 */
#include "flag_rules.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "platform/core/decimal_text.h"

namespace bouncefold_app {
namespace {

// Counted in chars of the given text, without the quotes and dots that are added around it.
constexpr size_t kShownTextLength = 24;

// Refusing the empty text and anything but digits here also rules out signs, spaces, decimal
// points and exponents for counts and seeds.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The user's text, quoted, cut short when long so that a message stays one readable line.
std::string Shown(std::string_view given) {
    // A text of 24 characters is shown whole; one of 30 shows its first 24, then dots and "(30
    // characters)".
    if (given.size() <= kShownTextLength) return "'" + std::string(given) + "'";
    return "'" + std::string(given.substr(0, kShownTextLength)) + "...' (" + std::to_string(given.size()) +
           " characters)";
}

// The message already names the flag.
[[noreturn]] void Refuse(std::string message) { throw CLI::ValidationError(std::move(message)); }

}  // namespace

std::optional<int32_t> ParseCount(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value is at most 2147483647 before the next
        // multiplication and the 64-bit sum cannot overflow however long the text is.
        if (value > kMaxCount) return std::nullopt;
    }
    // Refuses "0" and "000"; leading zeros are otherwise harmless, so "007" is 7.
    if (value < 1) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<uint64_t> ParseSeed(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a value beyond 64 bits as an error: 18446744073709551615 passes,
    // 18446744073709551616 does not.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    // Splits at the first lowercase x. A second one stays in the height, so "540x960x2" fails
    // there because "960x2" is not all digits; "x960" fails on its empty width.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int32_t> width = ParseCount(text.substr(0, cross));
    const std::optional<int32_t> height = ParseCount(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    for (int32_t side : {*width, *height}) {
        if (side < kMinWindowSide || side > kMaxWindowSide) return std::nullopt;
    }
    return WindowSize{*width, *height};
}

std::optional<double> ParseUnitNumber(std::string_view text) {
    // The first character must be a digit or a point, which refuses signs: "-0" would otherwise
    // count as within the range, since negative zero equals zero.
    if (text.empty() || !(text[0] == '.' || (text[0] >= '0' && text[0] <= '9'))) return std::nullopt;
    const std::optional<double> value = platform::ParseDecimal(text);
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused as
    // well.
    if (!value || !(*value >= 0.0 && *value <= 1.0)) return std::nullopt;
    return value;
}

std::string CountRuleMessage(std::string_view flag, std::string_view given) {
    return std::string(flag) + " must be a whole number from 1 to 2147483647, not " + Shown(given);
}

std::string SeedRuleMessage(std::string_view flag, std::string_view given) {
    return std::string(flag) + " must be a whole number from 0 to 18446744073709551615, not " + Shown(given);
}

CLI::Option* AddCountOption(CLI::App& cli, const std::string& flag, std::optional<int32_t>& target,
                            const std::string& description) {
    // The callback runs later, during cli.parse. It therefore holds its own copy of the flag's
    // name but only a reference to target, which must live until the parse is over. The other Add
    // functions follow the same pattern.
    return cli
        .add_option_function<std::string>(
            flag,
            [flag, &target](const std::string& text) {
                target = ParseCount(text);
                if (!target) Refuse(CountRuleMessage(flag, text));
            },
            description)
        ->type_name("N");
}

CLI::Option* AddSeedOption(CLI::App& cli, const std::string& flag, std::optional<uint64_t>& target,
                           const std::string& description) {
    return cli
        .add_option_function<std::string>(
            flag,
            [flag, &target](const std::string& text) {
                target = ParseSeed(text);
                if (!target) Refuse(SeedRuleMessage(flag, text));
            },
            description)
        ->type_name("N");
}

CLI::Option* AddUnitNumberOption(CLI::App& cli, const std::string& flag, std::optional<double>& target,
                                 const std::string& description) {
    return cli
        .add_option_function<std::string>(
            flag,
            [flag, &target](const std::string& text) {
                target = ParseUnitNumber(text);
                if (!target) Refuse(flag + " must be a number from 0 to 1, not " + Shown(text));
            },
            description)
        ->type_name("S");
}

CLI::Option* AddWindowSizeOption(CLI::App& cli, const std::string& flag, std::optional<WindowSize>& target,
                                 const std::string& description) {
    return cli
        .add_option_function<std::string>(
            flag,
            [flag, &target](const std::string& text) {
                target = ParseWindowSize(text);
                if (!target) {
                    Refuse(flag + " must be a width and a height joined by 'x' (540x960), each a whole number from " +
                           std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) + ", not " +
                           Shown(text));
                }
            },
            description)
        ->type_name("WxH");
}

CLI::Option* AddNonEmptyTextOption(CLI::App& cli, const std::string& flag, std::string& target,
                                   const std::string& description) {
    return cli
        .add_option_function<std::string>(
            flag,
            [flag, &target](const std::string& text) {
                // Refused because an empty string in Options means that the flag was not given.
                if (text.empty()) Refuse(flag + " needs a name; the empty text names nothing");
                target = text;
            },
            description)
        ->type_name("TEXT");
}

}  // namespace bouncefold_app
