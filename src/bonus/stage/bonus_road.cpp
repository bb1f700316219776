/*
 * Places a road piece on the stage path, tints it and stretches it. A missing positioner or
 * renderer skips only its own step, and the scale is set in either case.
 */
#include "bonus/stage/bonus_road.h"

#include "bonus/stage/stage_placement.h"

namespace Game {

void BonusRoad::Initialize(float distance, platform::SplineComputer& splineComputer, const glm::vec4& color,
                           float scale) {
    if (platform::SplinePositioner* positioner = splinePositioner.get()) {
        PlaceAndHold(*positioner, splineComputer, distance);
    }
    if (platform::MeshRenderer* renderer = myRenderer.get()) {
        renderer->InstanceMaterial(0).color = color;
        renderer->InstanceMaterial(1).color = color;
    }
    transform().SetLocalScale(glm::vec3(1.0f, 1.0f, scale));
}

}  // namespace Game
