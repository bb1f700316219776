#pragma once
// Scaler: pulses a transform's local scale along three looping curves, one per axis.
// Each frame (updateType Normal) or physics step (Fixed) the target's local scale becomes
// (curveX, curveY, curveZ) evaluated at their own timers; then each timer advances by the
// step and restarts at 0 once it passes the time of its curve's last key. Curves of
// different lengths therefore loop independently. A curve without keys evaluates to 0 and
// loops with length 0 (an authoring error that flattens that axis; it is reported once).
// The target is this object's transform unless targetTransform is set.
//
// The studio library offers the same component as TavloCore::Scaler; it is this class.

#include "input/swerve_update_type.h"
#include "platform/curve/float_curve.h"
#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class Scaler : public platform::Component {
public:
    // Authored.
    TransformRef targetTransform;
    platform::FloatCurve curveX;
    platform::FloatCurve curveY;
    platform::FloatCurve curveZ;
    SwerveUpdateType updateType = SwerveUpdateType::Normal;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Advance(float seconds);

    float _timers[3] = {0.0f, 0.0f, 0.0f};
    float _timeLimits[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace Game

namespace TavloCore {
using Scaler = Game::Scaler;
}  // namespace TavloCore
