/*
 * Filters raw finger notifications and re-raises the accepted ones as start, performing and end
 * events. The three handlers share one path: Rejects decides, SampleOf stamps position and game
 * time, the sample is stored, and then the event is raised. Subscriptions exist only after
 * Initialize() and while the component has not been disabled since.
 */
#include "input/input_manager.h"

#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/time/time.h"

namespace Game {

void InputManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    InitializeAndSubscribeEnhancedTouchEvents();
}

void InputManager::InitializeAndSubscribeEnhancedTouchEvents() {
    // The three subscriptions are made and dropped together, so the first one stands for all.
    // Without this test, Initialize() followed by OnEnable() would subscribe twice and raise each
    // event twice.
    if (_fingerDown.active()) return;
    platform::InputSystem* input = platform::InputSystem::Current();
    if (!input) {
        platform::log::Warning(
            "InputManager: the runtime has no input system; no touch events will be raised");
        return;
    }
    _fingerDown = input->OnFingerDown.SubscribeScoped([this](const platform::Finger& f) { FingerDown(f); });
    _fingerMove =
        input->OnFingerMove.SubscribeScoped([this](const platform::Finger& f) { FingerTouching(f); });
    _fingerUp = input->OnFingerUp.SubscribeScoped([this](const platform::Finger& f) { FingerUp(f); });
}

void InputManager::DisableEnhancedTouch() {
    _fingerDown.Reset();
    _fingerMove.Reset();
    _fingerUp.Reset();
}

void InputManager::OnEnable() {
    // Enabling before Initialize() does nothing here; Initialize() then makes the subscriptions
    // itself.
    if (_isInitialized) InitializeAndSubscribeEnhancedTouchEvents();
}

void InputManager::OnDisable() {
    DisableEnhancedTouch();
}

bool InputManager::IsRaycastHittingUIObject(glm::vec2 position) const {
    const platform::InputSystem* input = platform::InputSystem::Current();
    return input && input->IsOverUi(position);
}

bool InputManager::Rejects(const platform::Finger& finger, bool needsStartedTouch) const {
    if (_disableInput) return true;
    const platform::InputSystem* input = platform::InputSystem::Current();
    if (!input || input->activeFingers().size() > 1 || finger.index != 0) return true;
    if (needsStartedTouch && !_touchStarted) return true;
    // The hit test uses the position the input system holds for slot 0, not the one in the passed
    // finger. When slot 0 is not found, the UI test is skipped and the sample is accepted.
    const platform::Finger* first = input->FindFinger(0);
    return first && IsRaycastHittingUIObject(first->screenPosition());
}

TouchEventArgs InputManager::SampleOf(const platform::Finger& finger) const {
    return TouchEventArgs(finger.screenPosition(), static_cast<float>(platform::Time::time()));
}

void InputManager::FingerDown(const platform::Finger& finger) {
    if (Rejects(finger, false)) return;
    _touchStarted = true;
    // Stored before raising, so a listener that calls GetTouchEventArgs() during the event sees
    // the same sample it was passed.
    _touchEventArgs = SampleOf(finger);
    OnStartTouch.Raise(this, _touchEventArgs);
}

void InputManager::FingerTouching(const platform::Finger& finger) {
    if (Rejects(finger, true)) return;
    if (finger.currentTouch.phase != platform::TouchPhase::Stationary) _touchEventArgs = SampleOf(finger);
    OnPerformingTouch.Raise(this, _touchEventArgs);
}

void InputManager::FingerUp(const platform::Finger& finger) {
    if (Rejects(finger, true)) return;
    _touchEventArgs = SampleOf(finger);
    OnEndTouch.Raise(this, _touchEventArgs);
}

}  // namespace Game
