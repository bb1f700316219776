#pragma once
// Ramp: throws a ball into a jump and narrows its side range while it flies.
//
// When the player or a racer enters the detector, once per ball (its instance id is
// remembered for the level's lifetime), the ball's manager is asked to Jump with jumpForce,
// targetPoint, targetHeight, the flight's side range (FlightRange), ignoreCurrentPlayerHeight
// and the paired drop's id. A jumpForce of 0 sizes the jump from targetHeight instead; a ball
// thrown by such a jump then obeys only the paired drop (when one is paired) and ignores the
// others.
// For the racers' steering it is a positive RampUp target at its positioner's place.

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "track/detection/npc_player_manager.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"
#include "track/helpers/transform_ref.h"
#include "track/ramps/side_range.h"
#include "track/ramps/thrown_balls.h"

namespace Game {

class PlayerManager;
class RampDown;

class Ramp : public platform::Component, public NpcTargetValues {
public:
    // Authored.
    float jumpForce = 0.0f;     // apex height above take-off; 0: sized from targetHeight
    float targetHeight = 0.0f;  // height above the track to land on
    TransformRef targetPoint;   // handed on, not used
    platform::Ref<PlayerDetector> detector;
    bool left = true;
    bool right = true;
    bool center = true;
    bool ignoreCurrentPlayerHeight = false;
    // The object name of the drop in the same level that ends this ramp's zero-force jumps;
    // resolved when the ramp is created (a name with no such drop is reported and pairs
    // nothing). PairWith sets the pair directly instead.
    std::string pairedDropName;

    // Side range of the flight: both sides (-max, max); left only (-max, -min); right only
    // (min, max); neither: (-mid, mid) when center, else (-max, max).
    SideRange FlightRange() const;

    // Pairs the drop that ends this ramp's zero-force jumps (null: none).
    void PairWith(const RampDown* drop);
    int RampDownInstanceID() const { return _rampDownInstanceID; }
    // Whether the ball with this instance id was already thrown.
    bool HasThrown(int ballInstanceId) const { return _triggeredIDs.Contains(ballInstanceId); }

    // INpcTarget
    void InitNpcTargetValues() override;

    void Awake() override;
    void OnDisable() override;

private:
    void OnPlayerEnter(PlayerManager* player);
    void OnRacerEnter(INpcPlayerManager* racer);
    void ResolvePairedDrop();

    float _maxHorizontalValue = 3.35f;
    float _minHorizontalValue = 0.35f;
    float _midHorizontalValue = 1.5f;
    ThrownBalls _triggeredIDs;
    int _rampDownInstanceID = 0;
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _racerEnter;
};

}  // namespace Game
