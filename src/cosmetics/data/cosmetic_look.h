#pragma once
// CosmeticLook: how a cosmetic is drawn, as authored in its catalogue: a few parts made from
// the renderer's own meshes (spheres, boxes, cylinders) with their colours. Positions and
// scales are in the local space of whatever wears the look (the ball's visual, of radius 0.5,
// for costumes and accessories; a collectable's root for a collectable look).

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Game {

enum class CosmeticShape { Sphere, Box, Cylinder };

struct CosmeticPart {
    CosmeticShape shape = CosmeticShape::Sphere;
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};   // full size of the part (a unit sphere, box or cylinder scaled)
    glm::vec3 rotation{0.0f};  // Euler angles, degrees
};

struct CosmeticLook {
    std::vector<CosmeticPart> parts;
    // The colour of the store picture and of the progress picture of the win screen.
    glm::vec4 iconColor{1.0f};
};

}  // namespace Game
