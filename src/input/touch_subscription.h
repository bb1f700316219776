#pragma once
// TouchSubscription: the subscriptions of one steering controller to the touch events of
// the scene's InputManager. Connect() looks the manager up (Singleton) and subscribes the
// controller's handlers (the performing handler only when asked); Reset() lets go.
// Connecting again while connected does nothing.

#include "input/input_controller.h"
#include "platform/events/event.h"

namespace Game {

class TouchSubscription {
public:
    // Returns whether an InputManager was found (and is now subscribed to).
    bool Connect(IInputController& controller, bool withPerforming = true);
    void Reset();
    bool connected() const { return _start.active(); }

private:
    platform::ScopedSubscription _start;
    platform::ScopedSubscription _performing;
    platform::ScopedSubscription _end;
};

}  // namespace Game
