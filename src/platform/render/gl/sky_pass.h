#pragma once
// The gradient sky behind the scene (internal to the renderer).

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_program.h"

namespace platform::gl {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    // Fills every pixel still at the far plane with the gradient from `horizon` to `top`.
    void Draw(const FrameView& view, const glm::vec3& top, const glm::vec3& horizon);

private:
    Program _program;
    unsigned _vertexArray = 0;
    int _inverseViewProjection = -1;
    int _cameraPosition = -1;
    int _top = -1;
    int _horizon = -1;
};

}  // namespace platform::gl
