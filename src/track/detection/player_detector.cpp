/*
 * Turns contacts and track fractions into events that other components listen to. Start settles
 * the track and the side offset, Update then compares the object's fraction with the player's, and
 * both trigger methods share RaiseContact. Update writes atPlayerFront and the player's contact
 * events pass it on, so a contact reports the side found by the latest Update. Without a track or
 * a player, Update returns early and the flag keeps its last value, false at first.
 */
#include "track/detection/player_detector.h"

#include <cmath>

#include "platform/core/log.h"
#include "player/player_manager.h"
#include "shell/locator/tavlo_object_helper.h"

namespace Game {

double PlayerDetector::CurrentPercent() const {
    if (platform::SplineFollower* moving = follower.get()) return moving->percent();
    if (platform::SplinePositioner* fixed = positioner.get()) return fixed->percent();
    return 0.0;
}

void PlayerDetector::Start() {
    checkDistance = true;
    platform::SplinePositioner* fixed = positioner.get();
    platform::SplineFollower* moving = follower.get();
    // A component without a spline counts as missing, so a positioner that has none still lets the
    // follower supply the track.
    if (fixed && fixed->spline()) {
        _computer = fixed->spline();
        _xOffset = fixed->motionOffset().x;
        _percent = fixed->percent();
    } else if (moving && moving->spline()) {
        _computer = moving->spline();
        _percent = _computer->path().Project(transform().position()).fraction;
        _xOffset = moving->motionOffset().x;
    } else {
        if (platform::log::DebugLogging()) platform::log::Debug(kNoTrackWarning);
        checkDistance = false;
        return;
    }
    OnXOffsetSet.Raise(_xOffset);
    OnOffsetSet.Raise(glm::vec2(_xOffset, 0.0f));
}

void PlayerDetector::Update() {
    platform::SplineComputer* computer = _computer.get();
    if (!computer) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;

    const double objectPercent = CurrentPercent();
    // The player's place as PlayerManager::Percent() reads it (its follower's fraction) and
    // the road it is on, from one look-up: this runs for every track object every frame.
    const platform::SplineFollower* playerFollower = player->Follower();
    const platform::SplineLocation playerPlace =
        playerFollower ? playerFollower->location() : platform::SplineLocation{};
    const double playerPercent = playerPlace.percent;
    // Fractions of two different roads say nothing about the distance between the balls.
    const bool sameRoad = playerPlace.spline == computer;

    // The path is only needed while an event is still waiting for its distance.
    const platform::SplinePath* path = nullptr;
    // Measured on demand, and the path pointer is kept for the second check. The absolute value
    // makes the length the same whichever of the two is ahead.
    auto lengthToPlayer = [&] {
        if (!path) path = &computer->path();
        return std::abs(path->CalculateLength(playerPercent, objectPercent));
    };

    // With distanceToEnable at 30, a length of 30 fires and 30.5 waits. The event carries
    // atPlayerFront from the previous Update, as it is refreshed only below.
    if (checkDistance && !_isDistanceCheckCompleted && player->ReadyForBonus && sameRoad) {
        if (distanceToEnable >= lengthToPlayer()) {
            _isDistanceCheckCompleted = true;
            OnPlayerDistanceComplete.Raise(player, atPlayerFront);
        }
    }

    atPlayerFront = objectPercent > playerPercent;

    // Equal fractions count as not in front. A distanceToFarAway of 0 is met at once, since the
    // length is never negative.
    if (!atPlayerFront && checkFarAway && !_isFarAway && sameRoad) {
        if (distanceToFarAway <= lengthToPlayer()) {
            _isFarAway = true;
            OnFarAway.Raise(player);
        }
    }
}

void PlayerDetector::RaiseContact(const platform::Contact& contact,
                                  platform::Event<PlayerManager*, bool>& playerEvent,
                                  platform::Event<INpcPlayerManager*, bool>& racerEvent) {
    PlayerManager* player = nullptr;
    // A match with the player ends the method, so one contact raises at most one of the two
    // events.
    if (TavloCore::TavloObjectHelper::TryToGetObj<PlayerManager>(contact.otherInstanceId, player)) {
        playerEvent.Raise(player, atPlayerFront);
        return;
    }
    INpcPlayerManager* racer = nullptr;
    if (TavloCore::TavloObjectHelper::TryToGetObj<INpcPlayerManager>(contact.otherInstanceId, racer)) {
        racerEvent.Raise(racer, true);
    }
}

void PlayerDetector::OnTriggerEnter(const platform::Contact& contact) {
    RaiseContact(contact, OnPlayerTriggerEnterEvent, OnNPCTriggerEnterEvent);
}

void PlayerDetector::OnTriggerExit(const platform::Contact& contact) {
    RaiseContact(contact, OnPlayerTriggerExitEvent, OnNPCTriggerrExitEvent);
}

}  // namespace Game
