#pragma once
// GameFeedback: the listener of the game moments that play a sound and a vibration, one
// per game scene. While enabled it is the balls' feedback player (BallFeedback), hears every
// breakable's glass break, plays the bonus walls' sounds (IBonusSounds) and the level's win
// and boost effects (ILevelEffects: confetti around the ball, a burst at the bonus start).

#include "bonus/stage/bonus_collaborators.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "player/ball_feedback.h"
#include "shell/level/level_collaborators.h"

namespace Game {

class GameFeedback : public platform::Component, public IBallFeedback, public IBonusSounds, public ILevelEffects {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Play(BallFeedbackMoment moment) override;
    void PlayBonusSound(BonusSound sound) override;
    void PlayWinEffect() override;
    void PlaySpeedBoostEffect() override;

private:
    platform::ScopedSubscription _glassBreaks;
};

}  // namespace Game
