#pragma once
// Touch samples as the input system reports them: one Finger per finger slot, each with
// the Touch it is currently carrying (or carried last).
// Screen positions are in pixels with the origin at the bottom-left corner of the screen;
// times are unscaled seconds of the runtime clock.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // the finger is down and moved since the previous report
    Stationary,  // the finger is down and did not move since the previous report
    Ended,       // the finger lifted
    Cancelled,   // the platform took the contact away (focus lost, source reset)
};

const char* ToString(TouchPhase phase);

// The source's key of one contact (the mouse, a platform finger id, a script's contact
// number); only used to tell contacts of one source apart.
using TouchId = int64_t;

struct Touch {
    TouchId touchId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    glm::vec2 delta{0.0f};  // pixels moved since the previous report of this finger
    double startTime = 0.0;
    double time = 0.0;  // time of the latest sample
};

struct Finger {
    // Slot number: the first finger down takes 0, the next free lowest number otherwise,
    // as on a phone. A slot is free again once its finger has lifted.
    int index = -1;
    // True from the finger-down report until after the finger-up report.
    bool isActive = false;
    Touch currentTouch;

    glm::vec2 screenPosition() const { return currentTouch.screenPosition; }
};

// One raw contact sample as a source queues it (QueueDown ...): a down, move, up or cancel
// of one contact, or a cancel of every contact (CancelAll; id and position unused).
enum class TouchSampleKind { Down, Move, Up, Cancel, CancelAll };
struct TouchSample {
    TouchSampleKind kind = TouchSampleKind::Down;
    TouchId id = 0;
    glm::vec2 position{0.0f};
};

// The primary pointer (finger slot 0, which is where the mouse lands) read as a mouse:
// for code that polls instead of listening to the finger notifications.
struct PointerState {
    glm::vec2 position{0.0f};  // latest position, kept after release
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace platform
