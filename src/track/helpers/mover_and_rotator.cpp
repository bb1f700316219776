/*
 * Rolls a target while moving it round a closed list of positions. Awake fixes the target and the
 * positions, and FixedUpdate uses the position read at its start for both the spin direction and
 * the move.
 */
#include "track/helpers/mover_and_rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/time/time.h"
#include "track/helpers/motion_math.h"

namespace Game {

void MoverAndRotator::Awake() {
    if (!targetTransform) targetTransform = &transform();
    _points.clear();
    _points.reserve(transforms.size());
    for (const TransformRef& point : transforms) {
        // Dead or unset points are dropped, so _currentIndex counts within _points and may not
        // match transforms.
        if (platform::Transform* t = point.get()) _points.push_back(t->position());
    }
}

void MoverAndRotator::FixedUpdate() {
    platform::Transform* target = targetTransform.get();
    if (!target) return;
    const float step = platform::Time::fixedDeltaTime();
    const glm::vec3 position = target->position();

    bool positive = true;
    if (rotateByMovement && !_points.empty()) {
        const glm::vec3& point = _points[_currentIndex];
        positive = point.z > position.z || point.x > position.x;
    }
    // With the default speed 3 and angle 180, a 0.02 s step turns 3 x 0.02 x 180 = 10.8 degrees.
    const float degrees = (positive ? 1.0f : -1.0f) * moveSpeed * step * angle;
    target->SetLocalRotation(target->localRotation() *
                             glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));

    if (_points.empty()) return;
    const glm::vec3& goal = _points[_currentIndex];
    if (glm::distance(position, goal) > kArrivedDistance) {
        target->SetPosition(MoveTowards(position, goal, moveSpeed * step));
    } else {
        // The step that changes the point does not move the target; with one point, (0 + 1) % 1
        // stays 0.
        _currentIndex = (_currentIndex + 1) % _points.size();
    }
}

}  // namespace Game
