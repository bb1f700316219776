/*
 * Spins a transform through one shared step, Spin, which the two update methods feed so that only
 * one of them acts for a given fixedUpdate.
 */
#include "track/helpers/rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/time/time.h"

namespace Game {

void Rotator::Awake() {
    if (!targetTransform) targetTransform = &transform();
}

void Rotator::Update() {
    if (!fixedUpdate) Spin(platform::Time::deltaTime());
}

void Rotator::FixedUpdate() {
    if (fixedUpdate) Spin(platform::Time::fixedDeltaTime());
}

void Rotator::Spin(float seconds) {
    platform::Transform* target = targetTransform.get();
    // A zero axis cannot be normalised, so it means no spin.
    if (!target || glm::length(axis) == 0.0f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(rotateAngle * seconds), glm::normalize(axis));
    // Multiplying on the right applies the turn in the target's own space.
    target->SetLocalRotation(target->localRotation() * turn);
}

}  // namespace Game
