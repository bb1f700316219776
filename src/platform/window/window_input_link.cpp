#include "platform/window/window_input_link.h"

#include "platform/input/input_system.h"
#include "platform/window/window.h"

namespace platform {

WindowInputLink::WindowInputLink(Window& window, InputSystem& input) : _feeder(input) {
    input.SetScreenSize(glm::vec2(window.size()));
    _events = window.OnSdlEvent.SubscribeScoped([this](const void* event) { _feeder.HandleSdlEvent(event); });
    // A programmatic resize does not always come back as an event; keep the size in step.
    _resized =
        window.OnResized.SubscribeScoped([&input](glm::ivec2 size) { input.SetScreenSize(glm::vec2(size)); });
}

}  // namespace platform
