/*
 * Checks number parsing and writing on two paths each: the build's usual functions and the strtod
 * and printf fallbacks. Every input goes through both functions of a pair, so a difference between
 * builds shows up as a failure. Parsing must accept the whole text or nothing, and writing must
 * give text that reads back to the same float.
 */
#include "platform/core/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// An empty `expected` means the text must be refused.
struct ParseCase {
    std::string_view text;
    std::optional<double> expected;
};

// Both the build's parser and the strtod fallback (the browser build's) read every case alike.
TEST(DecimalTextTest, ParseReadsPlainDecimalsOnlyOnEveryPath) {
    // Plain strtod would take several of the refused texts: it skips leading spaces, accepts "+1",
    // hex, "inf" and "nan", and stops quietly at the first character it cannot use, as in "1.2.3".
    // The fallback has to rule these out itself, along with "1e400", which overflows a double.
    const ParseCase cases[] = {
        {"0", 0.0},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"7.", 7.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {"0.1", 0.1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        for (const auto parse : {&ParseDecimal, &decimal_detail::ParseDecimalWithStrtod}) {
            const std::optional<double> parsed = parse(c.text);
            // A mismatch ends the test here, so the line below never reads an empty result.
            ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << "'" << c.text << "'";
            if (c.expected) EXPECT_EQ(*parsed, *c.expected) << "'" << c.text << "'";
        }
    }
}

// The text is as short as can be and reads back as the very same float on both paths.
TEST(DecimalTextTest, ShortestDecimalReadsBackExactly) {
    // Includes the edges of the float range: the largest finite value, the smallest normal one,
    // the smallest subnormal one, and 2^24, after which floats can no longer hold every whole
    // number.
    const float values[] = {0.0f, 1.0f, -0.5f, 0.1f, 1.0f / 3.0f, 123456.79f, 3.4028235e38f,
                            1.17549435e-38f, 1e-45f, 16777216.0f, 2.2f};
    for (const float value : values) {
        for (const auto write : {&ShortestDecimal, &decimal_detail::ShortestDecimalWithPrintf}) {
            const std::string text = write(value);
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        }
    }
    // Reading as a double shows whether the text is really short. Nine digits, "0.100000001",
    // would still give back the same float but not the double 0.1.
    EXPECT_EQ(std::strtod(ShortestDecimal(0.1f).c_str(), nullptr), 0.1);
    EXPECT_EQ(std::strtod(decimal_detail::ShortestDecimalWithPrintf(0.1f).c_str(), nullptr), 0.1);
    EXPECT_EQ(std::strtod(decimal_detail::ShortestDecimalWithPrintf(2.2f).c_str(), nullptr), 2.2);
}

}  // namespace
}  // namespace platform
