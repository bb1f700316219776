#pragma once
// Glyph quads from an atlas texture (internal to the renderer), with an optional outline,
// in screen space (UI) or world space (labels).

#include <span>
#include <vector>

#include <utility>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/text_layout.h"

namespace platform::gl {

struct TextPlacement {
    glm::vec3 origin{0.0f};             // target-space point of block coordinate (0, 0)
    glm::vec3 axisX{1.0f, 0.0f, 0.0f};  // target-space step of one atlas pixel along x
    glm::vec3 axisY{0.0f, 1.0f, 0.0f};  // ... along y
};

struct TextStyle {
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f};
    float outlinePixels = 0.0f;  // outline width in atlas pixels
};

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    // `fogView` null draws without fog (screen space).
    void Begin(const glm::mat4& matrix, const FrameView* fogView);
    void Draw(std::span<const GlyphQuad> quads, const AtlasTexture& atlas, const TextPlacement& placement,
              const TextStyle& style);
    // Draw calls since the last call of this.
    int TakeDrawCalls() { return std::exchange(_drawCalls, 0); }

private:
    struct TextVertex {
        glm::vec3 position;
        glm::vec2 uv;
    };
    Program _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::vector<TextVertex> _vertices;
    int _drawCalls = 0;
    struct {
        int matrix, color, outlineColor, outlineStep, atlas;
    } _at{};
};

}  // namespace platform::gl
