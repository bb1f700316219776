/*
 * Keeps enabled cameras in a registry, picks the main one and converts between world space and
 * screen pixels. OnEnable and OnDisable maintain the registry, which main() searches on each call.
 * ProjectionMatrix and ScreenPointToRay must keep the same field-of-view clamp and aspect
 * fallback, or picking would drift from what is drawn.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/render_registry.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {
float SafeAspect(float aspect) {
    return aspect > 1e-6f ? aspect : 1.0f;
}
}  // namespace

// The registry holds raw pointers, so a destroyed camera must not stay in it.
Camera::~Camera() {
    RenderRegistry<Camera>::Remove(this);
}

void Camera::OnEnable() {
    RenderRegistry<Camera>::Add(this);
}
void Camera::OnDisable() {
    RenderRegistry<Camera>::Remove(this);
}

Camera* Camera::main() {
    const Scene* scene = Scene::Current();
    Camera* first = nullptr;
    for (Camera* camera : RenderRegistry<Camera>::All()) {
        // The registry can hold cameras of other scenes and ones already marked for destruction.
        if (&camera->gameObject().scene() != scene || camera->gameObject().destroyPending()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The engine looks along +Z; OpenGL's view looks along -Z, hence the mirrored Z axis.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Equal planes would divide by zero in the projection; near 0.3 with far 0.1 gives far 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), SafeAspect(aspect), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const float aspect = SafeAspect(screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f);
    const glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - transform().position(), transform().forward());
    // A point in the camera's own plane has no projection, so it answers the screen centre.
    if (std::abs(clip.w) < 1e-8f) return {0.5f * screenSize, depth};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * screenSize, depth};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPosition, const glm::vec2& screenSize) const {
    const float aspect = SafeAspect(screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f);
    const glm::vec2 ndc = (screenPosition / glm::max(screenSize, glm::vec2(1.0f))) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const Transform& t = transform();
    // At 60 degrees tanHalf is about 0.577, so the top edge (ndc.y = 1) tilts the ray 30 degrees
    // up.
    const glm::vec3 direction =
        t.forward() + t.right() * (ndc.x * tanHalf * aspect) + t.up() * (ndc.y * tanHalf);
    return Ray{t.position(), glm::normalize(direction)};
}

}  // namespace platform
