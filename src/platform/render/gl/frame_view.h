#pragma once
// What every pass of one frame needs to know about the view, the light and the fog
// (internal to the renderer).

#include <glm/glm.hpp>

namespace platform::gl {

struct FrameView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    float tanHalfFov = 0.577f;
    glm::ivec2 framePixels{1};   // framebuffer size
    glm::vec2 screenSize{1.0f};  // window coordinates (UI units)

    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit
    glm::vec3 lightColor{1.0f};                   // colour x intensity
    glm::vec3 ambientSky{0.6f};
    glm::vec3 ambientGround{0.4f};
    glm::vec3 rim{0.2f};  // colour x strength

    bool fog = false;
    glm::vec3 fogColor{1.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
};

// Sets the fog uniforms of kFogGlsl on the program in use.
void SetFogUniforms(unsigned program, const FrameView& view, bool enabled);

}  // namespace platform::gl
