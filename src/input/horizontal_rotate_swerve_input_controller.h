#pragma once
// HorizontalRotateSwerveInputController: turns a transform left and right about the world
// vertical axis, between leftYAngle and rightYAngle (degrees, signed: left of straight
// ahead is negative), following horizontal drags.
//
// Each moving sample is compared with the previous sample of the same touch: samples
// shorter than minSwerveDistance pixels, samples while DisableInput is set and samples
// while CanRotate is off turn nothing but still become the previous sample (so nothing
// catches up later). The first sample that passes sets TouchStarted and only becomes the
// reference. Each later one turns the yaw towards the limit on the side of the drag by at
// most distance x fixed step x swerveSpeed degrees, clamped to the limit; pitch and roll
// are kept. A touch's end (and, for safety, its start) forgets the previous sample.
// Never raises OnFirstTouch. Subscribes to InputManager at Start, lets go when disabled.

#include <optional>

#include "input/input_controller.h"
#include "input/touch_subscription.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class HorizontalRotateSwerveInputController : public platform::Component, public IInputController {
public:
    // Authored values.
    float swerveSpeed = 0.0f;        // degrees per pixel per second of fixed step
    float minDistanceToMove = 0.0f;  // not read by the rotation
    float minSwerveDistance = 0.0f;  // pixels
    float leftYAngle = 0.0f;         // degrees
    float rightYAngle = 0.0f;        // degrees
    float cameraIdleTime = 0.0f;     // seconds; kept for the templates, not read by the rotation

    // The turned transform; this component's own transform when none is set.
    void SetTargetTransform(platform::Transform* target);
    platform::Transform* TargetTransform() const;

    bool CanRotate() const { return _canRotate; }
    void SetCanRotate(bool canRotate) { _canRotate = canRotate; }

    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool disable) override { _disableInput = disable; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool started) override { _touchStarted = started; }
    void StartTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void PerformingTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void EndTouch(platform::Object* sender, const TouchEventArgs& args) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::GameObject> _target;
    std::optional<TouchEventArgs> _touchEventArgs;  // the previous sample of this touch
    TouchSubscription _touchSubscription;
    bool _disableInput = false;
    bool _touchStarted = false;
    bool _canRotate = false;
    bool _started = false;
};

}  // namespace Game
