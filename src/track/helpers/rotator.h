#pragma once
// Rotator: spins a transform about an axis of its own (local space) at rotateAngle degrees
// per second: each frame by the frame time, or, with fixedUpdate, each physics step by the
// step instead. The target is this object's transform unless targetTransform is set.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class Rotator : public platform::Component {
public:
    // Authored.
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    TransformRef targetTransform;
    float rotateAngle = 120.0f;  // degrees per second
    bool fixedUpdate = false;

    // Spins the other way from now on.
    void ReverseAxis() { axis = -axis; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Spin(float seconds);
};

}  // namespace Game
