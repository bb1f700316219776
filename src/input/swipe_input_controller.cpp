/*
 * Detects a swipe from just two samples, the start and the end of a touch. StartTouch records
 * position and time, EndTouch adds its own and runs DetectSwipe, which raises OnSwipeDetected on a
 * match. The path between the samples is not looked at.
 */
#include "input/swipe_input_controller.h"

#include <array>
#include <utility>

namespace Game {

void SwipeInputController::Start() {
    _started = true;
    _touchSubscription.Connect(*this, false);
}

void SwipeInputController::OnEnable() {
    if (_started) _touchSubscription.Connect(*this, false);
}

void SwipeInputController::OnDisable() {
    _touchSubscription.Reset();
}

void SwipeInputController::StartTouch(platform::Object*, const TouchEventArgs& args) {
    if (_disableInput) return;
    _touchStarted = true;
    _startPos = args.Position();
    _startTime = args.Time();
}

void SwipeInputController::EndTouch(platform::Object*, const TouchEventArgs& args) {
    if (_disableInput) return;
    _touchStarted = false;
    _endPos = args.Position();
    _endTime = args.Time();
    DetectSwipe();
}

void SwipeInputController::DetectSwipe() {
    const glm::vec2 movement = _endPos - _startPos;
    // Also keeps a zero-length movement away from normalize, which would divide by zero.
    if (glm::length(movement) < MinimumSwipeDistance || _endTime - _startTime > MaximumTime) return;
    const glm::vec2 direction = glm::normalize(movement);
    static constexpr std::array<std::pair<glm::vec2, SwipeType>, 4> kDirections{{
        {{0.0f, 1.0f}, SwipeType::Up},
        {{1.0f, 0.0f}, SwipeType::Right},
        {{-1.0f, 0.0f}, SwipeType::Left},
        {{0.0f, -1.0f}, SwipeType::Down},
    }};
    bool matched = false;
    for (const auto& [axis, type] : kDirections) {
        // A dot product above 0.9 means within about 25 degrees of the axis. A movement of (30,
        // 30) gives 0.707 for up and right, so nothing matches, no event is raised and the
        // previous swipe value stays.
        if (glm::dot(direction, axis) > DirectionThreshold) {
            _swipe = type;
            matched = true;
        }
    }
    if (matched) OnSwipeDetected.Raise(_swipe);
}

}  // namespace Game
