#pragma once
// SplineFollower: carries its object along a path at followSpeed world units per second
// (measured along the path, scaled game time), towards the end (Forward) or the start
// (Backward). Placement, offsets and rotation: see SplineAttachment.
//
// Each Update while `follow` is on and the follower has a non-empty path: the place moves
// by followSpeed x Time::deltaTime() in `direction` (a negative speed moves the other way),
// stops at the ends, and the object is placed. While `follow` is off the object moves only
// through the setters (SetPercent places it at once, follow or not).
//
// End of path: OnEndReached(fraction) is raised in the Update in which the follower, while
// following, is at the end it is heading for: fraction 1 at the end going forward, 0 at the
// start going backward (a handler that only cares about the end must check the argument).
// It is raised once per arrival: for the same end again only after an Update found the
// follower away from it (it moved back, or was set elsewhere), or after SetSpline. Handlers
// may re-attach the follower (SetSpline) or change anything else on it. A follower on an
// empty path does not move and reports nothing.
//
// Update does no allocation: one walk of the path's table from the last place.

#include "platform/events/event.h"
#include "platform/spline/spline_attachment.h"

namespace platform {

class SplineFollower final : public SplineAttachment {
public:
    float followSpeed() const { return _followSpeed; }
    // World units per second along the path; a non-finite speed is refused with a warning.
    void SetFollowSpeed(float unitsPerSecond);
    SplineDirection direction() const { return _direction; }
    void SetDirection(SplineDirection direction) { _direction = direction; }
    bool follow() const { return _follow; }
    void SetFollow(bool follow) { _follow = follow; }

    using SplineAttachment::SetSpline;
    // Re-attaches to `spline` at `fraction` (the path switch of a road branch or a stage);
    // false (and no change) when refused, as SetSpline(spline).
    bool SetSpline(SplineComputer* spline, double fraction);

    Event<double> OnEndReached;

    void Update() override;

protected:
    void OnSplineChanged() override { _reportedEnd = PathEnd::None; }

private:
    enum class PathEnd { None, Start, End };

    float _followSpeed = 0.0f;
    SplineDirection _direction = SplineDirection::Forward;
    bool _follow = true;
    PathEnd _reportedEnd = PathEnd::None;  // the end last reported, until the follower leaves it
};

}  // namespace platform
