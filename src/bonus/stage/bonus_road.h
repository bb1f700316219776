#pragma once
// BonusRoad: one road piece of the bonus stage, under a wall slot or under the stage's end.
// Initialize places it at `distance` on the stage path, colours its renderer's first two
// material slots (each its own copy) and stretches it along the path: local scale
// (1, 1, scale). The road template's piece is 2 units long, so `scale` is half the length
// it covers.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusRoad : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::MeshRenderer> myRenderer;
    platform::Ref<platform::SplinePositioner> splinePositioner;

    void Initialize(float distance, platform::SplineComputer& splineComputer, const glm::vec4& color,
                    float scale);

    platform::SplinePositioner* Positioner() const { return splinePositioner.get(); }
};

}  // namespace Game
