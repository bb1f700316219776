#pragma once
// The screen-space interface and the full-screen fade (internal to the renderer). Draws a
// ui::DrawList in its order over the scene, in window coordinates (origin bottom-left).

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/shape_painter.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_stats.h"
#include "platform/render/text_layout.h"
#include "platform/ui/ui_draw_list.h"

namespace platform::gl {

class UiPass {
public:
    UiPass(FontLibrary& fonts, TextureCache& textures, ShapePainter& shapes, TextPainter& text);
    ~UiPass();
    // `screenSize`: window coordinates the list is in; `framePixels`: the target's size.
    void Draw(const ui::DrawList* list, glm::vec2 screenSize, glm::ivec2 framePixels, float fadeAlpha,
              const glm::vec3& fadeColor, RenderStats& stats);

private:
    void DrawRect(const ui::DrawCommand& command);
    void DrawText(const ui::DrawCommand& command, float pixelScale);

    FontLibrary& _fonts;
    TextureCache& _textures;
    ShapePainter& _shapes;
    TextPainter& _text;
    unsigned _clampSampler = 0;
    std::vector<GlyphQuad> _quads;
};

}  // namespace platform::gl
