/*
 * Paints the sky as a single screen-covering triangle at the far plane, coloured by how steeply
 * each pixel's view direction rises or falls. It belongs after the opaque geometry, whose depth
 * values keep the sky off covered pixels. Draw sets the depth, blend and cull state it needs and
 * restores just the depth mask.
 */
#include "platform/render/gl/sky_pass.h"

#include "platform/render/gl/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {

namespace {
// The far-plane point under each corner, minus the camera, interpolates exactly across the
// screen, so the view direction comes from the vertices.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - uCameraPosition;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// `height` is the sine of the elevation angle. The power makes the colour change fastest near the
// horizon: at height 0.1 the mix is already about 0.25. Below the horizon the darkening is
// complete at height -0.25.
const char* const kSkyFragment = R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
in vec3 vDirection;
out vec4 outColor;
void main() {
    float height = normalize(vDirection).y;
    vec3 color;
    if (height >= 0.0) {
        color = mix(uHorizon, uTop, pow(height, 0.6));
    } else {
        color = mix(uHorizon, uHorizon * 0.88, clamp(-height * 4.0, 0.0, 1.0));
    }
    outColor = vec4(color, 1.0);
}
)";
}  // namespace

SkyPass::SkyPass() {
    _program.Build("sky", kSkyVertex, kSkyFragment);
    _inverseViewProjection = _program.Location("uInverseViewProjection");
    _cameraPosition = _program.Location("uCameraPosition");
    _top = _program.Location("uTop");
    _horizon = _program.Location("uHorizon");
    // The array has no attributes, since the shader derives its corners from gl_VertexID, but a
    // core profile still requires one to be bound for drawing.
    glGenVertexArrays(1, &_vertexArray);
}

SkyPass::~SkyPass() {
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

void SkyPass::Draw(const FrameView& view, const glm::vec3& top, const glm::vec3& horizon) {
    _program.Use();
    const glm::mat4 inverse = glm::inverse(view.viewProjection);
    glUniformMatrix4fv(_inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(_cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(_top, 1, glm::value_ptr(top));
    glUniform3fv(_horizon, 1, glm::value_ptr(horizon));
    glEnable(GL_DEPTH_TEST);  // at the far plane: only where nothing was drawn
    // The triangle has depth exactly 1, equal to a depth buffer cleared to 1, so GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_vertexArray);
    // The corners are (-1, -1), (3, -1) and (-1, 3), so one triangle covers the screen without a
    // diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes come back on because the mask also blocks depth clears.
    glDepthMask(GL_TRUE);
}

}  // namespace platform::gl
