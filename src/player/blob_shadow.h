#pragma once
// BlobShadow: a soft dark disc on the road under a ball, so that a hop or a jump reads apart
// from rolling. It sits on the ball's object (which stays on the road while the model hops)
// and each LateUpdate takes the size of the ball's visual (`visual`, radius = its local
// scale) and lies just above the road. Looks only.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Game {

class BlobShadow : public platform::Component {
public:
    static constexpr float kRadiusOverBall = 1.1f;
    static constexpr float kLift = 0.03f;  // above the road, world units

    platform::Transform* visual = nullptr;  // the ball's sphere (owned by the same ball)

    void LateUpdate() override;
};

}  // namespace Game
