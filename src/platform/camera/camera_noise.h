#pragma once
// Camera noise: a wobble of the camera's position along its own axes, for hand-held
// drift (steady noise) and impacts (timed shakes). Amplitude in world units, frequency in
// cycles per second. Each axis sums two sines at unrelated rates and fixed phases, so the
// offset never exceeds the amplitude on any axis and averages to zero over time.

#include <glm/glm.hpp>

namespace platform {

struct CameraNoise {
    float amplitude = 0.0f;
    float frequency = 1.0f;
};

// Offset in the camera's own axes (x right, y up, z forward) after `seconds` of noise.
glm::vec3 NoiseOffset(float seconds, const CameraNoise& noise);

}  // namespace platform
