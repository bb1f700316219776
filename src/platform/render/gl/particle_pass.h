#pragma once
// Billboard particles of every emitter in one instanced draw (internal to the renderer):
// soft round or square sprites facing the camera, blended, tested against depth, fogged.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/render_stats.h"

namespace platform {
class ParticleEmitter;
}

namespace platform::gl {

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    void Draw(const FrameView& view, std::span<ParticleEmitter* const> emitters, RenderStats& stats);

private:
    struct Instance {
        glm::vec4 positionSize;
        glm::vec4 color;
        glm::vec2 shapeGlow;  // shape: 0 circle, 1 square, 2 soft glow; glow 0 blended .. 1 added
    };
    Program _program;
    unsigned _vertexArray = 0;
    unsigned _instanceBuffer = 0;
    std::vector<Instance> _instances;
    int _viewProjection = -1;
    int _cameraRight = -1;
    int _cameraUp = -1;
};

}  // namespace platform::gl
