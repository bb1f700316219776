#pragma once
// World-space text labels facing the camera, with their plates (internal to the renderer).
// Each label's glyph layout is kept while its text, its atlas bucket and the atlas stay
// the same, so steady frames lay nothing out and rasterise nothing.
//
// Labels are drawn far to near, so a nearer one covers a farther one. Where a nearer label
// (of another object: a plate and the text on it share a parent) covers part of a farther
// one on screen, the farther one fades to kCoveredOpacity so the nearer stays legible; the
// fade eases over a few frames as labels pass each other. A label whose object is on screen
// but that would reach past the left or right edge slides back inside it, so it reads whole.

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/shape_painter.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_stats.h"
#include "platform/render/text_layout.h"

namespace platform {
class TextLabel;
}

namespace platform::gl {

class LabelPass {
public:
    static constexpr float kCoveredOpacity = 0.3f;
    LabelPass(FontLibrary& fonts, TextureCache& textures, ShapePainter& shapes, TextPainter& text);
    void Draw(const FrameView& view, std::span<TextLabel* const> labels, RenderStats& stats);

private:
    struct Layout {
        std::string text;
        const GlyphAtlas* atlas = nullptr;
        uint64_t generation = 0;
        TextBlock block;
        std::vector<GlyphQuad> quads;
        uint64_t lastUsedFrame = 0;
        float opacity = 1.0f;  // eased towards 1 or kCoveredOpacity
        uint64_t fadedFrame = 0;
    };
    struct Item {
        const TextLabel* label;
        glm::vec3 position;
        float distance;
        float emHeight;  // world units
        GlyphAtlas* atlas = nullptr;
        Layout* layout = nullptr;
        glm::vec2 screenMin{0.0f}, screenMax{0.0f};  // framebuffer pixels, the plate included
        float opacity = 1.0f;
    };
    Layout* LayoutFor(const TextLabel& label, GlyphAtlas& atlas);
    // Picks the item's atlas and layout and its rectangle on screen; false when no font.
    bool Measure(const FrameView& view, Item& item);
    // Fades the items covered by nearer ones (items sorted far to near).
    void FadeCovered();
    void DrawItem(const FrameView& view, const Item& item);
    void ForgetUnused();

    FontLibrary& _fonts;
    TextureCache& _textures;
    ShapePainter& _shapes;
    TextPainter& _text;
    std::vector<Item> _items;
    std::unordered_map<const TextLabel*, Layout> _layouts;
    uint64_t _frame = 0;
};

}  // namespace platform::gl
