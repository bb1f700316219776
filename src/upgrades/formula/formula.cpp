/*
 * Implements the range maps, the two level formulas and the parabolic arcs. The 2D and 3D arcs
 * share ArcLift and Lerp; the three 3D variants differ only in the axis index they pass to
 * SmoothCurveAlong.
 */
#include "upgrades/formula/formula.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavlo::Formula {

namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// The platform's clamped interpolation.
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Beyond 0..1 the lift turns negative while the line stays at its end: height 2 at t = 1.5 gives
// 12 - 18 = -6.
float ArcLift(float height, float t) {
    return 4.0f * height * t - 4.0f * height * t * t;
}

// The straight line at clamped t, then axis `liftedAxis` replaced by its lifted value.
glm::vec3 SmoothCurveAlong(int liftedAxis, glm::vec3 start, glm::vec3 end, float height, float t) {
    glm::vec3 point = start + (end - start) * Clamp01(t);
    point[liftedAxis] = ArcLift(height, t) + Lerp(start[liftedAxis], end[liftedAxis], t);
    return point;
}

}  // namespace

double Formula1::Map(double input, double inMin, double inMax, double outMin, double outMax) {
    // For example, 5 in 0..10 mapped to 100..200 gives 150. The output range may run downwards.
    return (input - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// Needs inMin below inMax: with a reversed input range one of the two tests catches each number
// and Map is not reached.
double Formula1::ClampedMap(double input, double inMin, double inMax, double outMin, double outMax) {
    if (input < inMin) return outMin;
    if (input > inMax) return outMax;
    return Map(input, inMin, inMax, outMin, outMax);
}

// The added term repeats every 4 levels: 0, 1, 0, -1 for levels 0 to 3.
float Formula1::OutSine(float baseValue, float currentLevel) {
    return std::sin(currentLevel * std::numbers::pi_v<float> / 2.0f) + baseValue;
}

// Base 1 at level 4 gives 1 + 4 + 32 = 37.
float Formula1::SquareRoot(float baseValue, float currentLevel) {
    return baseValue + currentLevel + std::sqrt(std::pow(currentLevel, 5.0f));
}

glm::vec2 Formula2::SmoothCurve(glm::vec2 start, glm::vec2 end, float height, float t) {
    return {start.x + (end.x - start.x) * Clamp01(t), ArcLift(height, t) + Lerp(start.y, end.y, t)};
}

glm::vec3 Formula3::SmoothCurveX(glm::vec3 start, glm::vec3 end, float height, float t) {
    return SmoothCurveAlong(0, start, end, height, t);
}

glm::vec3 Formula3::SmoothCurveY(glm::vec3 start, glm::vec3 end, float height, float t) {
    return SmoothCurveAlong(1, start, end, height, t);
}

glm::vec3 Formula3::SmoothCurveZ(glm::vec3 start, glm::vec3 end, float height, float t) {
    return SmoothCurveAlong(2, start, end, height, t);
}

}  // namespace Tavlo::Formula
