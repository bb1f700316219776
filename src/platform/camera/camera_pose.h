#pragma once
// CameraPose: what a virtual camera asks the real camera to be this frame: a world pose
// and a lens. Lens: vertical field of view in degrees (perspective) and orthographic size
// (half the view height in world units); the real camera uses the one its projection needs.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

struct Lens {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
};

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens lens;
};

// `from` at weight 0, `to` at weight 1 (exactly, at both ends): positions and lenses
// interpolate linearly, rotations along the shortest arc.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float weight);

}  // namespace platform
