#pragma once
// RenderSettings: scene-wide look settings of the current runtime: the sky material, the
// fog, the ambient light, the light used when the scene has no DirectionalLight, and the
// full-screen fade. The renderer reads them each frame; game code changes them through the
// game's scene helpers (and the fader sets fadeAlpha).

#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace platform {

struct RenderSettings {
    // Drawn behind everything by cameras that clear with the sky (Camera::clearMode);
    // without one those cameras clear to their background colour.
    MaterialRef skybox;

    // Linear distance fog from fogStartDistance to fogEndDistance (world units from the
    // camera): surfaces, particles and labels blend towards fogColor.
    bool fog = true;
    glm::vec4 fogColor{0.8f, 0.88f, 1.0f, 1.0f};
    float fogStartDistance = 60.0f;
    float fogEndDistance = 260.0f;

    // Hemisphere ambient: surfaces facing up get the sky colour, facing down the ground one.
    glm::vec3 ambientSkyColor{0.44f, 0.47f, 0.55f};
    glm::vec3 ambientGroundColor{0.22f, 0.21f, 0.25f};
    // Soft light on silhouettes (0 = none), so shapes stand out from the background.
    float rimStrength = 0.22f;
    glm::vec3 rimColor{1.0f, 1.0f, 1.0f};

    // The light when the scene has no active DirectionalLight: direction the light travels.
    glm::vec3 defaultLightDirection{-0.35f, -0.8f, 0.45f};
    glm::vec3 defaultLightColor{1.0f, 0.98f, 0.94f};
    float defaultLightIntensity = 0.72f;

    // Full-screen fade over everything (scene and UI): 0 clear .. 1 fully fadeColor.
    float fadeAlpha = 0.0f;
    glm::vec3 fadeColor{0.0f, 0.0f, 0.0f};

    // The settings of the current runtime (one per process; tests reset them).
    static RenderSettings& Current();
    // Back to the built-in look.
    static void ResetCurrent();
};

}  // namespace platform
