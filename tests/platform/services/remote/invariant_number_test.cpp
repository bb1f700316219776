/*
 * Checks how text becomes a number or a bool without regard to locale. A parser answers an
 * optional, which holds a value when the text reads as a number to its end and is empty otherwise,
 * so zero or false stays distinct from a refusal. The int32 and float tests walk tables of text
 * and expected answer, while the int64 and bool tests call their parsers directly.
 */
#include "platform/services/remote/invariant_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace platform {
namespace {

struct IntCase {
    // An empty expected means that the text must be refused.
    std::string_view text;
    std::optional<int64_t> expected;
};

// Blanks around the number and one sign are accepted. 2147483648 is one past the int32 maximum and
// must be refused, not wrapped or clamped.
TEST(InvariantNumberTest, Int32AcceptsSignedDecimalsOnly) {
    const IntCase cases[] = {
        {"15", 15},
        {" +7 ", 7},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+-1", std::nullopt},
        {"-+1", std::nullopt},
        {"-", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInvariantInt32(c.text);
        if (c.expected) {
            // ASSERT ends the test here, because reading the value of an empty optional on the
            // next line would be undefined.
            ASSERT_TRUE(parsed) << "'" << c.text << "'";
            EXPECT_EQ(*parsed, *c.expected) << "'" << c.text << "'";
        } else {
            EXPECT_FALSE(parsed) << "'" << c.text << "'";
        }
    }
}

TEST(InvariantNumberTest, Int64ReachesItsOwnRange) {
    EXPECT_EQ(ParseInvariantInt64("9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(ParseInvariantInt64("2147483648"), 2147483648LL);
    // One past the int64 maximum.
    EXPECT_FALSE(ParseInvariantInt64("9223372036854775808"));
}

struct FloatCase {
    std::string_view text;
    std::optional<float> expected;
};

// Commas after a digit are dropped, so "0,5" reads as 05, which is 5, and "1,250.5" as 1250.5.
// 1e39 is above the float maximum of about 3.4e38 and is refused instead of becoming infinity.
TEST(InvariantNumberTest, FloatUsesDotDecimalsThousandsCommasAndExponents) {
    const FloatCase cases[] = {
        {"0.5", 0.5f},          {" 3 ", 3.0f},
        {"-2.5e3", -2500.0f},   {"+1E2", 100.0f},
        {"1.5e-1", 0.15f},      {"1,250.5", 1250.5f},
        {"0,5", 5.0f},  // ',' separates thousands, it is never the decimal point
        {".5", 0.5f},           {"5.", 5.0f},
        {"-0", 0.0f},           {"", std::nullopt},
        {",5", std::nullopt},   {"1.2.3", std::nullopt},
        {"1e", std::nullopt},   {"e5", std::nullopt},
        {".", std::nullopt},    {"abc", std::nullopt},
        {"1 2", std::nullopt},  {"nan", std::nullopt},
        {"inf", std::nullopt},  {"Infinity", std::nullopt},
        {"1e39", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInvariantFloat(c.text);
        if (c.expected) {
            ASSERT_TRUE(parsed) << "'" << c.text << "'";
            EXPECT_FLOAT_EQ(*parsed, *c.expected) << "'" << c.text << "'";
        } else {
            EXPECT_FALSE(parsed) << "'" << c.text << "' gave " << parsed.value_or(0.0f);
        }
    }
}

TEST(InvariantNumberTest, BoolIsTrueOrFalseInAnyCase) {
    EXPECT_EQ(ParseInvariantBool("true"), true);
    // An empty optional does not equal false, so this also proves that the text was parsed.
    EXPECT_EQ(ParseInvariantBool(" FALSE "), false);
    EXPECT_EQ(ParseInvariantBool("True"), true);
    // EXPECT_FALSE on the optional asks whether it holds a value, so a "1" parsed as false would
    // fail here too.
    EXPECT_FALSE(ParseInvariantBool("1"));
    EXPECT_FALSE(ParseInvariantBool("yes"));
    EXPECT_FALSE(ParseInvariantBool(""));
    EXPECT_FALSE(ParseInvariantBool("truely"));
}

}  // namespace
}  // namespace platform
