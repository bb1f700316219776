#pragma once
// RenderSettings: scene-wide look settings of the current runtime: the sky material and
// the fog. The renderer reads them each frame; game code changes them through the game's
// scene helpers.

#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace platform {

struct RenderSettings {
    MaterialRef skybox;
    bool fog = true;
    glm::vec4 fogColor{0.8f, 0.88f, 1.0f, 1.0f};
    float fogStartDistance = 60.0f;  // world units from the camera
    float fogEndDistance = 260.0f;

    // The settings of the current runtime (one per process; tests reset them).
    static RenderSettings& Current();
};

}  // namespace platform
