#pragma once
// TouchSource: something that produces raw contacts for the input system and must be
// asked once a frame (scripts, bots, replays). Event-driven sources such as the window's
// event feeder queue into the input system directly and need not be a TouchSource.

namespace platform {

class InputSystem;

class TouchSource {
public:
    virtual ~TouchSource() = default;
    // Called at the start of each frame, before the queued contacts are processed; queues
    // this frame's contacts with InputSystem::QueueDown/QueueMove/QueueUp/QueueCancel.
    virtual void Pump(InputSystem& input) = 0;
};

}  // namespace platform
