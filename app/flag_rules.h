#pragma once
// The number rules every flag follows, and the CLI11 options that apply them.
//
//   count (--frames, --levels, and every later count such as --simulate, --jobs):
//       a whole number from 1 to 2147483647 (2^31 - 1), written in decimal digits
//   seed (--seed): a whole number from 0 to 18446744073709551615 (2^64 - 1); no sign
//
// A value that breaks its rule stops the program with exit code 2 and one line in words
// ("--levels must be a whole number from 1 to 2147483647, not '0'"); the offending text is
// shortened when it is long, so the line stays readable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace bouncefold_app {

inline constexpr int32_t kMaxCount = 2147483647;

// The value under the count rule, or none.
std::optional<int32_t> ParseCount(std::string_view text);
// The value under the seed rule, or none.
std::optional<uint64_t> ParseSeed(std::string_view text);

// A window size "WIDTHxHEIGHT" (--window-size), each a whole number from kMinWindowSide to
// kMaxWindowSide, or none.
inline constexpr int kMinWindowSide = 200;
inline constexpr int kMaxWindowSide = 8192;
struct WindowSize {
    int width = 0;
    int height = 0;
};
std::optional<WindowSize> ParseWindowSize(std::string_view text);

// A decimal number from 0 to 1 (--bot-skill), or none.
std::optional<double> ParseUnitNumber(std::string_view text);

// The one-line reason for a refused value of `flag` ("--levels must be ..., not '0'").
std::string CountRuleMessage(std::string_view flag, std::string_view given);
std::string SeedRuleMessage(std::string_view flag, std::string_view given);

// Adds `flag` as a count option; a value breaking the rule fails the parse with the message.
CLI::Option* AddCountOption(CLI::App& cli, const std::string& flag, std::optional<int32_t>& target,
                            const std::string& description);
CLI::Option* AddSeedOption(CLI::App& cli, const std::string& flag, std::optional<uint64_t>& target,
                           const std::string& description);
// Adds `flag` as a number from 0 to 1; anything else fails the parse with a message in words.
CLI::Option* AddUnitNumberOption(CLI::App& cli, const std::string& flag, std::optional<double>& target,
                                 const std::string& description);
// Adds `flag` as a window size; anything else fails the parse with a message in words.
CLI::Option* AddWindowSizeOption(CLI::App& cli, const std::string& flag, std::optional<WindowSize>& target,
                                 const std::string& description);
// Adds `flag` as a text option that refuses the empty text (a folder or file name).
CLI::Option* AddNonEmptyTextOption(CLI::App& cli, const std::string& flag, std::string& target,
                                   const std::string& description);

}  // namespace bouncefold_app
