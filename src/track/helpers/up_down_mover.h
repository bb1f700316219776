#pragma once
// UpDownMover: bobs a transform between the heights of two points, once per physics step.
// The goal is the up point until it is reached, then the down point, and so on; the goal
// position is the target's own x and z with the goal point's y (local coordinates when
// isLocal, world coordinates otherwise). Within kArriveDistance of the goal the goal
// switches; otherwise the target moves towards it by speed x the physics step. Without
// a target or either point it does nothing.

#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class UpDownMover : public platform::Component {
public:
    static constexpr float kArriveDistance = 0.1f;  // world (or local) units

    // Authored.
    TransformRef targetTransform;
    TransformRef upPoint;
    TransformRef downPoint;
    float speed = 1.0f;  // units per second
    bool isLocal = false;

    bool HeadingUp() const { return _headingUp; }

    void FixedUpdate() override;

private:
    bool _headingUp = true;
};

}  // namespace Game
