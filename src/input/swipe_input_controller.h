#pragma once
// SwipeInputController: classifies a quick flick into one of four directions. A touch is a
// swipe when it ends at least MinimumSwipeDistance pixels from where it started and within
// MaximumTime seconds (game time of the samples). Its direction is compared with up, right,
// left and down in that order; every direction within DirectionThreshold (dot product of
// unit vectors) sets Swipe, so a later match wins. A classified swipe is also announced
// through OnSwipeDetected. Samples while DisableInput is set are ignored.
// Listens to the start and end events of InputManager only; never raises OnFirstTouch.

#include <cstdint>

#include <glm/glm.hpp>

#include "input/input_controller.h"
#include "input/touch_subscription.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace Game {

enum class SwipeType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

class SwipeInputController : public platform::Component, public IInputController {
public:
    static constexpr float MinimumSwipeDistance = 0.2f;  // pixels
    static constexpr float MaximumTime = 0.1f;           // seconds
    static constexpr float DirectionThreshold = 0.9f;

    SwipeType Swipe() const { return _swipe; }
    void SetSwipe(SwipeType swipe) { _swipe = swipe; }

    platform::Event<SwipeType> OnSwipeDetected;

    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool disable) override { _disableInput = disable; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool started) override { _touchStarted = started; }
    void StartTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void PerformingTouch(platform::Object* sender, const TouchEventArgs& args) override {}
    void EndTouch(platform::Object* sender, const TouchEventArgs& args) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DetectSwipe();

    glm::vec2 _startPos{0.0f};
    glm::vec2 _endPos{0.0f};
    float _startTime = 0.0f;
    float _endTime = 0.0f;
    SwipeType _swipe = SwipeType::Left;
    TouchSubscription _touchSubscription;
    bool _disableInput = false;
    bool _touchStarted = false;
    bool _started = false;
};

}  // namespace Game
