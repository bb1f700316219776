#pragma once
// InputManager: the one scene service that turns the finger notifications of
// platform::InputSystem into the three touch events the steering controllers listen to.
// It passes on only single-finger gestures of finger slot 0 on the play area:
//   - nothing while DisableInput is set;
//   - nothing while more than one finger is down (also the ups and moves of finger 0);
//   - nothing for any finger but slot 0;
//   - nothing while finger 0 is over UI (so a touch that ends over UI raises no end);
//   - moves and ends only once an accepted start has ever happened (the flag is never
//     cleared again).
// A finger held still keeps raising OnPerformingTouch with the arguments of its last moving
// sample, time stamp included. Times are scaled game time (platform::Time::time()).
// The sender of every event is the manager itself.
//
// Found through TavloCore::Singleton::Get<InputManager>(), which runs Initialize() once; a
// second Initialize() does nothing. Disabling the component unsubscribes from the input
// system; enabling it again after initialization subscribes again.
// The input system processes its queue itself at the start of every frame, so the events
// are raised before any component's Update of that frame.

#include <glm/glm.hpp>

#include "input/touch_event_args.h"
#include "platform/events/event.h"
#include "platform/input/touch.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

using TouchEvent = platform::Event<platform::Object*, const TouchEventArgs&>;

class InputManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override;
    // Subscribes to the current input system's finger notifications (once; warns when the
    // runtime has no input system).
    void InitializeAndSubscribeEnhancedTouchEvents();
    void DisableEnhancedTouch();

    bool DisableInput() const { return _disableInput; }
    void SetDisableInput(bool disable) { _disableInput = disable; }
    void ListenInputStatus(bool status) { _disableInput = status; }

    // Arguments of the last event raised.
    const TouchEventArgs& GetTouchEventArgs() const { return _touchEventArgs; }
    void SetTouchEventArgs(const TouchEventArgs& args) { _touchEventArgs = args; }

    // True when the UI hit test of the input system reports UI at `position`.
    bool IsRaycastHittingUIObject(glm::vec2 position) const;

    TouchEvent OnStartTouch;
    TouchEvent OnPerformingTouch;
    TouchEvent OnEndTouch;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const platform::Finger& finger);
    void FingerTouching(const platform::Finger& finger);
    void FingerUp(const platform::Finger& finger);
    // The rejections shared by the three handlers; `needsStartedTouch` adds the started gate.
    bool Rejects(const platform::Finger& finger, bool needsStartedTouch) const;
    TouchEventArgs SampleOf(const platform::Finger& finger) const;

    TouchEventArgs _touchEventArgs;
    bool _touchStarted = false;
    bool _disableInput = false;
    bool _isInitialized = false;
    platform::ScopedSubscription _fingerDown;
    platform::ScopedSubscription _fingerMove;
    platform::ScopedSubscription _fingerUp;
};

}  // namespace Game
