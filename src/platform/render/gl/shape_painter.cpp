/*
 * Draws one rounded rectangle per call as a four-vertex strip, with its edge computed in the
 * fragment shader from the distance to the outline. Begin sets what a run of quads shares (matrix,
 * fog, white texture) and Draw sets the rest, so Begin must come before the first Draw. The values
 * from Begin stay in the program, which lets draws from other painters come in between. The draw
 * counter runs until TakeDrawCalls resets it.
 */
#include "platform/render/gl/shape_painter.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {

namespace {

// `position` is in target space, while `local` is measured from the rectangle's centre in the
// units of halfSize, so the edge distance does not depend on how the quad is placed or turned.
struct ShapeVertex {
    glm::vec3 position;
    glm::vec2 local;
    glm::vec2 uv;
};

// The position goes to the fog code unchanged, so with fog on the corners must already be in world
// space.
const char* const kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vLocal;
out vec2 vUv;
out vec3 vWorldPosition;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vWorldPosition = aPosition;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The distance is negative inside, zero on the edge and positive outside. With half size (50, 20)
// and radius 8, the point (50, 0) gives q = (8, -12) and distance 8 + 0 - 8 = 0, so coverage 0.5;
// the corner (50, 20) gives q = (8, 8) and about 3.3, which is cut away when a pixel is one unit.
// Dividing by fwidth keeps the soft edge about one pixel wide at any scale, and its floor avoids a
// division by zero. In the radial fill, a point directly right of the centre has turn 0.25.
const char* const kShapeFragmentBody = R"(
uniform vec4 uColor;
uniform vec2 uHalfSize;
uniform float uRadius;
uniform int uFill;
uniform float uFillAmount;
uniform sampler2D uTexture;
in vec2 vLocal;
in vec2 vUv;
in vec3 vWorldPosition;
out vec4 outColor;
float RoundedBoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
    if (uFill == 1 && vUv.x > uFillAmount) discard;
    if (uFill == 2 && vUv.y > uFillAmount) discard;
    if (uFill == 3) {
        vec2 fromCentre = vUv - 0.5;
        float turn = atan(fromCentre.x, fromCentre.y) / 6.28318531;  // 0 at the top, clockwise
        if (turn < 0.0) turn += 1.0;
        if (turn > uFillAmount) discard;
    }
    float distanceToEdge = RoundedBoxDistance(vLocal, uHalfSize, uRadius);
    float pixel = max(fwidth(distanceToEdge), 1e-5);
    float coverage = clamp(0.5 - distanceToEdge / pixel, 0.0, 1.0);
    vec4 color = uColor * texture(uTexture, vUv);
    if (coverage * color.a <= 0.0) discard;
    outColor = vec4(ApplyFog(color.rgb, vWorldPosition), color.a * coverage);
}
)";

}  // namespace

ShapePainter::ShapePainter() {
    // The fog source goes first because the body calls ApplyFog without declaring it.
    _program.Build("shape", kShapeVertex, std::string(kFogGlsl) + kShapeFragmentBody);
    _at.matrix = _program.Location("uMatrix");
    _at.color = _program.Location("uColor");
    _at.halfSize = _program.Location("uHalfSize");
    _at.radius = _program.Location("uRadius");
    _at.fill = _program.Location("uFill");
    _at.fillAmount = _program.Location("uFillAmount");
    _at.texture = _program.Location("uTexture");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // The buffer must be bound before the attribute pointers are set: each pointer records the
    // buffer bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(ShapeVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, local)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, uv)));
    glBindVertexArray(0);
}

ShapePainter::~ShapePainter() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

void ShapePainter::Begin(const glm::mat4& matrix, const FrameView* fogView, unsigned whiteTexture) {
    _program.Use();
    glUniformMatrix4fv(_at.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(_at.texture, 0);
    if (fogView) {
        SetFogUniforms(_program.id(), *fogView, true);
    } else {
        // Uniforms keep their values between batches, so fog left on by an earlier world-space
        // batch has to be switched off explicitly.
        glUniform1i(_program.Location("uFogEnabled"), 0);
    }
    _white = whiteTexture;
}

void ShapePainter::Draw(const ShapeQuad& quad) {
    const glm::vec2 h = quad.halfSize;
    // Corners 2 and 3 swap places because a strip needs zigzag order: the triangles are 0-1-3 and
    // 1-3-2. Going round the outline instead would leave part of the rectangle uncovered.
    const ShapeVertex vertices[4] = {
        {quad.corners[0], {-h.x, -h.y}, {0.0f, 0.0f}},
        {quad.corners[1], {h.x, -h.y}, {1.0f, 0.0f}},
        {quad.corners[3], {-h.x, h.y}, {0.0f, 1.0f}},
        {quad.corners[2], {h.x, h.y}, {1.0f, 1.0f}},
    };
    // Another program may have become current since Begin, and glUniform calls write to the
    // current one.
    _program.Use();
    glUniform4fv(_at.color, 1, glm::value_ptr(quad.color));
    glUniform2fv(_at.halfSize, 1, glm::value_ptr(h));
    // A radius above the shorter half extent is cut to it: half size (50, 20) with radius 30 uses
    // 20, which gives fully round ends.
    glUniform1f(_at.radius, std::clamp(quad.cornerRadius, 0.0f, std::min(h.x, h.y)));
    // The numeric values of ShapeFill are the cases tested in the shader, so the two must change
    // together.
    glUniform1i(_at.fill, static_cast<int>(quad.fill));
    glUniform1f(_at.fillAmount, std::clamp(quad.fillAmount, 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    // White multiplies the colour by one, so untextured quads need no shader variant of their own.
    glBindTexture(GL_TEXTURE_2D, quad.texture ? quad.texture : _white);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Fresh storage for every quad: rewriting storage that queued draws still read would
    // make the driver wait for them.
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    ++_drawCalls;
}

}  // namespace platform::gl
