#pragma once
// ObstacleBase: a track object that costs a ball number levels when the ball enters its
// PlayerDetector.
//
// Creation (Awake): subscribes the four handlers below to the detector's player and racer
// enter/exit events (for as long as this component lives); kinds that need more extend
// OnCreated. Start: damageAmount is scaled by the random-level economy scaling
// (ConvertToScaledScore, not excludable).
// Race levels: with EnableSingleHit each hit, by any ball, is counted (HitOnce) and the
// obstacle stops reacting after HitLimitToDisable hits (CanHitAgain); outside race levels
// it reacts to every entry. Kinds with their own rule (bump, stabba) say so.
// For the racers' steering it is a negative Obstacle target at its positioner's place;
// disabling the component drops it from their targets.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "player/obstacle_type.h"
#include "track/detection/npc_player_manager.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"

namespace Game {

class PlayerManager;

class ObstacleBase : public platform::Component, public NpcTargetValues {
public:
    // Authored.
    platform::Ref<PlayerDetector> playerDetector;
    int damageAmount = 1;  // levels lost per hit, before the economy scaling
    bool EnableSingleHit = true;
    int HitCount = 0;
    int HitLimitToDisable = 1;

    virtual ObstacleType MyType() const = 0;

    // Detector handlers; the base versions do nothing.
    virtual void PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront);
    virtual void PlayerDetectorOnPlayerTriggerExit(PlayerManager* player, bool atPlayerFront);
    virtual void NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront);
    virtual void NPCDetectorOnPlayerTriggerExit(INpcPlayerManager* racer, bool atPlayerFront);

    // True when a level is loaded and it is a race level.
    bool IsRaceLevel() const;
    // Counts a hit when EnableSingleHit.
    void HitOnce();
    bool CanHitAgain() const { return !EnableSingleHit || HitCount < HitLimitToDisable; }

    // INpcTarget
    void InitNpcTargetValues() override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

protected:
    // The creation handler: subscribes the detector handlers.
    virtual void OnCreated();
    // The standard hit: in a race level an obstacle that cannot hit again does nothing,
    // otherwise it counts the hit; then the ball takes OnObstacleHit(MyType(), damage, front).
    void StandardPlayerHit(PlayerManager* player, bool atPlayerFront);
    void StandardRacerHit(INpcPlayerManager* racer, bool atPlayerFront);
    // Race-level hit limit: false when spent; otherwise counts the hit (outside race levels
    // it always answers true and counts nothing).
    bool ConsumeRaceHit();
    platform::SplinePositioner* Positioner() const;

private:
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _playerExit;
    platform::ScopedSubscription _racerEnter;
    platform::ScopedSubscription _racerExit;
};

}  // namespace Game
