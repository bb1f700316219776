/*
 * Turns each SDL event into at most one queued sample or one size change. A position is first
 * flipped or scaled into bottom-left window units, then moved into the view if one is set. The
 * mouse flag is shared by the button, motion and focus cases, so mouse moves and lifts are queued
 * only between a press and its release.
 */
#include "platform/input/sdl_touch_feeder.h"

#include <SDL.h>

#include "platform/input/input_system.h"

namespace platform {

namespace {
glm::vec2 MouseToWindow(int x, int y, glm::vec2 windowSize) {
    return {static_cast<float>(x), windowSize.y - static_cast<float>(y)};
}
glm::vec2 FingerToWindow(float normalizedX, float normalizedY, glm::vec2 windowSize) {
    // With a window height of 800, a normalised y of 0.25 becomes 600.
    return {normalizedX * windowSize.x, (1.0f - normalizedY) * windowSize.y};
}
}  // namespace

glm::vec2 SdlTouchFeeder::WindowSize() const {
    // The full window, not the view: FromWindow subtracts the bars itself, so points must still be
    // measured across the whole window.
    return _view ? _view->windowSize : _input.screenSize();
}

glm::vec2 SdlTouchFeeder::ToScreen(glm::vec2 windowPoint) const {
    return _view ? _view->FromWindow(windowPoint) : windowPoint;
}

bool SdlTouchFeeder::HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    const glm::vec2 window = WindowSize();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // A second press while the button is held is consumed but queues nothing, so one hold
            // gives one down.
            if (!_mouseDown)
                _input.QueueDown(kMouseTouchId, ToScreen(MouseToWindow(event.button.x, event.button.y, window)));
            _mouseDown = true;
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return false;
            _input.QueueMove(kMouseTouchId, ToScreen(MouseToWindow(event.motion.x, event.motion.y, window)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // A release that arrives after focus loss finds the flag already cleared and queues no
            // lift for the cancelled contact.
            if (_mouseDown)
                _input.QueueUp(kMouseTouchId, ToScreen(MouseToWindow(event.button.x, event.button.y, window)));
            _mouseDown = false;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
            const glm::vec2 position = ToScreen(FingerToWindow(finger.x, finger.y, window));
            const TouchId id = static_cast<TouchId>(finger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                _input.QueueDown(id, position);
            } else if (event.type == SDL_FINGERMOTION) {
                _input.QueueMove(id, position);
            } else {
                _input.QueueUp(id, position);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (_view) return true;  // the view's owner sets the size
                _input.SetScreenSize(
                    {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _input.QueueCancelAll();
                // Mouse motion is then ignored until the button is pressed again.
                _mouseDown = false;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform
