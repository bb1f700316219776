/*
 * Converts between a quaternion and yaw, pitch and roll in degrees. Both directions use the same
 * axes and the same order, yaw then pitch then roll; changing one alone would break the round
 * trip.
 */
#include "player/presentation/view/heading_angles.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Brings an angle into (-180, 180].
float WrapDegrees(float degrees) {
    // fmod keeps the sign and leaves a value in (-360, 360), so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped <= -180.0f) wrapped += 360.0f;
    if (wrapped > 180.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

HeadingAngles HeadingAnglesOf(const glm::quat& rotation) {
    const glm::quat unit = glm::normalize(rotation);
    const glm::vec3 forward = unit * kForward;
    HeadingAngles angles;
    // A positive turn about +X lowers forward, hence the minus. The clamp stops rounding slightly
    // past 1 from making asin return NaN.
    angles.pitchDegrees = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    const float flatLength = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    // When forward is almost vertical its flat part is too short to give a heading.
    angles.yawDegrees = flatLength > 1e-6f ? glm::degrees(std::atan2(forward.x, forward.z)) : 0.0f;
    // What is left once yaw and pitch are undone is a turn about forward: the roll.
    const glm::quat yawPitch = glm::angleAxis(glm::radians(angles.yawDegrees), kUp) *
                               glm::angleAxis(glm::radians(angles.pitchDegrees), kRight);
    const glm::vec3 rolledRight = glm::inverse(yawPitch) * unit * kRight;
    angles.rollDegrees = WrapDegrees(glm::degrees(std::atan2(rolledRight.y, rolledRight.x)));
    return angles;
}

glm::quat RotationFromHeadingAngles(const HeadingAngles& angles) {
    return glm::angleAxis(glm::radians(angles.yawDegrees), kUp) *
           glm::angleAxis(glm::radians(angles.pitchDegrees), kRight) *
           glm::angleAxis(glm::radians(angles.rollDegrees), kForward);
}

float DeltaAngleDegrees(float fromDegrees, float toDegrees) {
    return WrapDegrees(toDegrees - fromDegrees);
}

}  // namespace Game
