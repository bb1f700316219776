#pragma once
// Rounded rectangles with anti-aliased edges, optional texture and fill cut (internal to
// the renderer): UI rects and sprites, label plates, the fade. Works in screen space
// (pixels) or world space (billboards); the shape's own units are whatever halfSize uses.

#include <array>

#include <utility>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_program.h"

namespace platform::gl {

enum class ShapeFill { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

struct ShapeQuad {
    // Target-space corners: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec3, 4> corners{};
    glm::vec2 halfSize{0.0f};   // the rectangle's half extents in its own units
    float cornerRadius = 0.0f;  // same units as halfSize
    glm::vec4 color{1.0f};
    unsigned texture = 0;  // 0: none
    ShapeFill fill = ShapeFill::None;
    float fillAmount = 1.0f;
};

class ShapePainter {
public:
    ShapePainter();
    ~ShapePainter();
    // `fogView` null draws without fog (screen space).
    void Begin(const glm::mat4& matrix, const FrameView* fogView, unsigned whiteTexture);
    void Draw(const ShapeQuad& quad);
    // Draw calls since the last call of this.
    int TakeDrawCalls() { return std::exchange(_drawCalls, 0); }

private:
    Program _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _white = 0;
    int _drawCalls = 0;
    struct {
        int matrix, color, halfSize, radius, fill, fillAmount, texture;
    } _at{};
};

}  // namespace platform::gl
