/*
 * Registers each ball's detector and, on contact, compares two distances along the track to decide
 * whether this ball slows down.
 */
#include "race/racers/player_and_npc_detector.h"

#include "platform/scene/contact.h"
#include "platform/scene/game_object.h"
#include "shell/locator/tavlo_object_helper.h"

namespace Game {

void PlayerAndNpcDetector::Awake() {
    _instanceId = gameObject().GetInstanceID();
}

void PlayerAndNpcDetector::OnEnable() {
    // Set before AddObj because InstanceID() returns this cached value.
    _instanceId = gameObject().GetInstanceID();
    TavloCore::TavloObjectHelper::AddObj<PlayerAndNpcDetector>(this);
    _registered = true;
}

void PlayerAndNpcDetector::OnDisable() {
    if (_registered) TavloCore::TavloObjectHelper::RemoveObj<PlayerAndNpcDetector>(this);
    _registered = false;
}

float PlayerAndNpcDetector::DistanceOnTrack() const {
    const platform::SplineFollower* follower = Follower();
    // A missing follower or spline counts as distance 0, the very start.
    return follower && follower->spline() ? follower->distance() : 0.0f;
}

void PlayerAndNpcDetector::OnTriggerEnter(const platform::Contact& contact) {
    PlayerAndNpcDetector* other = nullptr;
    if (!TavloCore::TavloObjectHelper::TryToGetObj(contact.otherInstanceId, other) || other == this) return;
    if (!Follower()) return;
    // At 12.0 against 12.5 this ball slows; the other detector compares 12.5 with 12.0 and does
    // nothing.
    if (DistanceOnTrack() < other->DistanceOnTrack()) {
        if (IDoInteractWithNpc* ball = InteractableObject()) ball->SlowDown();
    }
}

}  // namespace Game
