#pragma once
// HorizontalSwerveController: steers by writing the side offset of the spline follower on
// the same object, for templates that move the ball with the follower's offset instead of
// a moved child transform.
//
// Each moving sample at least minSwerveDistance pixels from the previous accepted sample
// pulls the side offset towards offset + distance x 0.3 x minDistanceToMove (mirrored for a
// drag left), by at most fixed step x swerveSpeed units, and keeps it within +-xBound.
// Shorter samples move nothing and are not consumed. With rotateObject the follower's yaw
// offset eases (0.3 s, TweenSystem) to +30 / -30 degrees while moving right / left and back
// to 0 when the drag holds, hits a bound or ends. Input disabled: samples are ignored.
// Never raises OnFirstTouch; TouchStarted is set by a touch's start and stays set.
// Subscribes to InputManager at Start, lets go when disabled (or destroyed).

#include <optional>

#include "input/input_controller.h"
#include "input/touch_subscription.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tween.h"

namespace Game {

class HorizontalSwerveController : public platform::Component, public IInputController {
public:
    static constexpr float kTiltDegrees = 30.0f;
    static constexpr float kTiltSeconds = 0.3f;
    static constexpr float kDragToOffset = 0.3f;
    static constexpr float kMinimumMovedOffset = 0.02f;  // world units; a smaller move tilts back

    // Authored values.
    float swerveSpeed = 0.0f;        // world units per second of fixed step, the most a sample moves
    float minDistanceToMove = 0.0f;  // scales the pixel distance into a side offset
    float minSwerveDistance = 0.0f;  // pixels
    float xBound = 0.0f;             // world units
    bool rotateObject = false;
    float rotateAngle = 0.0f;  // kept for the templates; the tilt uses kTiltDegrees

    // The follower on this object, looked up when the component is created (and again at
    // Start if it was added later); null when it has none.
    platform::SplineFollower* Follower() const { return _follower.get(); }

    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool disable) override { _disableInput = disable; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool started) override { _touchStarted = started; }
    void StartTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void PerformingTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void EndTouch(platform::Object* sender, const TouchEventArgs& args) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenYawOffset(float degrees);

    platform::Ref<platform::SplineFollower> _follower;
    std::optional<TouchEventArgs> _touchEventArgs;  // the previous accepted sample
    platform::Tween _rotateTween;
    TouchSubscription _touchSubscription;
    bool _disableInput = false;
    bool _touchStarted = false;
    bool _started = false;
};

}  // namespace Game
