#include "platform/window/window_input_link.h"

#include "platform/input/input_system.h"
#include "platform/window/window.h"

namespace platform {

WindowInputLink::WindowInputLink(Window& window, InputSystem& input) : _feeder(input) {
    FollowView(window, input);
    _events = window.OnSdlEvent.SubscribeScoped([this](const void* event) { _feeder.HandleSdlEvent(event); });
    // A programmatic resize does not always come back as an event; keep the size in step.
    _resized = window.OnResized.SubscribeScoped([this, &window, &input](glm::ivec2) { FollowView(window, input); });
}

void WindowInputLink::FollowView(const Window& window, InputSystem& input) {
    const ScreenView view = window.screenView();
    _feeder.SetScreenView(view);
    input.SetScreenSize(view.size);
}

}  // namespace platform
