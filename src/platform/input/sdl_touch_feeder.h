#pragma once
// SdlTouchFeeder: turns the window's SDL events into InputSystem samples. The host loop
// hands every polled event to HandleSdlEvent; the header stays free of SDL, so the event
// is passed as a pointer to an SDL_Event.
//
//   - The left mouse button is one contact (kMouseTouchId): pressed = down, motion while
//     held = move, released = up. It lands in finger slot 0 when no real finger is down.
//   - Touch-screen fingers are contacts keyed by their SDL finger id; their positions,
//     normalised by SDL, are scaled to the input system's screen size.
//   - SDL can echo each kind as the other (mouse events made from touches, touch events
//     made from the mouse); echoes are dropped, so every physical contact counts once.
//   - Mouse y (top-down window coordinates) is flipped to the bottom-left origin.
//   - Without a screen view, the screen is the whole window and a window size change sets
//     the screen size. With one (SetScreenView, screen_view.h), positions are taken into
//     the view's coordinates (clamped into it) and its owner sets the screen size.
//   - Losing focus cancels every contact.
// Screen "pixels" are SDL window coordinates, the unit mouse events come in.

#include <cstdint>
#include <optional>

#include "platform/input/screen_view.h"
#include "platform/input/touch.h"

namespace platform {

class InputSystem;

class SdlTouchFeeder {
public:
    static constexpr TouchId kMouseTouchId = INT64_MIN;  // never an SDL finger id in practice

    explicit SdlTouchFeeder(InputSystem& input) : _input(input) {}

    // Returns true when the event was an input or window event this feeder used.
    bool HandleSdlEvent(const void* sdlEvent);

    // The game's view inside the window, set again whenever the window's size changes.
    void SetScreenView(const ScreenView& view) { _view = view; }

private:
    // A bottom-left window point in screen coordinates.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;
    glm::vec2 WindowSize() const;

    InputSystem& _input;
    std::optional<ScreenView> _view;
    bool _mouseDown = false;
};

}  // namespace platform
