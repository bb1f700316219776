#pragma once
// RampDown (a drop): lets a ball fall to a lower height.
//
// When the player or a racer enters the detector, once per ball, the ball's manager is asked
// to Fall to targetHeight within the drop's side range (FallRange), naming this drop's
// instance id; a ball whose last jump was paired with another drop ignores it.
// For the racers' steering it is a positive RampDown target at its positioner's place.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "track/detection/npc_player_manager.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"
#include "track/ramps/side_range.h"
#include "track/ramps/thrown_balls.h"

namespace Game {

class PlayerManager;

class RampDown : public platform::Component, public NpcTargetValues {
public:
    // Authored.
    float targetHeight = 0.0f;
    bool left = true;
    bool right = true;
    platform::Ref<PlayerDetector> detector;

    // Both sides or neither: (-max, max); left only (-max, -min); right only (min, max).
    SideRange FallRange() const;
    // The id a ramp pairs with and a falling ball is told.
    int InstanceID() const { return GetInstanceID(); }
    bool HasDropped(int ballInstanceId) const { return _triggeredIDs.Contains(ballInstanceId); }

    // INpcTarget
    void InitNpcTargetValues() override;

    void Awake() override;
    void OnDisable() override;

private:
    void OnPlayerEnter(PlayerManager* player);
    void OnRacerEnter(INpcPlayerManager* racer);

    float _maxHorizontalValue = 3.25f;
    float _minHorizontalValue = 0.25f;
    ThrownBalls _triggeredIDs;
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _racerEnter;
};

}  // namespace Game
