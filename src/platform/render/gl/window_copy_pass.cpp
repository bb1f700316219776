/*
 * The constructor builds the program and a vertex array without attributes, and Draw uses them to
 * paint one triangle into framebuffer 0 through a viewport set to the frame's place. Construction,
 * Draw and destruction all call GL, so each needs a current context.
 */
#include "platform/render/gl/window_copy_pass.h"

#include "platform/render/gl/gl_api.h"

namespace platform::gl {

namespace {

// Corners come from gl_VertexID: (-1,-1), (3,-1) and (-1,3). The part inside the viewport is the
// whole square, where vUv runs 0 to 1.
const char* const kCopyVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(
uniform sampler2D uFrame;
in vec2 vUv;
out vec4 outColor;
void main() {
    outColor = vec4(texture(uFrame, vUv).rgb, 1.0);
}
)";

}  // namespace

WindowCopyPass::WindowCopyPass() {
    _program.Build("window copy", kCopyVertex, kCopyFragment);
    _frame = _program.Location("uFrame");
    glGenVertexArrays(1, &_vertexArray);
}

WindowCopyPass::~WindowCopyPass() {
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

void WindowCopyPass::Draw(unsigned texture, glm::ivec2 framePixels, glm::ivec2 windowPixels,
                          glm::ivec2 offsetPixels, glm::vec3 barColor) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor box left enabled would clip both the clear and the triangle.
    glDisable(GL_SCISSOR_TEST);
    if (windowPixels != framePixels) {
        glViewport(0, 0, windowPixels.x, windowPixels.y);
        glClearColor(barColor.r, barColor.g, barColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(offsetPixels.x, offsetPixels.y, framePixels.x, framePixels.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _program.Use();
    glUniform1i(_frame, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth clears obey this mask, so it must be on again for later passes.
    glDepthMask(GL_TRUE);
}

}  // namespace platform::gl
