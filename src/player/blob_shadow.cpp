#include "player/blob_shadow.h"

namespace Game {

void BlobShadow::LateUpdate() {
    if (!visual) return;
    const float radius = visual->localScale().x * kRadiusOverBall;
    transform().SetLocalScale(glm::vec3(radius, 1.0f, radius));
    transform().SetLocalPosition(glm::vec3(0.0f, kLift, 0.0f));
}

}  // namespace Game
