#pragma once
// PlayerDetector: the trigger through which a track object meets the balls. It recognises
// the player's ball and racers' balls by the instance id a contact reports (object registry:
// PlayerManager and INpcPlayerManager), tells whether the object lies ahead of the player on
// the track, and can fire once when the player comes near or falls far behind.
//
// Needs a trigger collider on its own object (the contacts arrive there) and a place on the
// track: `positioner` (a fixed place) or `follower` (a moving one). Without either it logs
// a debug warning at Start, switches the distance check off, and only its triggers work.
//
// Start: takes the track from the positioner (its side offset as XOffset, its fraction as
// Percent) or else from the follower (its side offset; Percent by projecting this object's
// position), then raises OnXOffsetSet(XOffset) and OnOffsetSet((XOffset, 0)).
// Each Update with a track and a player ball, with f the object's current fraction (the
// positioner's when there is no follower, else the follower's) and p the player's:
//   1. distance: while checkDistance is on, it has not fired and the player is on the main
//      road (ReadyForBonus): when distanceToEnable >= the track length between p and f,
//      OnPlayerDistanceComplete(player, atPlayerFront) fires, once;
//   2. atPlayerFront = f > p;
//   3. far away: when not ahead, checkFarAway is on and it has not fired: when the track
//      length between them reaches distanceToFarAway, OnFarAway(player) fires, once.
// Lengths are only measured while the player's follower is on the object's own road: a
// fraction of one road is no place on another (an enemy on a side road never wakes for a
// player on the main road beside it).
// Triggers: the player entering/leaving raises OnPlayerTriggerEnterEvent/ExitEvent with the
// current atPlayerFront; a racer raises OnNPCTriggerEnterEvent/OnNPCTriggerrExitEvent with
// true. Lengths are world units along the object's track path.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_positioner.h"
#include "track/detection/npc_player_manager.h"

namespace Game {

class PlayerManager;

class PlayerDetector : public platform::Component {
public:
    static constexpr const char* kNoTrackWarning = "Spline positioner or follower is null!";

    // Authored values.
    bool checkDistance = false;  // switched on at Start when the object has a track place
    bool checkFarAway = false;
    float distanceToEnable = 0.0f;   // world units along the track
    float distanceToFarAway = 0.0f;  // world units along the track, behind the object
    platform::Ref<platform::SplinePositioner> positioner;
    platform::Ref<platform::SplineFollower> follower;

    bool AtPlayerFront() const { return atPlayerFront; }
    float XOffset() const { return _xOffset; }
    // The object's track fraction at Start.
    double Percent() const { return _percent; }
    // The track path the object sits on (null without a place on a track).
    platform::SplineComputer* Computer() const { return _computer.get(); }
    // The object's current fraction on its track (0 without one).
    double CurrentPercent() const;

    platform::Event<PlayerManager*, bool> OnPlayerTriggerEnterEvent;
    platform::Event<PlayerManager*, bool> OnPlayerTriggerExitEvent;
    platform::Event<PlayerManager*, bool> OnPlayerDistanceComplete;
    platform::Event<PlayerManager*> OnFarAway;
    platform::Event<INpcPlayerManager*, bool> OnNPCTriggerEnterEvent;
    platform::Event<INpcPlayerManager*, bool> OnNPCTriggerrExitEvent;
    platform::Event<float> OnXOffsetSet;
    platform::Event<glm::vec2> OnOffsetSet;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(const platform::Contact& contact) override;
    void OnTriggerExit(const platform::Contact& contact) override;

protected:
    bool atPlayerFront = false;

private:
    // Raises `playerEvent` for the player's ball, `racerEvent` for a racer's; nothing for
    // anything else.
    void RaiseContact(const platform::Contact& contact, platform::Event<PlayerManager*, bool>& playerEvent,
                      platform::Event<INpcPlayerManager*, bool>& racerEvent);

    bool _isDistanceCheckCompleted = false;
    bool _isFarAway = false;
    platform::Ref<platform::SplineComputer> _computer;
    float _xOffset = 0.0f;
    double _percent = 0.0;
};

}  // namespace Game
