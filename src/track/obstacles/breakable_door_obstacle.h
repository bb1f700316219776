#pragma once
// BreakableDoorObstacle: a glass door across the track. Entering it is the standard hit with
// the BreakableDoor type, for which the ball plays no crash (it rolls on through); a ball
// carrying a breaker also shatters the door (its BreakableController).

#include "track/obstacles/obstacle_base.h"

namespace Game {

class BreakableDoorObstacle final : public ObstacleBase {
public:
    ObstacleType MyType() const override { return ObstacleType::BreakableDoor; }

    void PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) override {
        StandardPlayerHit(player, atPlayerFront);
    }
    void NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) override {
        StandardRacerHit(racer, atPlayerFront);
    }
};

}  // namespace Game
