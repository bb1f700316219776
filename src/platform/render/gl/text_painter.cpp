/*
 * Turns laid-out glyph quads into triangles and draws a whole text with one call, sampling glyph
 * coverage from the atlas's red channel. Begin stores the matrix and fog state in the program;
 * each Draw then brings its own atlas, placement and style. Draw builds the vertices in a vector
 * that is reused from text to text, and counts the call for TakeDrawCalls.
 */
#include "platform/render/gl/text_painter.h"

#include "platform/render/gl/gl_api.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {

namespace {

const char* const kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vUv;
out vec3 vWorldPosition;
void main() {
    vUv = aUv;
    vWorldPosition = aPosition;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The outline is the strongest coverage found in 12 directions at full and half width, so thin
// strokes are not stepped over. Ink is then laid over outline: ink alpha 0.5 on a solid outline
// gives alpha 0.5 + 1 * 0.5 = 1 and an even mix of both colours. Dividing by alpha returns an
// unpremultiplied colour, as blending with GL_SRC_ALPHA expects, and the discard before it keeps
// the divisor above zero. An outline colour with zero alpha skips the 24 extra samples.
const char* const kTextFragmentBody = R"(
uniform sampler2D uAtlas;
uniform vec4 uColor;
uniform vec4 uOutlineColor;
uniform vec2 uOutlineStep;  // outline width in texture coordinates
in vec2 vUv;
in vec3 vWorldPosition;
out vec4 outColor;
void main() {
    float ink = texture(uAtlas, vUv).r;
    float outline = 0.0;
    if (uOutlineColor.a > 0.0) {
        for (int i = 0; i < 12; ++i) {
            float angle = 6.28318531 * float(i) / 12.0;
            vec2 direction = vec2(cos(angle), sin(angle));
            outline = max(outline, texture(uAtlas, vUv + direction * uOutlineStep).r);
            outline = max(outline, texture(uAtlas, vUv + direction * uOutlineStep * 0.5).r);
        }
        outline = max(outline, ink);
    }
    float textAlpha = uColor.a * ink;
    float outlineAlpha = uOutlineColor.a * outline;
    float alpha = textAlpha + outlineAlpha * (1.0 - textAlpha);
    if (alpha <= 0.002) discard;
    vec3 color = (uColor.rgb * textAlpha + uOutlineColor.rgb * outlineAlpha * (1.0 - textAlpha)) / alpha;
    outColor = vec4(ApplyFog(color, vWorldPosition), alpha);
}
)";

}  // namespace

TextPainter::TextPainter() {
    _program.Build("text", kTextVertex, std::string(kFogGlsl) + kTextFragmentBody);
    _at.matrix = _program.Location("uMatrix");
    _at.color = _program.Location("uColor");
    _at.outlineColor = _program.Location("uOutlineColor");
    _at.outlineStep = _program.Location("uOutlineStep");
    _at.atlas = _program.Location("uAtlas");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // Bound before the attribute pointers are set, because these record the current buffer in the
    // vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(TextVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(TextVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(TextVertex, uv)));
    glBindVertexArray(0);
    // Room for 64 glyphs at six vertices each; longer texts make the vector grow.
    _vertices.reserve(6 * 64);
}

TextPainter::~TextPainter() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

// Must run before the first Draw of a batch, and again whenever the matrix or the fog changes,
// since Draw sets neither.
void TextPainter::Begin(const glm::mat4& matrix, const FrameView* fogView) {
    _program.Use();
    glUniformMatrix4fv(_at.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(_at.atlas, 0);
    if (fogView) {
        SetFogUniforms(_program.id(), *fogView, true);
    } else {
        glUniform1i(_program.Location("uFogEnabled"), 0);
    }
}

void TextPainter::Draw(std::span<const GlyphQuad> quads, const AtlasTexture& atlas, const TextPlacement& placement,
                       const TextStyle& style) {
    // An empty text leaves GL state and the draw count untouched.
    if (quads.empty()) return;
    _vertices.clear();
    // Maps block coordinates to target space: with origin (100, 50, 0) and axes of length 0.5
    // along x and y, the point (10, 4) lands at (105, 52, 0). Tilted axes make the text face any
    // way in world space.
    auto place = [&](glm::vec2 p) {
        return placement.origin + placement.axisX * p.x + placement.axisY * p.y;
    };
    // Glyph v is measured in the full atlas, but the texture may be shorter. For a 2048-row atlas
    // in a 256-row texture vScale is 8, so v 0.05 becomes 0.4, and both mean row 102.4.
    const glm::vec2 uvScale(1.0f, atlas.vScale);
    for (const GlyphQuad& q : quads) {
        const glm::vec2 uvBottomLeft = q.uvBottomLeft * uvScale;
        const glm::vec2 uvTopRight = q.uvTopRight * uvScale;
        const TextVertex bottomLeft{place(q.min), uvBottomLeft};
        const TextVertex bottomRight{place({q.max.x, q.min.y}), {uvTopRight.x, uvBottomLeft.y}};
        const TextVertex topRight{place(q.max), uvTopRight};
        const TextVertex topLeft{place({q.min.x, q.max.y}), {uvBottomLeft.x, uvTopRight.y}};
        // Two triangles sharing the diagonal from bottom left to top right; separate triangles let
        // unconnected glyphs go into one draw call.
        _vertices.insert(_vertices.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }
    // Made current again because another painter may have drawn since Begin.
    _program.Use();
    glUniform4fv(_at.color, 1, glm::value_ptr(style.color));
    glUniform4fv(_at.outlineColor, 1, glm::value_ptr(style.outlineColor));
    // Divided by the texture's own size, not the atlas's height, to match the scaled v: an outline
    // of 2 pixels in a 256-row texture is a v step of about 0.0078.
    glUniform2f(_at.outlineStep, style.outlinePixels / static_cast<float>(atlas.size.x),
                style.outlinePixels / static_cast<float>(atlas.size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Fresh storage for every text (see ShapePainter::Draw).
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(TextVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    ++_drawCalls;
}

}  // namespace platform::gl
