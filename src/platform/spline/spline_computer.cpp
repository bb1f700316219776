/*
 * Turns holder-local control points into a world-space path on demand. The setters only store
 * input and raise _pointsChanged; the next path() or version() call then reaches Rebuild(), which
 * replaces the path and takes a new version number.
 */
#include "platform/spline/spline_computer.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {
uint64_t NextPathVersion() {
    static uint64_t counter = 0;  // main thread only
    // The first number is 1, so 0 stays the version of a component not built yet.
    return ++counter;
}
}  // namespace

SplineComputer::SplineComputer(std::vector<SplineControlPoint> localPoints)
    : _localPoints(std::move(localPoints)) {}

void SplineComputer::SetPoints(std::vector<SplineControlPoint> localPoints) {
    _localPoints = std::move(localPoints);
    _pointsChanged = true;
}

void SplineComputer::SetSampleSpacing(float worldUnits) {
    // The negated comparison also refuses NaN.
    if (!(worldUnits > 0.0f) || !std::isfinite(worldUnits)) {
        log::Warning("spline computer '" + gameObject().name() +
                     "': sample spacing must be a positive number; kept " + std::to_string(_sampleSpacing));
        return;
    }
    _sampleSpacing = worldUnits;
    // Without this, an unchanged matrix would keep the old table.
    _pointsChanged = true;
}

void SplineComputer::Rebuild() const {
    const Transform& holder = transform();
    // Recorded before the early return, or a touched but unmoved holder would re-enter here on
    // every call.
    _builtWithHolderVersion = holder.worldVersion();
    // The holder was touched; only a different matrix calls for a new path.
    const glm::mat4 localToWorld = holder.localToWorldMatrix();
    if (!_pointsChanged && localToWorld == _builtWithMatrix) return;

    const glm::quat rotation = holder.rotation();
    std::vector<SplineControlPoint> worldPoints;
    worldPoints.reserve(_localPoints.size());
    for (const SplineControlPoint& local : _localPoints) {
        // w = 1 applies translation to positions; ups only turn.
        worldPoints.push_back(SplineControlPoint{glm::vec3(localToWorld * glm::vec4(local.position, 1.0f)),
                                                 rotation * local.up});
    }
    _worldPath = SplinePath(std::move(worldPoints), _sampleSpacing);
    _builtWithMatrix = localToWorld;
    _pointsChanged = false;
    _version = NextPathVersion();
}

}  // namespace platform
