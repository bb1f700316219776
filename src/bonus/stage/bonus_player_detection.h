#pragma once
// BonusPlayerDetection: tells a stage object (a wall, the end) where the player's ball is.
//
// The tracked point is the object's place on a path: its positioner when only that is set,
// otherwise its follower. When started, the path is taken from the positioner (else the
// follower); with neither, "Spline positioner or follower is null!" is logged and no distance
// events are ever raised.
//
// Each frame, with the ball's place p_ball and the tracked place p (fractions of the path):
//   1. distance check (once): while checkDistance is on, the ball is ready for the bonus and
//      the game state is Bonus, when the path length between p_ball and p is at most
//      distanceToEnable, OnDistanceComplete(atPlayerFront) is raised with last frame's value;
//   2. atPlayerFront = p > p_ball;
//   3. far-away check (once): when the point is not ahead, checkFarAway is on and the path
//      length between them is at least distanceToFarAway, OnFarAway() is raised.
// Contacts: a contact with the ball's bonus collider (an object the registry knows as a
// PlayerBonusCollision) raises OnContactEnterEvent / OnContactExitEvent(atPlayerFront), for
// trigger and solid contacts alike; any other contact is ignored. A disabled detection
// raises nothing (walls keep theirs disabled until the stage begins).

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusPlayerDetection : public platform::Component {
public:
    static constexpr const char* kNoTrackError = "Spline positioner or follower is null!";

    // Authored.
    bool checkFarAway = false;
    float distanceToEnable = 15.0f;   // world units along the path
    float distanceToFarAway = 20.0f;  // world units along the path, behind the ball
    platform::Ref<platform::SplinePositioner> positioner;
    platform::Ref<platform::SplineFollower> follower;

    // Run-time.
    bool atPlayerFront = false;
    bool checkDistance = false;

    bool AtPlayerFront() const { return atPlayerFront; }
    bool IsDistanceCheckCompleted() const { return _isDistanceCheckCompleted; }
    bool IsFarAway() const { return _isFarAway; }

    platform::Event<bool> OnContactEnterEvent;
    platform::Event<bool> OnContactExitEvent;
    platform::Event<bool> OnDistanceComplete;
    platform::Event<> OnFarAway;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(const platform::Contact& contact) override { ContactEnter(contact); }
    void OnCollisionEnter(const platform::Contact& contact) override { ContactEnter(contact); }
    void OnTriggerExit(const platform::Contact& contact) override { ContactExit(contact); }
    void OnCollisionExit(const platform::Contact& contact) override { ContactExit(contact); }

private:
    double TrackedPercent() const;
    void ContactEnter(const platform::Contact& contact);
    void ContactExit(const platform::Contact& contact);

    bool _isDistanceCheckCompleted = false;
    bool _isFarAway = false;
    platform::Ref<platform::SplineComputer> _computer;
};

// True when `instanceId` is the object of the player's bonus collider.
bool IsPlayerBonusCollider(int32_t instanceId);

}  // namespace Game
