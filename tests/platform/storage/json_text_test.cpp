/*
 * Checks the JSON helpers: parsing reports bad input as an error value, number conversion accepts
 * only integers that fit 32 bits, and compact output copes with malformed UTF-8.
 */
#include "platform/storage/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(JsonTextTest, ParseErrorsNameTheSourceAndNeverThrow) {
    // Empty text, an unclosed object, text after a complete value, a byte that is invalid in
    // UTF-8, and unclosed nesting.
    for (const std::string text : {"", "{", "{\"a\":1} trailing", "{\"a\":\"\xFF\"}", "[[[[[[[[[[[["}) {
        const auto parsed = platform::ParseJson(text, "SaveFile.tavlo");
        ASSERT_FALSE(parsed) << text;
        EXPECT_THAT(parsed.error(), testing::StartsWith("SaveFile.tavlo is not valid JSON ("))
            << parsed.error();
    }
    EXPECT_TRUE(platform::ParseJson("[1]", "x"));
    // An array is valid JSON, so ParseJson takes it, but ParseJsonObject insists on an object at
    // the top.
    EXPECT_FALSE(platform::ParseJsonObject("[1]", "x"));
    EXPECT_TRUE(platform::ParseJsonObject("{}", "x"));
}

TEST(JsonTextTest, Int32OnlyFromIntegersInRange) {
    // Both limits and their neighbours just outside are listed. 1.0 is refused although its value
    // is whole, because JSON stores it as a floating-point number.
    const struct {
        const char* json;
        std::optional<int32_t> expected;
    } cases[] = {
        {"0", 0},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.0", std::nullopt},
        {"\"1\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::JsonToInt32(nlohmann::json::parse(c.json)), c.expected) << c.json;
    }
}

TEST(JsonTextTest, CompactTextHasNoWhiteSpaceAndSurvivesMalformedUtf8) {
    nlohmann::ordered_json value = {{"b", 1}, {"a", {1, 2}}};
    // ordered_json keeps insertion order, so "b" stays before "a".
    EXPECT_EQ(platform::ToCompactJson(value), "{\"b\":1,\"a\":[1,2]}");
    // The invalid byte FF is written as the replacement character U+FFFD, bytes EF BF BD, instead
    // of raising an error.
    EXPECT_EQ(platform::ToCompactJson(nlohmann::json("x\xFFy")), "\"x\xEF\xBF\xBDy\"");
}

}  // namespace
