#pragma once
// DefaultObstacle and the kinds that share its standard hit (cylinders, spikes, rotators,
// smashers): the player or a racer entering takes OnObstacleHit with the kind's type and
// the damage, within the race-level hit limit (ObstacleBase). The kinds differ only in
// their type, which decides the ball's reaction, and in their templates' looks.

#include "track/obstacles/obstacle_base.h"

namespace Game {

class DefaultObstacle : public ObstacleBase {
public:
    ObstacleType MyType() const override { return ObstacleType::Default; }

    void PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) override {
        StandardPlayerHit(player, atPlayerFront);
    }
    void NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) override {
        StandardRacerHit(racer, atPlayerFront);
    }
};

template <ObstacleType Type>
class StandardObstacle final : public DefaultObstacle {
public:
    ObstacleType MyType() const override { return Type; }
};

using CylinderObstacle = StandardObstacle<ObstacleType::Cylinder>;
using GroundSpikeObstacle = StandardObstacle<ObstacleType::GroundSpike>;
using GroundSpikeTripleObstacle = StandardObstacle<ObstacleType::GroundSpikeTriple>;
using RotatorCenterObstacle = StandardObstacle<ObstacleType::RotatorCenter>;
using RotatorStickObstacle = StandardObstacle<ObstacleType::RotatorStick>;
using SideSpikeObstacle = StandardObstacle<ObstacleType::SideSpike>;
using SmasherObstacle = StandardObstacle<ObstacleType::Smasher>;

}  // namespace Game
