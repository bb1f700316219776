#pragma once
// RoadTransition: one branch between two roads. The ball on `fromComputer` is moved to
// `toComputer` when it passes `transitionBeginPercent` (a fraction of the from-road), is no
// more than `transitionDistanceByMeter` world units past it along the from-road, and is on
// the branch's side of the centre line (side offset below 0 for a left branch, above 0 for a
// right one; either side with `center`). `toXBound` is the half width the ball may steer in
// on the target road.

#include "platform/core/ref.h"
#include "platform/spline/spline_computer.h"

namespace Game {

struct RoadTransition {
    platform::Ref<platform::SplineComputer> fromComputer;
    platform::Ref<platform::SplineComputer> toComputer;
    double transitionBeginPercent = 0.0;
    float transitionDistanceByMeter = 0.0f;
    bool left = false;
    bool center = false;
    bool toSideRoad = false;
    float toXBound = 0.0f;

    platform::SplineComputer* FromComputer() const { return fromComputer.get(); }
    platform::SplineComputer* ToComputer() const { return toComputer.get(); }
    double TransitionBeginPercent() const { return transitionBeginPercent; }
    float TransitionDistanceByMeter() const { return transitionDistanceByMeter; }
    bool Left() const { return left; }
    bool Center() const { return center; }
    bool ToSideRoad() const { return toSideRoad; }
    float ToXBound() const { return toXBound; }
};

}  // namespace Game
