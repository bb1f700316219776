/*
 * Builds a touch script as a queue of frames and replays one frame per pump. Builder calls append
 * frames and return the object for chaining. Meanwhile a map holds where each pressed contact
 * stands at the end of the script written so far, not during playback, so a wrong sequence throws
 * while the script is being built.
 */
#include "platform/input/scripted_touch_source.h"

#include <stdexcept>
#include <string>

#include "platform/input/input_system.h"

namespace platform {

glm::vec2 ScriptedTouchSource::LastPosition(TouchId id, const char* what) const {
    auto found = _scriptedDown.find(id);
    if (found == _scriptedDown.end()) {
        throw std::logic_error(std::string("ScriptedTouchSource::") + what + ": contact " +
                               std::to_string(id) + " is not pressed at that point of the script");
    }
    return found->second;
}

void ScriptedTouchSource::AddFrame(Step step) {
    // Each step added here gets a frame of its own, so a press and the release after it are pumped
    // separately.
    _frames.push_back(Frame{step});
}

ScriptedTouchSource& ScriptedTouchSource::Press(glm::vec2 screenPosition, TouchId id) {
    if (_scriptedDown.count(id) != 0) {
        throw std::logic_error("ScriptedTouchSource::Press: contact " + std::to_string(id) +
                               " is already pressed");
    }
    _scriptedDown[id] = screenPosition;
    AddFrame({Kind::Down, id, screenPosition});
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::MoveTo(glm::vec2 screenPosition, int frames, TouchId id) {
    // Zero frames would add no step and yet record the contact as moved.
    if (frames < 1) throw std::logic_error("ScriptedTouchSource::MoveTo: frames must be at least 1");
    const glm::vec2 from = LastPosition(id, "MoveTo");
    for (int i = 1; i <= frames; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(frames);
        // The last step uses the target itself, free of rounding; going from x = 0 to 100 in 4
        // frames gives 25, 50, 75 and 100.
        AddFrame({Kind::Move, id, i == frames ? screenPosition : from + (screenPosition - from) * fraction});
    }
    _scriptedDown[id] = screenPosition;
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::Hold(int frames) {
    if (frames < 0) throw std::logic_error("ScriptedTouchSource::Hold: frames must not be negative");
    // An empty frame queues nothing, so contacts that are down stay where they are for that pump.
    for (int i = 0; i < frames; ++i) _frames.emplace_back();
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::Release(TouchId id) {
    // Looked up before the erase, which discards the position; an unpressed contact throws here
    // with the script unchanged.
    const glm::vec2 at = LastPosition(id, "Release");
    _scriptedDown.erase(id);
    AddFrame({Kind::Up, id, at});
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::Cancel(TouchId id) {
    const glm::vec2 at = LastPosition(id, "Cancel");
    _scriptedDown.erase(id);
    AddFrame({Kind::Cancel, id, at});
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::Drag(glm::vec2 from, glm::vec2 to, int frames, TouchId id) {
    // Takes frames + 2 pumps to replay: with 3 frames, one press, three moves and one release.
    return Press(from, id).MoveTo(to, frames, id).Release(id);
}

ScriptedTouchSource& ScriptedTouchSource::Tap(glm::vec2 screenPosition, TouchId id) {
    return Press(screenPosition, id).Release(id);
}

void ScriptedTouchSource::Pump(InputSystem& input) {
    if (_frames.empty()) return;
    for (const Step& step : _frames.front()) {
        switch (step.kind) {
            case Kind::Down:
                input.QueueDown(step.id, step.position);
                break;
            case Kind::Move:
                input.QueueMove(step.id, step.position);
                break;
            case Kind::Up:
                input.QueueUp(step.id, step.position);
                break;
            case Kind::Cancel:
                input.QueueCancel(step.id);
                break;
        }
    }
    // Removed only after the loop, which reads the front frame by reference.
    _frames.pop_front();
}

}  // namespace platform
