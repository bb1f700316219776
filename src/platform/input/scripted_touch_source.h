#pragma once
// ScriptedTouchSource: a queue of touch samples, one entry per frame, for tests and bots.
// Its samples go through InputSystem exactly like the window's, so whatever listens to the
// finger notifications cannot tell them apart.
//
//   auto& script = input.AddSource<ScriptedTouchSource>();
//   script.Press({270, 300}).MoveTo({370, 300}, 10).Hold(5).Release();
//   runtime.StepFrames(17);
//
// Every builder call appends frames after those already queued; each runtime frame takes
// the next queued frame (frames queued before a Step are used from that Step on). A frame
// with no sample leaves every contact as it is: a finger that is down stays down and is
// reported as stationary. `id` tells contacts apart when a script uses several fingers;
// the finger slot each contact gets is decided by the input system (first down is 0).
// Scripting mistakes (moving or lifting a contact the script has not pressed, a negative
// frame count) throw std::logic_error from the builder call.

#include <deque>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/touch.h"
#include "platform/input/touch_source.h"

namespace platform {

class ScriptedTouchSource final : public TouchSource {
public:
    // One frame: contact `id` goes down at `screenPosition`.
    ScriptedTouchSource& Press(glm::vec2 screenPosition, TouchId id = 0);
    // `frames` frames (at least 1), one sample each, evenly spaced from the contact's last
    // scripted position and ending exactly at `screenPosition`.
    ScriptedTouchSource& MoveTo(glm::vec2 screenPosition, int frames = 1, TouchId id = 0);
    // `frames` frames with no sample (0 adds nothing).
    ScriptedTouchSource& Hold(int frames);
    // One frame: contact `id` lifts at its last scripted position.
    ScriptedTouchSource& Release(TouchId id = 0);
    // One frame: the platform takes contact `id` away.
    ScriptedTouchSource& Cancel(TouchId id = 0);
    // Press at `from`, MoveTo `to` over `frames` frames, Release: frames + 2 frames.
    ScriptedTouchSource& Drag(glm::vec2 from, glm::vec2 to, int frames, TouchId id = 0);
    // Press, then Release on the next frame.
    ScriptedTouchSource& Tap(glm::vec2 screenPosition, TouchId id = 0);

    size_t pendingFrames() const { return _frames.size(); }
    bool finished() const { return _frames.empty(); }
    // Drops every queued frame; contacts the script holds down stay down (release them).
    void Clear() { _frames.clear(); }

    void Pump(InputSystem& input) override;

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Step {
        Kind kind;
        TouchId id;
        glm::vec2 position;
    };
    using Frame = std::vector<Step>;

    glm::vec2 LastPosition(TouchId id, const char* what) const;
    void AddFrame(Step step);

    std::deque<Frame> _frames;
    std::map<TouchId, glm::vec2> _scriptedDown;  // contacts down at the end of the script
};

}  // namespace platform
