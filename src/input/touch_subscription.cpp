/*
 * Connects a controller's touch handlers to the InputManager events and holds the subscriptions
 * until Reset(). Connect() reports false when no manager is found, leaving the caller to choose
 * another input path.
 */
#include "input/touch_subscription.h"

#include "input/input_manager.h"
#include "shell/locator/singleton.h"

namespace Game {

bool TouchSubscription::Connect(IInputController& controller, bool withPerforming) {
    if (connected()) return true;
    InputManager* manager = TavloCore::Singleton::Get<InputManager>();
    if (!manager) return false;
    // The handlers capture this bare pointer, so the controller must outlive the subscriptions or
    // call Reset() first; the swipe controller does so in OnDisable.
    IInputController* target = &controller;
    _start = manager->OnStartTouch.SubscribeScoped(
        [target](platform::Object* sender, const TouchEventArgs& args) { target->StartTouch(sender, args); });
    if (withPerforming) {
        _performing = manager->OnPerformingTouch.SubscribeScoped(
            [target](platform::Object* sender, const TouchEventArgs& args) {
                target->PerformingTouch(sender, args);
            });
    }
    _end = manager->OnEndTouch.SubscribeScoped(
        [target](platform::Object* sender, const TouchEventArgs& args) { target->EndTouch(sender, args); });
    return true;
}

void TouchSubscription::Reset() {
    _start.Reset();
    _performing.Reset();
    _end.Reset();
}

}  // namespace Game
