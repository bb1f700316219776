#pragma once
// Level-building tools that drop decorations onto the ground.
//
// GroundOffsetController::CheckAndSetGround: casts a ray straight down from kRayStartHeight
// above the object, up to kRayLength units, against the `layer` mask (triggers ignored); on
// a hit the object moves to the hit point plus `offset` (world units) and turns so that its
// up direction matches the surface normal (keeping its heading as far as the tilt allows).
// Without a hit it stays where it is. Answers whether it hit.
// GroundOffsetManager::SetAllOffsets: does this for every active GroundOffsetController in
// the scene and answers how many found ground.

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace Game {

class GroundOffsetController : public platform::Component {
public:
    static constexpr float kRayStartHeight = 200.0f;
    static constexpr float kRayLength = 99999.0f;

    // Authored.
    platform::LayerMask layer = platform::kAllLayers;
    glm::vec3 offset{0.0f};

    bool CheckAndSetGround();
};

class GroundOffsetManager : public platform::Component {
public:
    int SetAllOffsets();
};

}  // namespace Game
