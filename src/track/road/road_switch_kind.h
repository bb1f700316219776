#pragma once
// The level object kind "road_switch": a branch from the road it is placed on to another road
// of the level, handled by the level's RoadManager (created under the level's objects by the
// first switch of a level).
//
// Placement: on the from-road; its fraction (or distance) is where the branch begins.
// Values:
//   to      id of the target road ("main" for the main road); required, another road
//   window  number > 0, default 8: world units along the from-road after the beginning within
//           which the switch can happen
//   center  bool: the ball's side does not matter (default: true towards the main road, false
//           towards a side road, where the ball must be on the side road's side)
//   xBound  number > 0: half width the ball may steer in on the target road (default: the
//           target road's half width less kRoadEdgeMargin)
// A target that is not a road of the level is reported when the level is built, and that
// switch is left out.

#include "platform/scene/scene.h"

namespace Game {

inline constexpr const char* kRoadSwitchKindName = "road_switch";

struct RoadSwitchValues {
    static constexpr float kWindow = 8.0f;
    // Keeps a ball of average size on the road: 8-unit roads give the player's bound of 3.35.
    static constexpr float kRoadEdgeMargin = 0.65f;
};

void RegisterRoadKinds();

}  // namespace Game
