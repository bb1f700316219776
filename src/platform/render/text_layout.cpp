/*
 * Decodes UTF-8 and places one quad per visible glyph, line by line, in a box centred on y = 0.
 * Each pass measures all lines first, because alignment and centring need the widest line and the
 * line count. Asking the atlas for a glyph may clear it, which makes earlier texture coordinates
 * stale; the atlas generation reveals this and the layout is run again.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace platform {

char32_t NextCodepoint(std::string_view text, size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The offset must be inside the text. One byte is consumed even when it is malformed, so a
    // decoding loop moves forward.
    const unsigned char lead = byte(offset++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed and starts the next code point: C3 41 gives U+FFFD
        // and then 'A'.
        if (offset >= text.size() || (byte(offset) & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: C3 A9 starts with 3, then 3 * 64 + 41 = 233, which
        // is U+00E9.
        value = (value << 6) | (byte(offset++) & 0x3F);
    }
    return value;
}

namespace {

struct LineExtent {
    float width = 0.0f;
    bool endsWithNewline = false;
};

// Measures the line starting at `offset` and leaves `offset` after its '\n' (or at the end).
LineExtent MeasureLine(GlyphAtlas& atlas, std::string_view text, size_t& offset) {
    LineExtent line;
    char32_t previous = 0;
    while (offset < text.size()) {
        const char32_t codepoint = NextCodepoint(text, offset);
        if (codepoint == U'\n') {
            line.endsWithNewline = true;
            break;
        }
        // Zero means no glyph came before on this line, so kerning does not reach across line
        // breaks.
        if (previous) line.width += atlas.Kerning(previous, codepoint);
        line.width += atlas.Glyph(codepoint).advance;
        previous = codepoint;
    }
    return line;
}

// One pass; returns false when the atlas was cleared while laying out (quads are stale).
bool LayoutPass(GlyphAtlas& atlas, std::string_view text, TextLineAlign align, std::vector<GlyphQuad>& quads,
                TextBlock& block) {
    // Taken before measuring, since measuring already requests glyphs and may itself clear the
    // atlas.
    const uint64_t generation = atlas.generation();
    quads.clear();
    block = TextBlock{};
    for (size_t offset = 0;;) {
        const LineExtent line = MeasureLine(atlas, text, offset);
        block.width = std::max(block.width, line.width);
        // Counted before the end test, so empty text has one line and "a\n" has two.
        ++block.lineCount;
        if (!line.endsWithNewline) break;
    }
    const float top = atlas.ascent();
    const float bottom = -atlas.lineHeight() * static_cast<float>(block.lineCount - 1) + atlas.descent();
    block.height = top - bottom;
    // With ascent 30, descent -10, line height 40 and two lines, top is 30 and bottom is -50. The
    // first baseline is then 10, and the box runs from 40 down to -40.
    float baseline = -0.5f * (top + bottom);  // the box's centre at y = 0

    for (size_t offset = 0;;) {
        // Measuring moves this copy to the next line, while `offset` stays at the line's start for
        // the placing loop.
        size_t next = offset;
        const LineExtent line = MeasureLine(atlas, text, next);
        float pen = 0.0f;
        if (align == TextLineAlign::Center) pen = 0.5f * (block.width - line.width);
        if (align == TextLineAlign::Right) pen = block.width - line.width;
        char32_t previous = 0;
        while (offset < text.size()) {
            const char32_t codepoint = NextCodepoint(text, offset);
            if (codepoint == U'\n') break;
            if (previous) pen += atlas.Kerning(previous, codepoint);
            const GlyphInfo& glyph = atlas.Glyph(codepoint);
            // A glyph with nothing to draw adds no quad but still moves the pen.
            if (glyph.visible) {
                const glm::vec2 origin(pen, baseline);
                quads.push_back(GlyphQuad{glyph.quadMin + origin, glyph.quadMax + origin, glyph.uvBottomLeft,
                                          glyph.uvTopRight});
            }
            pen += glyph.advance;
            previous = codepoint;
        }
        if (!line.endsWithNewline) break;
        offset = next;
        baseline -= atlas.lineHeight();
    }
    return atlas.generation() == generation;
}

}  // namespace

TextBlock LayoutText(GlyphAtlas& atlas, std::string_view text, TextLineAlign align,
                     std::vector<GlyphQuad>& quads) {
    TextBlock block;
    // A text whose glyphs no longer fit beside the ones already there clears the atlas
    // once; the second pass then starts from an empty atlas.
    if (!LayoutPass(atlas, text, align, quads, block)) LayoutPass(atlas, text, align, quads, block);
    return block;
}

}  // namespace platform
