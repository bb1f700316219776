/*
 * Builds the cubic for one spline segment and measures arc length along it. The tangents come from
 * the knot spans and are turned into polynomial coefficients, whose derivative gives the speed
 * that ArcLength integrates. StretchArc combines a given length with the speeds at both ends, so
 * it can convert between arc and parameter without integrating again.
 */
#include "platform/spline/catmull_rom.h"

#include <algorithm>
#include <cmath>

namespace platform::spline_detail {
namespace {
constexpr float kMinKnotSpan = 1e-6f;

float KnotSpan(const glm::vec3& from, const glm::vec3& to) {
    return std::sqrt(glm::length(to - from));  // centripetal: |chord| ^ 0.5
}
}  // namespace

CubicSegment MakeCentripetalSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                    const glm::vec3& p3) {
    const float span01 = KnotSpan(p0, p1);
    const float span12 = KnotSpan(p1, p2);
    const float span23 = KnotSpan(p2, p3);

    // Tangents of the non-uniform Catmull-Rom curve at p1 and p2, rescaled to u in [0, 1].
    glm::vec3 m1 = p2 - p1;
    glm::vec3 m2 = p2 - p1;
    // Where two neighbouring points coincide, the chord set above stays as the tangent, because
    // the formulas would divide by a span near zero.
    if (span12 > kMinKnotSpan) {
        if (span01 > kMinKnotSpan) {
            // For points at 0, 1 and 2 on a line both spans are 1, and this gives 1 - 2 / 2 + 1 =
            // 1, the plain chord.
            m1 = span12 * ((p1 - p0) / span01 - (p2 - p0) / (span01 + span12) + (p2 - p1) / span12);
        }
        if (span23 > kMinKnotSpan) {
            m2 = span12 * ((p2 - p1) / span12 - (p3 - p1) / (span12 + span23) + (p3 - p2) / span23);
        }
    }

    CubicSegment segment;
    // Hermite form to powers of u: at u = 1 the coefficients add up to p2, and the derivative 3a +
    // 2b + c comes to m2.
    segment.a = 2.0f * p1 - 2.0f * p2 + m1 + m2;
    segment.b = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
    segment.c = m1;
    segment.d = p1;
    return segment;
}

glm::vec3 BlendUp(const glm::vec3& up1, const glm::vec3& up2, float u) {
    const float weight = u * u * (3.0f - 2.0f * u);
    return glm::mix(up1, up2, weight);
}

double ArcLength(const CubicSegment& segment, float u0, float u1) {
    static constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                         0.9061798459386640};
    static constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                           0.2369268850561891, 0.2369268850561891};
    // The nodes lie in [-1, 1]; for u from 0.2 to 0.6, mid is 0.4 and half is 0.2, which also
    // scales the sum.
    const double half = 0.5 * (static_cast<double>(u1) - u0);
    const double mid = 0.5 * (static_cast<double>(u1) + u0);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const float u = static_cast<float>(mid + half * kNodes[i]);
        sum += kWeights[i] * glm::length(segment.Derivative(u));
    }
    return sum * half;
}

StretchArc::StretchArc(const CubicSegment& segment, float u0, float u1, double stretchLength)
    : length(stretchLength),
      startSlope(glm::length(segment.Derivative(u0)) * (static_cast<double>(u1) - u0)),
      endSlope(glm::length(segment.Derivative(u1)) * (static_cast<double>(u1) - u0)) {}

double StretchArc::ArcAt(double t) const {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (t3 - 2.0 * t2 + t) * startSlope + (-2.0 * t3 + 3.0 * t2) * length + (t3 - t2) * endSlope;
}

// Starts from the constant-speed guess arc / length and refines it with up to three Newton steps,
// each clamped to the stretch. When both slopes equal length, the guess is already exact.
double StretchArc::TAtArc(double arc) const {
    if (length <= 0.0) return 0.0;
    double t = std::clamp(arc / length, 0.0, 1.0);
    for (int step = 0; step < 3; ++step) {
        const double slope = (3.0 * t * t - 4.0 * t + 1.0) * startSlope + (6.0 * t - 6.0 * t * t) * length +
                             (3.0 * t * t - 2.0 * t) * endSlope;
        if (!(slope > 0.0)) break;  // not monotone here: keep the estimate
        t = std::clamp(t - (ArcAt(t) - arc) / slope, 0.0, 1.0);
    }
    return t;
}

}  // namespace platform::spline_detail
