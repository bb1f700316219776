#pragma once
// Shared arithmetic of the studio library.
//   Formula1: range mapping (bonus colours, ball speed and size, particle sizes, reward bars)
//             and two level formulas.
//   Formula2: a 2D parabolic arc (UI fly-to animations).
//   Formula3: 3D parabolic arcs lifted along one axis.
// Arcs: the straight line from start to end at fraction t (clamped to 0..1), plus
// 4·height·t·(1 − t) along the lifted axis, with t unclamped in that term: 0 at both ends,
// `height` at t = 0.5.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tavlo::Formula {

class Formula1 {
public:
    // (input − inMin) × (outMax − outMin) / (inMax − inMin) + outMin, in double, unclamped.
    // Callers pass inMin != inMax (equal bounds divide by zero).
    static double Map(double input, double inMin, double inMax, double outMin, double outMax);
    // outMin below inMin, outMax above inMax, Map in between.
    static double ClampedMap(double input, double inMin, double inMax, double outMin, double outMax);
    // sin(currentLevel × π / 2) + baseValue.
    static float OutSine(float baseValue, float currentLevel);
    // baseValue + currentLevel + √(currentLevel⁵); a negative level has no real root (NaN).
    static float SquareRoot(float baseValue, float currentLevel);
};

class Formula2 {
public:
    static glm::vec2 SmoothCurve(glm::vec2 start, glm::vec2 end, float height, float t);
};

class Formula3 {
public:
    static glm::vec3 SmoothCurveX(glm::vec3 start, glm::vec3 end, float height, float t);
    static glm::vec3 SmoothCurveY(glm::vec3 start, glm::vec3 end, float height, float t);
    static glm::vec3 SmoothCurveZ(glm::vec3 start, glm::vec3 end, float height, float t);
};

}  // namespace Tavlo::Formula
