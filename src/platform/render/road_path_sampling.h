#pragma once
// Road ribbon points taken from a spline path (see road_mesh.h for the ribbon itself).

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/road_mesh.h"
#include "platform/spline/spline_path.h"

namespace platform {

// Samples `path` from `fromDistance` to `toDistance` (world units along the path, clamped
// to its length) about every `spacing` units, both ends included. Positions and frames are
// the path's (world space), carried into another space by `worldToLocal` (the inverse of
// the road renderer's object matrix when that object is not at the origin). A spacing
// that is not positive uses 1. An empty path gives no points.
std::vector<RoadPathPoint> SampleRoadPath(const SplinePath& path, float spacing = 1.0f,
                                          float fromDistance = 0.0f,
                                          float toDistance = std::numeric_limits<float>::infinity(),
                                          const glm::mat4& worldToLocal = glm::mat4(1.0f));

}  // namespace platform
