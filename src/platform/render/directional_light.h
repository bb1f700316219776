#pragma once
// DirectionalLight: sunlight travelling along its object's forward (+Z) direction. The
// renderer uses the first active one of the scene; without any it uses the default light
// of RenderSettings.

#include <glm/glm.hpp>

#include "platform/render/render_registry.h"
#include "platform/scene/component.h"

namespace platform {

class DirectionalLight final : public Component, public RenderListed {
public:
    glm::vec3 color{1.0f, 0.98f, 0.94f};
    float intensity = 0.72f;

    ~DirectionalLight() override;
    // The light of the current scene the renderer uses; null when there is none.
    static DirectionalLight* main();
    glm::vec3 direction() const { return transform().forward(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
