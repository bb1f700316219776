/*
 * Turns drag samples into a bounded yaw on the target transform. Touch events arrive through the
 * subscription, which is made only once Start has run and is dropped on disable. PerformingTouch
 * does the work: it measures a sample against the stored one, picks a limit by the sign of the x
 * change and steps the rotation towards it. The stored sample and the started flag carry over
 * between calls, and EndTouch clears both.
 */
#include "input/horizontal_rotate_swerve_input_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Game {

namespace {

// `from` turned towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from making acos return NaN. A dot of 0.5 means 2 x 60 = 120 degrees.
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angleDegrees = glm::degrees(2.0f * std::acos(cosHalf));
    if (angleDegrees <= maxDegrees || angleDegrees <= 0.0f) return to;
    // Rotations 90 degrees apart with a limit of 9 give a share of 0.1; a negative limit stays at
    // `from`.
    return glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angleDegrees);
}

glm::quat FromEulerDegrees(float pitch, float yaw, float roll) {
    return glm::quat(glm::radians(glm::vec3(pitch, yaw, roll)));
}

}  // namespace

void HorizontalRotateSwerveInputController::SetTargetTransform(platform::Transform* target) {
    _target.Reset(target ? &target->gameObject() : nullptr);
}

platform::Transform* HorizontalRotateSwerveInputController::TargetTransform() const {
    platform::GameObject* target = _target.get();
    return target ? &target->transform() : &transform();
}

void HorizontalRotateSwerveInputController::Start() {
    _started = true;
    _touchSubscription.Connect(*this);
}

void HorizontalRotateSwerveInputController::OnEnable() {
    if (_started) _touchSubscription.Connect(*this);
}

void HorizontalRotateSwerveInputController::OnDisable() {
    _touchSubscription.Reset();
}

void HorizontalRotateSwerveInputController::StartTouch(platform::Object*, const TouchEventArgs&) {
    _touchEventArgs.reset();
}

void HorizontalRotateSwerveInputController::PerformingTouch(platform::Object*, const TouchEventArgs& args) {
    if (!_touchEventArgs) {
        _touchEventArgs = args;
        return;
    }
    // Length over both axes: 3 pixels across and 4 down count as 5, while x alone picks the side.
    const float distance = glm::distance(args.Position(), _touchEventArgs->Position());
    if (distance < minSwerveDistance || _disableInput || !_canRotate) {
        _touchEventArgs = args;
        return;
    }
    // The reference now equals this sample, so both side tests below fail and nothing turns.
    if (!_touchStarted) {
        _touchStarted = true;
        _touchEventArgs = args;
    }
    const float referenceX = _touchEventArgs->Position().x;
    // 20 pixels x 0.02 s x a swerveSpeed of 10 allows 4 degrees.
    const float maxDegrees = distance * platform::Time::fixedDeltaTime() * swerveSpeed;
    platform::Transform* target = TargetTransform();
    const glm::vec3 euler = target->eulerAngles();  // read once: both tests use the yaw before this sample

    if (euler.y <= rightYAngle && args.Position().x > referenceX) {
        target->SetRotation(
            RotateTowards(target->rotation(), FromEulerDegrees(euler.x, rightYAngle, euler.z), maxDegrees));
        const glm::vec3 turned = target->eulerAngles();
        if (turned.y > rightYAngle) target->SetRotation(FromEulerDegrees(turned.x, rightYAngle, turned.z));
    }
    if (euler.y >= leftYAngle && args.Position().x < referenceX) {
        target->SetRotation(
            RotateTowards(target->rotation(), FromEulerDegrees(euler.x, leftYAngle, euler.z), maxDegrees));
        const glm::vec3 turned = target->eulerAngles();
        if (turned.y < leftYAngle) target->SetRotation(FromEulerDegrees(turned.x, leftYAngle, turned.z));
    }
    _touchEventArgs = args;
}

void HorizontalRotateSwerveInputController::EndTouch(platform::Object*, const TouchEventArgs&) {
    _touchStarted = false;
    _touchEventArgs.reset();
}

}  // namespace Game
