#pragma once
// Where a track object sits for the racers' steering.
//
// TrackPositionerOf: the spline positioner that places a track object: its detector's
// positioner when it has one, else one on the object itself or its nearest parent; null
// without any.
// NpcTargetPlaceOf: that positioner's side and height offset and track fraction; offset
// (0, 0) and fraction 0 without a positioner.
// SetUpNpcTarget: the racers' values of a track object standing at `place`: enabled, of
// `type`, worth steering for when `positive`, its scene object `object`.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_positioner.h"
#include "shell/level/npc_target.h"
#include "track/detection/player_detector.h"

namespace Game {

struct NpcTargetPlace {
    glm::vec2 offset{0.0f};
    double percent = 0.0;
};

inline platform::SplinePositioner* TrackPositionerOf(const platform::Component& object,
                                                     const platform::Ref<PlayerDetector>& detector) {
    if (PlayerDetector* d = detector.get()) {
        if (platform::SplinePositioner* fixed = d->positioner.get()) return fixed;
    }
    return object.gameObject().GetComponentInParent<platform::SplinePositioner>();
}

inline NpcTargetPlace NpcTargetPlaceOf(const platform::SplinePositioner* positioner) {
    if (!positioner) return {};
    return {positioner->motionOffset(), positioner->percent()};
}

inline void SetUpNpcTarget(INpcTarget& target, NpcTargetType type, bool positive, platform::GameObject& object,
                           const NpcTargetPlace& place) {
    target.SetEnabled(true);
    target.SetPositive(positive);
    target.SetNpcTargetType(type);
    target.SetMySceneObject(&object);
    target.SetOffsetValue(place.offset);
    target.SetPercent(place.percent);
}

}  // namespace Game
