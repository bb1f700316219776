/*
 * Puts positioners at path distances and measures lengths along a path. PlaceAndHold wraps
 * PlaceAtDistance and leaves the positioner off, while Replace rebuilds with it on and then
 * restores the state it found.
 */
#include "bonus/stage/stage_placement.h"

#include "platform/scene/game_object.h"

namespace Game {

void PlaceAtDistance(platform::SplinePositioner& positioner, platform::SplineComputer& path, float distance) {
    positioner.SetSpline(&path);
    positioner.SetPlaceMode(platform::SplinePlaceMode::Distance);
    positioner.Rebuild();
    positioner.SetDistance(distance);
}

void PlaceAndHold(platform::SplinePositioner& positioner, platform::SplineComputer& path, float distance) {
    positioner.SetEnabled(true);
    PlaceAtDistance(positioner, path, distance);
    positioner.SetEnabled(false);
}

void Replace(platform::SplinePositioner& positioner) {
    // This must be read before the next line, which overwrites the enabled state.
    const bool held = !positioner.enabled();
    positioner.SetEnabled(true);
    positioner.Rebuild();
    if (held) positioner.SetEnabled(false);
}

float DistanceAlong(const platform::SplineComputer* path, double fraction) {
    return path ? path->path().CalculateLength(0.0, fraction) : 0.0f;
}

}  // namespace Game
