#pragma once
// BlobShadow: a soft dark disc on the road under a ball, so that a hop or a jump reads apart
// from rolling. It sits on the ball's object (which stays on the road while the model hops)
// and each LateUpdate takes the size of the ball's visual (`visual`, radius = its local
// scale) and lies just above the road. Looks only. Every ball of the track carries one: the
// player's, the racers' and the enemy balls (AddBlobShadow).

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Game {

class BlobShadow : public platform::Component {
public:
    static constexpr float kRadiusOverBall = 1.3f;
    static constexpr float kLift = 0.03f;  // above the road, world units
    // The texture of the disc: dark in the middle, fading out to its rim.
    static constexpr const char* kTextureName = "BlobShadowSoft";

    platform::Transform* visual = nullptr;  // the ball's sphere (owned by the same ball)

    void LateUpdate() override;
};

// Adds the shadow object under `ball` (the object that stays on the road), sized after
// `visual` (the ball's sphere, a unit sphere scaled to the ball's radius).
BlobShadow& AddBlobShadow(platform::Scene& scene, platform::Transform& ball, platform::Transform& visual);

}  // namespace Game
