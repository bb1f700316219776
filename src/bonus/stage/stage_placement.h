#pragma once
// Placing a stage object on the stage path: every wall, road piece, end and high-score post
// stands at a distance (world units along the path from its start), kept when the path's
// geometry changes.

#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

// Puts `positioner` on `path` in distance mode, rebuilds it and sets `distance`.
void PlaceAtDistance(platform::SplinePositioner& positioner, platform::SplineComputer& path, float distance);
// The same for an object that then stands still (walls, road pieces, the end): its positioner
// is left switched off, so that it costs nothing per frame; its place (percent, distance)
// still reads as usual. Call Replace after the path's geometry changed.
void PlaceAndHold(platform::SplinePositioner& positioner, platform::SplineComputer& path, float distance);
// Places a held positioner again at its kept distance on its (changed) path.
void Replace(platform::SplinePositioner& positioner);

// Path length from the start of `path` to `fraction` (0 without a path).
float DistanceAlong(const platform::SplineComputer* path, double fraction);

}  // namespace Game
