/*
 * Turns game moments into PlayFx calls. OnEnable installs this component as the ball feedback
 * player and subscribes to glass breaks, and OnDisable undoes both; the bonus and level effects
 * are called directly through their interfaces.
 */
#include "presentation/feedback/game_feedback.h"

#include "player/ball_particles.h"
#include "player/player_manager.h"
#include "presentation/effects/play_fx.h"
#include "track/breakables/breakable_feedback.h"

namespace Game {

namespace {
// The confetti of a won level, around the player's ball (the particle container names it).
constexpr std::string_view kWinParticle = "WinConfetti";
}  // namespace

void GameFeedback::OnEnable() {
    BallFeedback::SetPlayer(this);
    _glassBreaks = BreakableFeedback::OnGlassBreak().SubscribeScoped([] { PlayFx::GlassBreak(); });
}

void GameFeedback::OnDisable() {
    // Only its own registration is cleared, so another player set in the meantime stays in place.
    if (BallFeedback::Player() == this) BallFeedback::SetPlayer(nullptr);
    // Assigning an empty subscription drops the held one, so glass breaks are no longer heard.
    _glassBreaks = {};
}

void GameFeedback::Play(BallFeedbackMoment moment) {
    // There is no default, so a value outside these cases plays nothing.
    switch (moment) {
        case BallFeedbackMoment::CollectCollectable: PlayFx::CollectCollectable(); break;
        case BallFeedbackMoment::BallCrash: PlayFx::BallCrash(); break;
        case BallFeedbackMoment::BallSuccess: PlayFx::BallSuccess(); break;
        case BallFeedbackMoment::SpeedBoost: PlayFx::SpeedBoost(); break;
        case BallFeedbackMoment::BumpObstacle: PlayFx::BumpObstacle(); break;
        case BallFeedbackMoment::Jump: PlayFx::Jump(); break;
        case BallFeedbackMoment::Fall: PlayFx::Fall(); break;
        case BallFeedbackMoment::Landing: PlayFx::Landing(); break;
    }
}

void GameFeedback::PlayBonusSound(BonusSound sound) {
    if (sound == BonusSound::BonusWall) {
        PlayFx::BonusWall();
    } else {
        PlayFx::BonusWallFail();
    }
}

void GameFeedback::PlayWinEffect() {
    PlayFx::Win();
    auto* player = FindCollaborator<PlayerManager>();
    // Without a player manager or its particles the confetti is skipped.
    if (IBallParticles* particles = player ? player->Particles() : nullptr) particles->CreateParticles(kWinParticle);
}

void GameFeedback::PlaySpeedBoostEffect() {
    PlayFx::SpeedBoost();
}

}  // namespace Game
