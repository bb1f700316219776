/*
 * Drives a local scale from three curves, each with its own clock. Awake stores the loop lengths,
 * which Advance then relies on, and updateType decides which of the two update methods calls
 * Advance.
 */
#include "track/helpers/scaler.h"

#include <string>

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace Game {

namespace {

float LastKeyTime(const platform::FloatCurve& curve) {
    return curve.KeyCount() == 0 ? 0.0f : curve.Key(curve.KeyCount() - 1).time;
}

}  // namespace

void Scaler::Awake() {
    if (!targetTransform) targetTransform = &transform();
    const platform::FloatCurve* curves[3] = {&curveX, &curveY, &curveZ};
    for (int axis = 0; axis < 3; ++axis) {
        // The limit is read once here, so keys added to a curve later do not lengthen its loop.
        _timeLimits[axis] = LastKeyTime(*curves[axis]);
        if (curves[axis]->KeyCount() == 0) {
            platform::log::Warning("Scaler on '" + gameObject().name() + "': curve " +
                                   std::string(1, "xyz"[axis]) + " has no keys; that axis stays at 0");
        }
    }
}

void Scaler::Update() {
    if (updateType == SwerveUpdateType::Normal) Advance(platform::Time::deltaTime());
}

void Scaler::FixedUpdate() {
    if (updateType == SwerveUpdateType::Fixed) Advance(platform::Time::fixedDeltaTime());
}

void Scaler::Advance(float seconds) {
    platform::Transform* target = targetTransform.get();
    if (!target) return;
    // The scale is set before the timers move, so the first step shows each curve at time 0.
    target->SetLocalScale(
        {curveX.Evaluate(_timers[0]), curveY.Evaluate(_timers[1]), curveZ.Evaluate(_timers[2])});
    for (int axis = 0; axis < 3; ++axis) {
        _timers[axis] += seconds;
        // The overshoot is dropped: with a limit of 1, a timer going from 0.9 to 1.1 restarts at
        // 0, not 0.1. A timer exactly at the limit is kept, so the last key can still be shown.
        if (_timers[axis] > _timeLimits[axis]) _timers[axis] = 0.0f;
    }
}

}  // namespace Game
