#pragma once
// BallFeedback: the game moments of a ball that play a vibration and a sound (the effects
// service implements IBallFeedback and installs itself at start-up). Without one installed
// the moments play nothing.

#include <cstdint>

namespace Game {

enum class BallFeedbackMoment : int32_t {
    CollectCollectable,
    BallCrash,
    BallSuccess,
    SpeedBoost,
    BumpObstacle,
    Jump,
    Fall,
    Landing,
};

const char* ToString(BallFeedbackMoment moment);

class IBallFeedback {
public:
    virtual ~IBallFeedback() = default;
    virtual void Play(BallFeedbackMoment moment) = 0;
};

class BallFeedback {
public:
    static void Play(BallFeedbackMoment moment) {
        if (_player) _player->Play(moment);
    }
    // The installed player is not owned; pass null to remove it.
    static void SetPlayer(IBallFeedback* player) { _player = player; }
    static IBallFeedback* Player() { return _player; }

private:
    static inline IBallFeedback* _player = nullptr;
};

}  // namespace Game
