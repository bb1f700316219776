/*
 * Turns a stretch of a spline into evenly spaced road points, with the range clamped to the path
 * and the results carried into the caller's space.
 */
#include "platform/render/road_path_sampling.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<RoadPathPoint> SampleRoadPath(const SplinePath& path, float spacing, float fromDistance,
                                          float toDistance, const glm::mat4& worldToLocal) {
    std::vector<RoadPathPoint> points;
    if (path.empty()) return points;
    // Written as a negated test so that NaN also falls back to 1.
    if (!(spacing > 0.0f)) spacing = 1.0f;
    const float length = path.length();
    const float from = std::clamp(std::isfinite(fromDistance) ? fromDistance : 0.0f, 0.0f, length);
    const float to = std::clamp(std::isnan(toDistance) ? length : toDistance, from, length);
    // Rounded up, so the gap never exceeds the spacing: 10 units at spacing 3 give 4 steps of 2.5
    // and 5 points.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / spacing)));
    // Directions must not be moved, so only the 3x3 part is used; normalising removes its scale.
    const glm::mat3 directions(worldToLocal);
    points.reserve(static_cast<size_t>(steps) + 1);
    SplineCursor cursor;
    for (int i = 0; i <= steps; ++i) {
        // The last point takes `to` itself, free of rounding error.
        const float distance =
            i == steps ? to : from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const SplineSample sample = path.EvaluateAtDistance(distance, cursor);
        points.push_back(RoadPathPoint{glm::vec3(worldToLocal * glm::vec4(sample.position, 1.0f)),
                                       glm::normalize(directions * sample.right),
                                       glm::normalize(directions * sample.up)});
    }
    return points;
}

}  // namespace platform
