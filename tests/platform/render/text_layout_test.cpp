/*
 * Checks the way from a UTF-8 string to placed glyph quads. FontLibrary picks an atlas for a font
 * size; LayoutText takes the glyphs it needs from that atlas, fills the caller's vector with quads
 * and returns the block's measures. A glyph is rasterised the first time an atlas needs it, so the
 * atlas counters carry over from one layout call to the next, and several checks compare them
 * before and after. Tests that need the bundled font skip themselves when it is missing.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/glyph_atlas.h"

namespace {
using namespace platform;

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        if (FontLibrary::DefaultFontFile().empty()) GTEST_SKIP() << "the bundled font is missing";
    }
    // Made anew for each test, so no glyphs are left over from another one and the rasterised
    // counts start from nothing.
    FontLibrary fonts;
    std::vector<GlyphQuad> quads;
};

TEST_F(TextLayoutTest, SameTextRasterisesNothingNew) {
    GlyphAtlas* atlas = fonts.AtlasFor(40.0f, true);
    ASSERT_NE(atlas, nullptr);
    LayoutText(*atlas, "L. 7", TextLineAlign::Center, quads);
    const size_t rasterised = atlas->rasterisedCount();
    const uint64_t content = atlas->contentVersion();
    EXPECT_EQ(rasterised, 4u);  // 'L', '.', ' ' and '7' once each
    for (int frame = 0; frame < 10; ++frame) LayoutText(*atlas, "L. 7", TextLineAlign::Center, quads);
    LayoutText(*atlas, "7 .L", TextLineAlign::Center, quads);
    EXPECT_EQ(atlas->rasterisedCount(), rasterised);
    EXPECT_EQ(atlas->contentVersion(), content);
    LayoutText(*atlas, "L. 8", TextLineAlign::Center, quads);
    EXPECT_EQ(atlas->rasterisedCount(), rasterised + 1);
}

TEST_F(TextLayoutTest, BlockIsCentredAndGlyphsRunLeftToRight) {
    GlyphAtlas* atlas = fonts.AtlasFor(64.0f, false);
    ASSERT_NE(atlas, nullptr);
    const TextBlock block = LayoutText(*atlas, "123", TextLineAlign::Center, quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_NEAR(block.height, atlas->ascent() - atlas->descent(), 1e-3f);
    EXPECT_GT(block.width, 0.0f);
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].min.x, quads[i - 1].min.x);
    // Digits sit on the baseline: about 0.73 em tall, roughly centred on the block's middle.
    const float digitsMid = 0.5f * (quads[0].min.y + quads[0].max.y);
    EXPECT_NEAR(digitsMid, 0.0f, 0.12f * 64.0f);
    // x runs from the block's left edge at 0. A quad carries the atlas padding round its glyph, so
    // it may stick out by that much, plus one pixel of slack, on either side.
    EXPECT_GE(quads.front().min.x, -static_cast<float>(atlas->padding()) - 1.0f);
    EXPECT_LE(quads.back().max.x, block.width + static_cast<float>(atlas->padding()) + 1.0f);
}

TEST_F(TextLayoutTest, LinesStackAndAlign) {
    GlyphAtlas* atlas = fonts.AtlasFor(32.0f, false);
    ASSERT_NE(atlas, nullptr);
    const float longWidth = LayoutText(*atlas, "WWWW", TextLineAlign::Left, quads).width;
    const float shortWidth = atlas->Glyph(U'W').advance;
    struct Case {
        TextLineAlign align;
        float shareOfSpareWidth;  // where the short line starts
    };
    for (const Case c : {Case{TextLineAlign::Left, 0.0f}, Case{TextLineAlign::Center, 0.5f},
                         Case{TextLineAlign::Right, 1.0f}}) {
        const TextBlock block = LayoutText(*atlas, "WWWW\nW", c.align, quads);
        // The newline makes no quad: indexes 0 to 3 are the long line and 4 is the short one.
        ASSERT_EQ(quads.size(), 5u);
        EXPECT_EQ(block.lineCount, 2);
        EXPECT_NEAR(block.width, longWidth, 1e-3f);
        EXPECT_NEAR(block.height, atlas->lineHeight() + atlas->ascent() - atlas->descent(), 1e-3f);
        EXPECT_NEAR(quads[0].max.y - quads[4].max.y, atlas->lineHeight(), 1e-3f);  // one line lower
        // The short line starts at its share of the spare width. With widths of 120 and 30, say,
        // the spare is 90 and the line starts at 0, 45 or 90 for left, centre and right.
        EXPECT_NEAR(quads[4].min.x - quads[0].min.x, c.shareOfSpareWidth * (longWidth - shortWidth), 1e-3f);
    }
    // A trailing newline opens a second, empty line, while empty text still counts as one line and
    // leaves no quads from the call before.
    EXPECT_EQ(LayoutText(*atlas, "A\n", TextLineAlign::Left, quads).lineCount, 2);
    EXPECT_EQ(LayoutText(*atlas, "", TextLineAlign::Left, quads).lineCount, 1);
    EXPECT_TRUE(quads.empty());
}

TEST(TextAtlasTest, FullAtlasIsClearedAndTheTextStillComplete) {
    if (FontLibrary::DefaultFontFile().empty()) GTEST_SKIP() << "the bundled font is missing";
    FontLibrary fonts(FontLibrary::DefaultFontFile(), 256);  // room for a couple of dozen glyphs
    GlyphAtlas* atlas = fonts.AtlasFor(40.0f, true);
    ASSERT_NE(atlas, nullptr);
    std::vector<GlyphQuad> quads;
    const uint64_t generation = atlas->generation();
    LayoutText(*atlas, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", TextLineAlign::Left, quads);
    LayoutText(*atlas, "abcdefghijklmnopqrst", TextLineAlign::Left, quads);
    // A higher generation means the atlas was cleared on the way: 26 capitals and 20 small letters
    // do not fit together at this atlas size.
    ASSERT_GT(atlas->generation(), generation);
    // The text that filled the atlas was laid out again from the cleared atlas: every glyph
    // it uses is in the atlas now, at distinct places.
    ASSERT_EQ(quads.size(), 20u);
    const size_t rasterised = atlas->rasterisedCount();
    // Nothing is rasterised again, which shows that the clear did not leave the quads pointing at
    // glyphs gone from the atlas.
    LayoutText(*atlas, "abcdefghijklmnopqrst", TextLineAlign::Left, quads);
    EXPECT_EQ(atlas->rasterisedCount(), rasterised);
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_NE(quads[i].uvBottomLeft, quads[i - 1].uvBottomLeft);
}

TEST(TextDecodeTest, Utf8CodepointsAndMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    const std::vector<Case> cases{
        {"L.", {U'L', U'.'}},
        {"\xC3\xA9", {0xE9}},             // é
        {"\xE2\x82\xAC", {0x20AC}},       // €
        {"\xF0\x9F\x99\x82", {0x1F642}},  // emoji
        {"\xC3", {0xFFFD}},               // cut short
        {"\xFF"
         "A",
         {0xFFFD, U'A'}},                          // not a lead byte
        {"\xE2\x28\xA1", {0xFFFD, U'(', 0xFFFD}},  // bad continuation
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        // The loop header has no step: NextCodepoint moves offset itself and must do so for bad
        // bytes too, or this would not end. For E2 28 A1 it gives U+FFFD for E2, then '(' for 28,
        // then U+FFFD for A1.
        for (size_t offset = 0; offset < c.text.size();) decoded.push_back(NextCodepoint(c.text, offset));
        EXPECT_EQ(decoded, c.expected) << c.text;
    }
}

TEST_F(TextLayoutTest, MissingGlyphFallsBackToQuestionMark) {
    GlyphAtlas* atlas = fonts.AtlasFor(24.0f, false);
    ASSERT_NE(atlas, nullptr);
    const GlyphInfo question = atlas->Glyph(U'?');
    const GlyphInfo missing = atlas->Glyph(0x10FFF0);  // private use: not in the font
    EXPECT_EQ(missing.advance, question.advance);
    EXPECT_EQ(missing.uvBottomLeft, question.uvBottomLeft);
}

TEST_F(TextLayoutTest, GlyphsTheMainFontLacksComeFromTheFallbackFont) {
    ASSERT_FALSE(FontLibrary::DefaultFallbackFontFile().empty()) << "the CJK font ships with the assets";
    GlyphAtlas* atlas = fonts.AtlasFor(24.0f, false);
    ASSERT_NE(atlas, nullptr);
    const GlyphInfo question = atlas->Glyph(U'?');
    for (char32_t cjk : {U'\u5f00', U'\u5173', U'\u7b49'}) {  // the switch captions, the level label
        const GlyphInfo glyph = atlas->Glyph(cjk);
        EXPECT_TRUE(glyph.visible);
        EXPECT_NE(glyph.uvBottomLeft, question.uvBottomLeft) << "drawn, not replaced by '?'";
        EXPECT_GT(glyph.advance, question.advance) << "a full-width glyph";
    }
    FontLibrary mainOnly(FontLibrary::DefaultFontFile(), 0, std::filesystem::path());
    GlyphAtlas* plain = mainOnly.AtlasFor(24.0f, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Glyph(U'\u5f00').advance, plain->Glyph(U'?').advance) << "without a fallback: '?'";
}

TEST(FontLibraryTest, MissingFontDrawsNoTextButSaysWhy) {
    FontLibrary fonts("/nonexistent/font.ttf");
    EXPECT_EQ(fonts.AtlasFor(20.0f, false), nullptr);
    EXPECT_NE(fonts.error().find("/nonexistent/font.ttf"), std::string::npos);
    // Braces, because with round brackets this line would declare a function instead of a library.
    FontLibrary none{std::filesystem::path()};
    EXPECT_EQ(none.AtlasFor(20.0f, false), nullptr);
    EXPECT_FALSE(none.error().empty());
}

TEST(FontLibraryTest, SizesAreBucketed) {
    EXPECT_EQ(FontLibrary::BucketSize(1.0f), 12.0f);
    EXPECT_EQ(FontLibrary::BucketSize(24.0f), 24.0f);
    // Sizes round up to the next bucket, so 24 stays and 24.5 becomes 32; below the smallest and
    // above the largest they are held at 12 and 160.
    EXPECT_EQ(FontLibrary::BucketSize(24.5f), 32.0f);
    EXPECT_EQ(FontLibrary::BucketSize(1000.0f), 160.0f);
}

}  // namespace
