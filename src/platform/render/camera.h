#pragma once
// Camera: a perspective view of the scene from its object's transform (looking along the
// transform's forward, +Z, with its up, +Y). The renderer draws through the main camera.
//
// Screen convention (shared with input and UI): pixels, origin at the bottom-left corner.

#include <glm/glm.hpp>

#include "platform/render/render_registry.h"
#include "platform/scene/component.h"

namespace platform {

enum class CameraClearMode {
    Sky,         // the RenderSettings sky gradient (background colour when there is no sky)
    SolidColor,  // backgroundColor
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Component, public RenderListed {
public:
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;    // world units
    float farClipPlane = 1000.0f;  // world units
    CameraClearMode clearMode = CameraClearMode::Sky;
    glm::vec4 backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};

    ~Camera() override;

    // The camera of the current scene that the renderer uses: the first active-and-enabled
    // camera tagged "MainCamera", else the first active-and-enabled one (in the order they
    // were enabled); null when there is none.
    static Camera* main();

    // World to view space (OpenGL convention: the view looks down -Z).
    glm::mat4 ViewMatrix() const;
    // `aspect` is width / height of the screen.
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Screen position in pixels (origin bottom-left) of a world point; z is the distance in
    // front of the camera along its forward (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    // The ray from the camera through a screen point (pixels, origin bottom-left).
    Ray ScreenPointToRay(const glm::vec2& screenPosition, const glm::vec2& screenSize) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
