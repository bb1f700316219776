#pragma once
// Internal to the spline module: one centripetal Catmull-Rom segment as a cubic polynomial.
//
// The segment runs from p1 (u = 0) to p2 (u = 1); p0 and p2's successor p3 shape its
// tangents. Centripetal knot spacing (alpha = 0.5) keeps the curve from forming cusps or
// loops and keeps overshoot small where neighbouring points are unevenly spaced, as on
// tight bends. Callers must pass p1 != p2; p0 and p3 may be phantom points.

#include <glm/glm.hpp>

namespace platform::spline_detail {

struct CubicSegment {
    // position(u) = ((a * u + b) * u + c) * u + d
    glm::vec3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};

    glm::vec3 Position(float u) const { return ((a * u + b) * u + c) * u + d; }
    glm::vec3 Derivative(float u) const { return (3.0f * a * u + 2.0f * b) * u + c; }
    glm::vec3 SecondDerivative(float u) const { return 6.0f * a * u + 2.0f * b; }
};

CubicSegment MakeCentripetalSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                    const glm::vec3& p3);

// Blend of the authored up directions of a segment's two points at u: smoothstep weights, so
// the blend never leaves the range between them and eases in and out at the points.
glm::vec3 BlendUp(const glm::vec3& up1, const glm::vec3& up2, float u);

// Length of segment.Position over [u0, u1] by 5-point Gauss-Legendre quadrature.
double ArcLength(const CubicSegment& segment, float u0, float u1);

// Arc length across one short stretch [u0, u1] of a segment as a function of t = (u - u0) /
// (u1 - u0): the cubic Hermite through (0, 0) and (1, length) whose slopes are the curve's
// speed at both ends. Exact enough for stretches of about a unit, and cheap both ways.
struct StretchArc {
    double length = 0.0;
    double startSlope = 0.0;  // d(arc)/dt at t = 0
    double endSlope = 0.0;    // d(arc)/dt at t = 1

    StretchArc(const CubicSegment& segment, float u0, float u1, double stretchLength);
    double ArcAt(double t) const;
    // The t whose arc is `arc` (0 .. length).
    double TAtArc(double arc) const;
};

}  // namespace platform::spline_detail
