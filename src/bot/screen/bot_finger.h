#pragma once
// BotFinger: the autoplay bot's one finger on the screen.
//
// Presses, moves and lifts become raw touch samples of platform::InputSystem, queued by a
// touch source the input system owns (Attach adds it), so everything that listens to
// fingers (the UI system's buttons, the InputManager and through it the steering) takes
// them exactly as it takes a player's finger.
//
// Timing: each call adds one frame of samples; the input system takes one queued frame at
// the start of every frame, so a call made during frame N reaches the game at the start of
// frame N + 1, and two calls in one frame (Tap) reach it on two frames in a row.
// State (down(), position()) is the state after every queued call.
//
// Lifetime: the queue is shared between this finger and the source, so either may go
// first. A finger destroyed while down queues its lift.

#include <memory>

#include <glm/glm.hpp>

#include "platform/input/touch.h"

namespace platform {
class InputSystem;
class ScriptedTouchSource;
}  // namespace platform

namespace Game {

class BotFinger {
public:
    // The bot's contact key within its source ("Bot").
    static constexpr platform::TouchId kTouchId = 0x426F74;

    BotFinger();
    ~BotFinger();
    BotFinger(const BotFinger&) = delete;
    BotFinger& operator=(const BotFinger&) = delete;

    // Adds the finger's source to `input` (once per input system; a later call for another
    // input system moves the finger there, lifting it first).
    void Attach(platform::InputSystem& input);
    bool attachedTo(const platform::InputSystem* input) const { return input && input == _input; }

    bool down() const { return _down; }
    // Screen position in pixels (origin bottom-left) of the last queued sample.
    glm::vec2 position() const { return _position; }
    // Frames queued and not yet taken by the input system.
    size_t pendingFrames() const;

    // Each does nothing when the finger already is in the asked state (Press while down,
    // MoveTo while up or to the same position, Lift while up).
    void Press(glm::vec2 screenPosition);
    void MoveTo(glm::vec2 screenPosition);
    void Lift();
    // Lifts (when down), then presses at `screenPosition` and lifts there on the next frame.
    void Tap(glm::vec2 screenPosition);

private:
    std::shared_ptr<platform::ScriptedTouchSource> _script;
    const platform::InputSystem* _input = nullptr;
    glm::vec2 _position{0.0f};
    bool _down = false;
};

}  // namespace Game
