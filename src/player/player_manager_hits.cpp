// PlayerManager: hits from track content (collectables, enemy balls, obstacles) and the
// crash reaction they share.

#include "player/ball_feedback.h"
#include "player/ball_hit_rules.h"
#include "player/ball_manager.h"
#include "player/player_manager.h"

namespace Game {

void PlayerManager::SpawnParticles(std::string_view name) {
    if (IBallParticles* particles = Particles()) particles->CreateParticles(name);
}

void PlayerManager::OnCollectableHit(int collectableAmount) {
    if (_isDead) return;
    BallFeedback::Play(BallFeedbackMoment::CollectCollectable);
    IncreaseNumberLevel(collectableAmount);
    if (IBallParticles* particles = Particles())
        particles->CreateParticles(particles->CollectableCollectParticle());
    OnPlayerMoment.Raise(PlayerMoment::Collected);
}

// Compares levels to decide who eats whom, and a tie goes to the player: at level 5 an enemy of 5
// is eaten and adds 5, while an enemy of 6 costs damageAmount, whatever the gap between the two
// levels.
void PlayerManager::OnBallHit(int ballNumberLevel, int damageAmount, bool atPlayerFront) {
    if (_isDead) return;
    if (_numberLevel < ballNumberLevel) {
        BallFeedback::Play(BallFeedbackMoment::BallCrash);
        SpawnParticles(BallParticleNames::Damage);
        DecreaseNumberLevel(damageAmount);
        // PlayCrashAnimation checks _isDead again, so if the decrease above leaves the ball dead,
        // no push is played, yet EnemyHit is still raised.
        PlayCrashAnimation(atPlayerFront);
        OnPlayerMoment.Raise(PlayerMoment::EnemyHit);
        return;
    }
    BallFeedback::Play(BallFeedbackMoment::BallSuccess);
    SpawnParticles(BallParticleNames::Eat);
    IncreaseNumberLevel(ballNumberLevel);
    OnPlayerMoment.Raise(PlayerMoment::EnemyEaten);
}

void PlayerManager::OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront) {
    if (_isDead) return;
    SpawnParticles(BallParticleNames::Damage);
    DecreaseNumberLevel(damageAmount);
    OnPlayerMoment.Raise(PlayerMoment::ObstacleHit);
    // The ball's reaction is asked for whatever the obstacle type, and its answer decides whether
    // the crash push follows; the damage above is taken either way.
    if (_ball.PlayObstacleReaction(obstType)) PlayCrashAnimation(atPlayerFront);
}

void PlayerManager::PlayCrashAnimation(bool atPlayerFront, bool dontRecover) {
    if (_isDead) return;
    BallFeedback::Play(BallFeedbackMoment::BallCrash);
    _ball.PlayCrashPush(atPlayerFront, dontRecover);
}

}  // namespace Game
