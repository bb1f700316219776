#pragma once
// Text layout: UTF-8 text turned into glyph quads of one atlas. Lines break at '\n'.
//
// The block's box runs from x = 0 to width and from y = -height/2 to +height/2 (pixels of
// the atlas size, y up), so a block is centred vertically on y = 0; each line sits inside
// the box by `align`. The box spans the first line's ascent to the last line's descent.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/glyph_atlas.h"

namespace platform {

enum class TextLineAlign { Left, Center, Right };

struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvBottomLeft{0.0f};
    glm::vec2 uvTopRight{0.0f};
};

struct TextBlock {
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
};

// Decodes one UTF-8 code point at `offset` and advances it; malformed bytes give U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& offset);

// Appends the glyph quads of `text` to `quads` (cleared first; its capacity is reused).
TextBlock LayoutText(GlyphAtlas& atlas, std::string_view text, TextLineAlign align,
                     std::vector<GlyphQuad>& quads);

}  // namespace platform
