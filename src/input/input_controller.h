#pragma once
// IInputController: the contract of every steering controller. A controller subscribes its
// three handlers to the touch events of InputManager (or is fed directly by an AI), and
// raises OnFirstTouch when the first touch of a level should start the ball (controllers
// that never start the ball never raise it).
// Find a ball's controller with gameObject().GetComponent<IInputController>().

#include "input/touch_event_args.h"
#include "platform/core/object.h"
#include "platform/events/event.h"

namespace Game {

class IInputController {
public:
    virtual ~IInputController() = default;

    // Raised by the controller itself (by convention nobody else raises it).
    platform::Event<> OnFirstTouch;

    virtual bool DisableInput() const = 0;
    virtual void SetDisableInput(bool disable) = 0;
    // A plain flag of the contract; each controller documents when it sets it.
    virtual bool TouchStarted() const = 0;
    virtual void SetTouchStarted(bool started) = 0;

    virtual void StartTouch(platform::Object* sender, const TouchEventArgs& args) = 0;
    virtual void PerformingTouch(platform::Object* sender, const TouchEventArgs& args) = 0;
    virtual void EndTouch(platform::Object* sender, const TouchEventArgs& args) = 0;
};

}  // namespace Game
