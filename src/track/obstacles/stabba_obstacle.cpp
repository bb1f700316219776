/*
 * Lets the blade hurt one ball and then shut: both detector handlers pass through Strike, which
 * spends the shared flag, before damage is dealt and the animation starts.
 */
#include "track/obstacles/stabba_obstacle.h"

#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"

namespace Game {

bool StabbaObstacle::Strike() {
    if (!_isCollidable) return false;
    _isCollidable = false;
    return true;
}

void StabbaObstacle::Close() {
    if (platform::Animator* animator = stabbaAnimator.get()) animator->CrossFade(closeAnimation, 0.0f);
}

void StabbaObstacle::PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) {
    // Strike comes before ConsumeRaceHit, so a refused race hit still spends the blade and leaves
    // it open.
    if (!player || !Strike() || !ConsumeRaceHit()) return;
    player->OnObstacleHit(ObstacleType::Stabba, damageAmount, atPlayerFront);
    Close();
}

void StabbaObstacle::NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    if (!ball || !Strike() || !ConsumeRaceHit()) return;
    ball->OnObstacleHit(ObstacleType::Stabba, damageAmount, atPlayerFront);
    Close();
}

}  // namespace Game
