#pragma once
// TouchEventArgs: one touch sample as the steering controllers see it.

#include <glm/glm.hpp>

namespace Game {

class TouchEventArgs {
public:
    TouchEventArgs() = default;
    TouchEventArgs(glm::vec2 position, float time) : _position(position), _time(time) {}

    // Screen position of the finger in pixels, origin bottom-left.
    glm::vec2 Position() const { return _position; }
    // Scaled game time of the sample, seconds since the runtime started.
    float Time() const { return _time; }

private:
    glm::vec2 _position{0.0f};
    float _time = 0.0f;
};

}  // namespace Game
