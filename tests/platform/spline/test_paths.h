#pragma once

#include <gtest/gtest.h>
// Paths with known geometry for the spline tests.

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/spline/spline_path.h"

namespace spline_test {

inline constexpr float kPi = 3.14159265358979f;

// Quarter circle of `radius` about the origin in the ground plane, from (radius, 0, 0) to
// (0, 0, radius), through `pointCount` evenly spread points.
inline std::vector<glm::vec3> QuarterCircle(float radius, int pointCount) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < pointCount; ++i) {
        const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(pointCount - 1);
        points.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
    }
    return points;
}

// Two parallel legs along +Z and back, `gap` units apart, joined by a half circle of
// diameter `gap` at z = legLength: up the leg at x = 0, down the leg at x = gap.
inline std::vector<glm::vec3> Hairpin(float legLength, float gap) {
    std::vector<glm::vec3> points;
    for (float z = 0.0f; z < legLength; z += 10.0f) points.emplace_back(0.0f, 0.0f, z);
    const float radius = 0.5f * gap;
    for (int i = 0; i <= 8; ++i) {
        const float angle = kPi * static_cast<float>(i) / 8.0f;
        points.emplace_back(radius - radius * std::cos(angle), 0.0f, legLength + radius * std::sin(angle));
    }
    for (float z = legLength - 10.0f; z >= 0.0f; z -= 10.0f) points.emplace_back(gap, 0.0f, z);
    return points;
}

// A winding 3D path through `pointCount` points roughly `step` apart (deterministic).
inline std::vector<glm::vec3> Winding(int pointCount, float step) {
    std::vector<glm::vec3> points;
    glm::vec3 position(0.0f);
    float heading = 0.0f;
    for (int i = 0; i < pointCount; ++i) {
        points.push_back(position);
        heading += 0.9f * std::sin(1.7f * static_cast<float>(i));
        position += glm::vec3(step * std::sin(heading), 0.2f * step * std::sin(0.5f * static_cast<float>(i)),
                              step * std::cos(heading));
    }
    return points;
}

// Fails the test when `actual` lies further than `tolerance` from `expected`, naming `what`.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what = "") {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace spline_test
