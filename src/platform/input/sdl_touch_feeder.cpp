/*
 * Translates one SDL event at a time into contact samples queued on the input system, using the
 * screen size held there to convert positions. Mouse events share one held flag, which pairs each
 * queued mouse down with a single end and ignores motion without a press. Finger events need no
 * such state, since their SDL id travels with them. Window events update the screen size or cancel
 * all contacts.
 */
#include "platform/input/sdl_touch_feeder.h"

#include <SDL.h>

#include "platform/input/input_system.h"

namespace platform {

namespace {
// On a 720-high screen, a mouse y of 100 becomes 620.
glm::vec2 MouseToScreen(int x, int y, glm::vec2 screenSize) {
    return {static_cast<float>(x), screenSize.y - static_cast<float>(y)};
}
// SDL gives 0..1 from the top-left: (0.25, 0.25) on 1280 x 720 becomes (320, 540).
glm::vec2 FingerToScreen(float normalizedX, float normalizedY, glm::vec2 screenSize) {
    return {normalizedX * screenSize.x, (1.0f - normalizedY) * screenSize.y};
}
}  // namespace

bool SdlTouchFeeder::HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    const glm::vec2 screen = _input.screenSize();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // A second press while already held queues nothing, but still counts as used.
            if (!_mouseDown)
                _input.QueueDown(kMouseTouchId, MouseToScreen(event.button.x, event.button.y, screen));
            _mouseDown = true;
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return false;
            _input.QueueMove(kMouseTouchId, MouseToScreen(event.motion.x, event.motion.y, screen));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // After a focus loss the flag is already clear, so the late button release queues no
            // second end for the cancelled contact.
            if (_mouseDown)
                _input.QueueUp(kMouseTouchId, MouseToScreen(event.button.x, event.button.y, screen));
            _mouseDown = false;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
            const glm::vec2 position = FingerToScreen(finger.x, finger.y, screen);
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
                _input.SetScreenSize(
                    {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _input.QueueCancelAll();
                // Cleared along with the cancel; otherwise later motion would go on moving a
                // contact that has ended.
                _mouseDown = false;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform
