/*
 * Each physics step either flips the heading or moves the target, never both, so a turn costs one
 * step without motion.
 */
#include "track/helpers/up_down_mover.h"

#include "platform/time/time.h"
#include "track/helpers/motion_math.h"

namespace Game {

void UpDownMover::FixedUpdate() {
    platform::Transform* target = targetTransform.get();
    platform::Transform* goalPoint = _headingUp ? upPoint.get() : downPoint.get();
    if (!target || !goalPoint) return;

    const glm::vec3 current = isLocal ? target->localPosition() : target->position();
    const float goalY = isLocal ? goalPoint->localPosition().y : goalPoint->position().y;
    // Sharing x and z with the target keeps the motion vertical, so the distance tested below is
    // just the height difference.
    const glm::vec3 goal(current.x, goalY, current.z);

    if (glm::distance(current, goal) < kArriveDistance) {
        _headingUp = !_headingUp;
        return;
    }
    const glm::vec3 next = MoveTowards(current, goal, speed * platform::Time::fixedDeltaTime());
    if (isLocal) {
        target->SetLocalPosition(next);
    } else {
        target->SetPosition(next);
    }
}

}  // namespace Game
