#pragma once
// WindowInputLink: connects a window to the input system. While it lives, every event the
// window polls goes to an SdlTouchFeeder (mouse as finger 0, touch-screen fingers), touches
// are measured in the window's game view (Window::screenView) and the input system's screen
// size follows the view's size (window coordinates).
// Create it after both; destroy it before either.

#include "platform/events/event.h"
#include "platform/input/sdl_touch_feeder.h"

namespace platform {

class InputSystem;
class Window;

class WindowInputLink {
public:
    WindowInputLink(Window& window, InputSystem& input);
    WindowInputLink(const WindowInputLink&) = delete;
    WindowInputLink& operator=(const WindowInputLink&) = delete;

private:
    void FollowView(const Window& window, InputSystem& input);

    SdlTouchFeeder _feeder;
    ScopedSubscription _events;
    ScopedSubscription _resized;
};

}  // namespace platform
