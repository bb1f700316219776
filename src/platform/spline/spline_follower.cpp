/*
 * Advances the place by speed times frame time and reports arrivals. Each Update works in world
 * distance, hands the clamped result to MoveTo, then compares it with _reportedEnd to decide
 * whether the event is due.
 */
#include "platform/spline/spline_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace platform {

void SplineFollower::SetFollowSpeed(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond)) {
        log::Warning("spline follower '" + gameObject().name() + "': refused a non-finite follow speed");
        return;
    }
    _followSpeed = unitsPerSecond;
}

bool SplineFollower::SetSpline(SplineComputer* spline, double fraction) {
    // Attaching comes first, so a refusal returns before the fraction is touched.
    if (!SetSpline(spline)) return false;
    SetPercent(fraction);
    return true;
}

void SplineFollower::Update() {
    if (!_follow) return;
    SplineComputer* spline = this->spline();
    if (!spline) return;
    const SplinePath& path = spline->path();
    if (path.empty()) return;

    const double length = path.length();
    const double travelled =
        static_cast<double>(_followSpeed) * Time::deltaTime() * DirectionSign(_direction);
    // The clamp uses the same `length` as the end tests below, so an overshoot compares equal: on
    // a path of 100, 99.5 plus 1 becomes exactly 100.
    const double distance = std::clamp(DistanceOn(path) + travelled, 0.0, length);
    MoveTo(path, distance);

    // Re-arming precedes the arrival test.
    if ((_reportedEnd == PathEnd::End && distance < length) ||
        (_reportedEnd == PathEnd::Start && distance > 0.0)) {
        _reportedEnd = PathEnd::None;
    }
    // A negative speed flips the heading: Backward at -5 heads for the end. Zero speed keeps the
    // direction's own heading.
    const bool headingToEnd = DirectionSign(_direction) * (_followSpeed < 0.0f ? -1.0 : 1.0) > 0.0;
    const PathEnd headedEnd = headingToEnd ? PathEnd::End : PathEnd::Start;
    const bool atHeadedEnd = headingToEnd ? distance >= length : distance <= 0.0;
    if (!atHeadedEnd || _reportedEnd == headedEnd) return;
    _reportedEnd = headedEnd;  // before raising: a handler may re-attach, which re-arms
    OnEndReached.Raise(headingToEnd ? 1.0 : 0.0);
}

}  // namespace platform
