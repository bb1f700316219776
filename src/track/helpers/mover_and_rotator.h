#pragma once
// MoverAndRotator: patrols a target through a loop of points while rolling it about its
// own forward axis, once per physics step.
//
// The points' world positions are taken when the component is created (moving the point
// objects later changes nothing). Each step:
//   1. spin direction: positive when rotateByMovement is off, or when the current point lies
//      further along world z than the target, or else further along world x; negative
//      otherwise;
//   2. the target turns about its local forward axis by +/- moveSpeed x step x angle degrees;
//   3. if the target is not at the current point (within kArrivedDistance, which only
//      absorbs rounding) it moves towards it by moveSpeed x step units; otherwise the next
//      point (wrapping) becomes current.
// So with a single point the target travels there and then spins in place. Without points
// it only spins, in the positive direction. The target is this object's transform unless targetTransform is
// set.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class MoverAndRotator : public platform::Component {
public:
    static constexpr float kArrivedDistance = 1e-4f;  // world units

    // Authored.
    float moveSpeed = 3.0f;  // units per second; also scales the spin
    std::vector<TransformRef> transforms;
    TransformRef targetTransform;
    float angle = 180.0f;  // degrees of spin per unit of movement
    bool rotateByMovement = false;

    size_t CurrentPointIndex() const { return _currentIndex; }

    void Awake() override;
    void FixedUpdate() override;

private:
    std::vector<glm::vec3> _points;
    size_t _currentIndex = 0;
};

}  // namespace Game
