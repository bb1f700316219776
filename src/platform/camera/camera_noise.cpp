#include "platform/camera/camera_noise.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kSecondRate = 1.6180339887f;  // golden ratio: the two sines never fall into step
constexpr float kMainShare = 0.65f;
constexpr float kSecondShare = 0.35f;
constexpr float kPhases[3][2] = {{0.0f, 1.3f}, {2.1f, 0.4f}, {4.2f, 2.9f}};

float Axis(float cycles, int axis) {
    return kMainShare * std::sin(kTwoPi * cycles + kPhases[axis][0]) +
           kSecondShare * std::sin(kTwoPi * cycles * kSecondRate + kPhases[axis][1]);
}
}  // namespace

glm::vec3 NoiseOffset(float seconds, const CameraNoise& noise) {
    if (noise.amplitude == 0.0f) return glm::vec3(0.0f);
    const float cycles = seconds * noise.frequency;
    // The forward axis wobbles less: depth changes read as zoom rather than shake.
    return noise.amplitude * glm::vec3(Axis(cycles, 0), Axis(cycles, 1), 0.3f * Axis(cycles, 2));
}

}  // namespace platform
