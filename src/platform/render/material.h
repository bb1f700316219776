#pragma once
// Material: how a surface is drawn (colour, optional texture by name, emission). Shared by
// reference: renderers hold a std::shared_ptr<Material>, so a look change reaches every
// renderer that uses the material.

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace platform {

struct Material {
    std::string name;
    glm::vec4 color{1.0f};        // linear RGBA
    std::string texture;          // empty: no texture
    glm::vec3 emission{0.0f};
    // Sky materials: the gradient from the horizon to the top of the sky.
    glm::vec4 skyTopColor{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 skyHorizonColor{0.85f, 0.92f, 1.0f, 1.0f};
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace platform
