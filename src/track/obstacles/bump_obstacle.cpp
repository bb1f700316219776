/*
 * Replaces the shared hit path with its own: neither handler calls ConsumeRaceHit, so a flag
 * limits the player and nothing limits the racers.
 */
#include "track/obstacles/bump_obstacle.h"

#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/helpers/npc_target_place.h"

namespace Game {

void BumpObstacle::OnCreated() {
    // The base call makes the detector subscriptions; without it neither handler below would run.
    DefaultObstacle::OnCreated();
    SetNpcTargetType(Game::NpcTargetType::Bump);
    SetPositive(false);
    SetOffsetValue(NpcTargetPlaceOf(Positioner()).offset);
}

void BumpObstacle::InitNpcTargetValues() {
    DefaultObstacle::InitNpcTargetValues();
    // The base call sets the type to Obstacle, so Bump has to be put back after it.
    SetNpcTargetType(Game::NpcTargetType::Bump);
}

void BumpObstacle::PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) {
    if (!player || _triggeredWithPlayer) return;
    _triggeredWithPlayer = true;
    player->OnObstacleHit(ObstacleType::Bump, damageAmount, atPlayerFront);
    if (IsRaceLevel()) player->InteractWithSlow(duration);
}

void BumpObstacle::NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    if (!ball) return;
    ball->OnObstacleHit(ObstacleType::Bump, damageAmount, atPlayerFront);
    if (IsRaceLevel()) ball->InteractWithSlow(duration);
}

}  // namespace Game
