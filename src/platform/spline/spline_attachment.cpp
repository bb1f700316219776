/*
 * Keeps an object placed on a spline by turning a stored fraction or distance into a position and,
 * if wanted, a rotation. The numeric setters refuse non-finite input before storing it. Placement
 * goes through PlaceIfActive, which does nothing while the component is inactive or has no path
 * with points. Place writes the transform and notes the spline version it used; LateUpdate
 * compares that with the current version to follow later changes of the path.
 */
#include "platform/spline/spline_attachment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {
void WarnRefused(const Component& component, const char* what) {
    log::Warning("spline '" + component.gameObject().name() + "': " + what);
}
}  // namespace

bool SplineAttachment::SetSpline(SplineComputer* spline) {
    // Moving this object would carry such a path along with it, so each placement would shift the
    // very path it was computed from.
    if (spline && spline->transform().IsChildOf(transform())) {
        WarnRefused(*this, "refused a path held by this object or one of its children");
        return false;
    }
    _spline.Reset(spline);
    // Drops the version noted for the old spline, which could happen to equal the new one's and
    // make LateUpdate skip a placement.
    _placedVersion = 0;
    OnSplineChanged();
    PlaceIfActive();
    return true;
}

float SplineAttachment::distance() const {
    const SplineComputer* spline = _spline.get();
    return spline ? static_cast<float>(DistanceOn(spline->path())) : 0.0f;
}

void SplineAttachment::SetPercent(double fraction) {
    // Checked first because std::clamp lets NaN through.
    if (!std::isfinite(fraction)) {
        WarnRefused(*this, "refused a non-finite fraction");
        return;
    }
    _placeMode = SplinePlaceMode::Fraction;
    _placeValue = std::clamp(fraction, 0.0, 1.0);
    PlaceIfActive();
}

bool SplineAttachment::StoreDistance(float distanceFromStart) {
    // Needed before std::max, which would turn NaN into 0 and jump to the start. A negative
    // distance becomes 0; the upper end is not limited here.
    if (!std::isfinite(distanceFromStart)) {
        WarnRefused(*this, "refused a non-finite distance");
        return false;
    }
    _placeMode = SplinePlaceMode::Distance;
    _placeValue = std::max(0.0, static_cast<double>(distanceFromStart));
    return true;
}

void SplineAttachment::SetDistance(float distanceFromStart) {
    if (StoreDistance(distanceFromStart)) PlaceIfActive();
}

// The transform keeps its pose until something places the object again, such as OnEnable, Rebuild
// or a new spline version.
void SplineAttachment::SetDistanceLeavingPose(float distanceFromStart) {
    StoreDistance(distanceFromStart);
}

void SplineAttachment::SetPlaceMode(SplinePlaceMode mode) {
    if (mode == _placeMode) return;
    const SplineComputer* spline = _spline.get();
    if (!spline) {
        WarnRefused(*this, "cannot switch between fraction and distance without a path; mode kept");
        return;
    }
    const SplinePath& path = spline->path();
    // The same point is expressed in the new unit: distance 5 on a path of length 20 becomes the
    // fraction 0.25. No placement follows because the point has not moved.
    const double distance = DistanceOn(path);
    if (mode == SplinePlaceMode::Distance) {
        _placeValue = distance;
    } else {
        _placeValue = path.length() > 0.0f ? distance / path.length() : 0.0;
    }
    _placeMode = mode;
}

void SplineAttachment::SetMotionOffset(const glm::vec2& sideAndHeight) {
    if (!std::isfinite(sideAndHeight.x) || !std::isfinite(sideAndHeight.y)) {
        WarnRefused(*this, "refused a non-finite motion offset");
        return;
    }
    _motionOffset = sideAndHeight;
    PlaceIfActive();
}

void SplineAttachment::SetYawOffsetDegrees(float degrees) {
    if (!std::isfinite(degrees)) {
        WarnRefused(*this, "refused a non-finite yaw offset");
        return;
    }
    _yawOffsetDegrees = degrees;
    PlaceIfActive();
}

// Turning rotation off leaves the last rotation as it is, since Place then sets the position
// alone.
void SplineAttachment::SetApplyRotation(bool apply) {
    _applyRotation = apply;
    PlaceIfActive();
}

SplineSample SplineAttachment::sample() const {
    const SplineComputer* spline = _spline.get();
    if (!spline) return SplineSample{};
    const SplinePath& path = spline->path();
    return path.EvaluateAtDistance(static_cast<float>(DistanceOn(path)), _cursor);
}

void SplineAttachment::Rebuild() {
    PlaceIfActive();
}

void SplineAttachment::OnEnable() {
    PlaceIfActive();
}

void SplineAttachment::LateUpdate() {
    const SplineComputer* spline = _spline.get();
    // With an empty path PlaceIfActive returns before a version is noted, so a mismatch is tried
    // again on later updates until the path has points.
    if (spline && spline->version() != _placedVersion) PlaceIfActive();
}

// Stores the distance in the current mode's unit, where SetDistance would switch the mode. The
// value is kept even while inactive. An active component must have its spline set, because Place
// reads the version from it.
void SplineAttachment::MoveTo(const SplinePath& path, double distanceFromStart) {
    if (_placeMode == SplinePlaceMode::Distance) {
        _placeValue = distanceFromStart;
    } else {
        _placeValue = path.length() > 0.0f ? distanceFromStart / path.length() : 0.0;
    }
    if (isActiveAndEnabled()) Place(path, distanceFromStart);
}

void SplineAttachment::PlaceIfActive() {
    const SplineComputer* spline = _spline.get();
    if (!spline || !isActiveAndEnabled()) return;
    const SplinePath& path = spline->path();
    if (path.empty()) return;
    Place(path, DistanceOn(path));
}

void SplineAttachment::Place(const SplinePath& path, double distanceFromStart) {
    const SplineSample frame = path.EvaluateAtDistance(static_cast<float>(distanceFromStart), _cursor);
    // Offsets follow the path's own axes: (2, 0.5) moves 2 along frame.right and 0.5 along
    // frame.up, whichever way the path turns.
    const glm::vec3 position = frame.position + frame.right * _motionOffset.x + frame.up * _motionOffset.y;
    if (_applyRotation) {
        const glm::quat yaw = glm::angleAxis(glm::radians(_yawOffsetDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
        // With yaw on the right the turn is about the frame's own Y axis; the other order would
        // turn about the world's.
        transform().SetPositionAndRotation(position, frame.rotation() * yaw);
    } else {
        transform().SetPosition(position);
    }
    _placedVersion = _spline.get()->version();
}

}  // namespace platform
