#pragma once
// TweenHelper: two flights of an object along an arch (Formula3.SmoothCurveY), on the
// scene's tween system. Both detach the object from its parent first (keeping its world
// pose); nothing happens without a tween system.
//   GoToStaticPosition   to a fixed world point over `duration` (in-out quadratic), `offset`
//                        high, turning its yaw by `rotationOffset` degrees and growing its
//                        scale towards 1
//   GoToDynamicPosition  to `targetPosition` in `newParent`'s frame, followed as it moves
//                        (out-cubic), turning towards the parent's rotation; at the end it
//                        takes that pose and, when active, becomes the parent's child

#include <glm/glm.hpp>

namespace platform {
class Transform;
}

namespace Game {

class TweenHelper {
public:
    static void GoToStaticPosition(platform::Transform& target, const glm::vec3& targetPosition, float duration,
                                   float offset, float rotationOffset);
    static void GoToDynamicPosition(platform::Transform& transform, platform::Transform& newParent,
                                    const glm::vec3& targetPosition, float duration, float offset);
};

}  // namespace Game
