#pragma once
// BumpObstacle: a hump that hops the ball. The player is hit only the first time it enters
// (OnObstacleHit(Bump, ...), which hops it and costs levels) and, in a race level, is also
// slowed for `duration` seconds (InteractWithSlow). A racer is hit, and in a race slowed,
// every time; the race-level hit limit does not apply to bumps.
// For the racers' steering it is a negative Bump target (set when created and kept when the
// level fills the target values).

#include "track/obstacles/default_obstacle.h"

namespace Game {

class BumpObstacle final : public DefaultObstacle {
public:
    // Authored.
    float duration = 2.0f;  // seconds of the slow in a race level

    ObstacleType MyType() const override { return ObstacleType::Bump; }
    bool TriggeredWithPlayer() const { return _triggeredWithPlayer; }

    void PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) override;
    void NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) override;

    void InitNpcTargetValues() override;

protected:
    void OnCreated() override;

private:
    bool _triggeredWithPlayer = false;
};

}  // namespace Game
