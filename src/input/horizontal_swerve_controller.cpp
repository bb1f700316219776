/*
 * Converts drag samples into side steps of the spline follower's motion offset, with an optional
 * yaw tilt. StartTouch stores the reference sample, PerformingTouch measures against it and writes
 * the clamped offset, and EndTouch only levels the tilt. Tilt changes go through TweenYawOffset,
 * which keeps a single tween handle, so a later request replaces an earlier one, even within the
 * same sample.
 */
#include "input/horizontal_swerve_controller.h"

#include "platform/time/time.h"
#include "platform/tween/tween_system.h"

namespace Game {

namespace {
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance) {
    const glm::vec2 towards = target - current;
    const float length = glm::length(towards);
    // The zero test keeps the division below from running on a zero vector when maxDistance is
    // negative.
    if (length <= maxDistance || length == 0.0f) return target;
    return current + towards / length * maxDistance;
}
}  // namespace

void HorizontalSwerveController::Awake() {
    _follower.Reset(GetComponent<platform::SplineFollower>());
}

void HorizontalSwerveController::Start() {
    if (!_follower) _follower.Reset(GetComponent<platform::SplineFollower>());
    _started = true;
    _touchSubscription.Connect(*this);
}

void HorizontalSwerveController::OnEnable() {
    if (_started) _touchSubscription.Connect(*this);
}

void HorizontalSwerveController::OnDisable() {
    _touchSubscription.Reset();
    // Stops the tilt from writing to the follower while this component is disabled.
    _rotateTween.Kill();
}

void HorizontalSwerveController::StartTouch(platform::Object*, const TouchEventArgs& args) {
    if (_disableInput) return;
    _touchStarted = true;
    _touchEventArgs = args;
    if (_rotateTween.IsActive()) _rotateTween.Kill();
}

void HorizontalSwerveController::PerformingTouch(platform::Object*, const TouchEventArgs& args) {
    if (_disableInput) return;
    platform::SplineFollower* follower = Follower();
    if (!follower) return;
    if (!_touchEventArgs) {
        _touchEventArgs = args;
        return;
    }
    const glm::vec2 previousTouch = _touchEventArgs->Position();
    const float distance = glm::distance(args.Position(), previousTouch);
    // The reference stays put here, so a slow drag adds up: with a minimum of 5 pixels, two moves
    // of 3 the same way pass on the second.
    if (distance < minSwerveDistance) {
        if (rotateObject) TweenYawOffset(0.0f);
        return;
    }

    const glm::vec2 startOffset = follower->motionOffset();
    const float maxStep = platform::Time::fixedDeltaTime() * swerveSpeed;
    // 20 pixels x 0.3 x a minDistanceToMove of 0.5 asks for 3 units; with a 0.02 s step and a
    // swerveSpeed of 10 only 0.2 of it is moved.
    const float side = distance * kDragToOffset * minDistanceToMove;
    // An offset exactly on the bound still enters; it is clamped back and the tilt just requested
    // is replaced by a level one.
    if (startOffset.x <= xBound && args.Position().x > previousTouch.x) {
        glm::vec2 offset = MoveTowards(startOffset, {startOffset.x + side, startOffset.y}, maxStep);
        if (rotateObject) TweenYawOffset(kTiltDegrees);
        if (offset.x > xBound) {
            offset.x = xBound;
            if (rotateObject) TweenYawOffset(0.0f);
        }
        follower->SetMotionOffset(offset);
    }
    if (startOffset.x >= -xBound && args.Position().x < previousTouch.x) {
        const glm::vec2 current = follower->motionOffset();
        glm::vec2 offset = MoveTowards(current, {current.x - side, current.y}, maxStep);
        if (rotateObject) TweenYawOffset(-kTiltDegrees);
        if (offset.x < -xBound) {
            offset.x = -xBound;
            if (rotateObject) TweenYawOffset(0.0f);
        }
        follower->SetMotionOffset(offset);
    }
    // Also catches slow settings: a swerveSpeed of 0.9 at a 0.02 s step moves at most 0.018 units,
    // so the tilt is sent back.
    if (rotateObject && glm::distance(startOffset, follower->motionOffset()) < kMinimumMovedOffset) {
        TweenYawOffset(0.0f);
    }
    _touchEventArgs = args;
}

void HorizontalSwerveController::EndTouch(platform::Object*, const TouchEventArgs&) {
    if (rotateObject) TweenYawOffset(0.0f);
}

void HorizontalSwerveController::TweenYawOffset(float degrees) {
    _rotateTween.Kill();
    platform::SplineFollower* follower = Follower();
    if (!follower) return;
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) {
        follower->SetYawOffsetDegrees(degrees);
        return;
    }
    // The lambdas hold a bare follower pointer, so the tween must not outlive it; LinkTo ties it
    // to the follower.
    _rotateTween = tweens
                       ->To<float>([follower] { return follower->yawOffsetDegrees(); },
                                   [follower](float value) { follower->SetYawOffsetDegrees(value); }, degrees,
                                   kTiltSeconds)
                       .LinkTo(*follower);
}

}  // namespace Game
