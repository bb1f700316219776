#pragma once
// PlayerSpeedChanges: the player's temporary speed changes and the flags of which speed
// regime is active. Speeds are the locomotion's forward speed (world units per second); the
// default speed is the manager's GetDefaultSpeed (main or side road). Timers are delayed
// calls on unscaled time, tied to the manager's life; they check the finish-line and
// slowed-by-racer states again when they fire.
//
//   boost pad   x1.5 (x1.05 while a boost is running) for `duration`; the default speed
//               returns when the last running boost's timer fires. A slow is cancelled first.
//   bump        x0.75 (x0.95 while a slow is running), the same way; a boost is cancelled first.
//   racer bump  half the default speed for 0.5 s; cancels every boost and slow at once.
// Boost pads and bumps do nothing on the race finish line or while a racer's bump slows the ball.
// The player's ball and the racers' balls share these rules; each owner says whether the
// racer bump plays the crash feedback (the player's does, a racer's is silent).

#include "platform/scene/component.h"
#include "player/ball_particles.h"

namespace Game {

class BallLocomotion;

// The ball whose speed changes: the player's manager or a racer's.
class ISpeedChangeBall {
public:
    virtual ~ISpeedChangeBall() = default;
    virtual BallLocomotion* Locomotion() const = 0;
    virtual float GetSpeed() const = 0;
    // The move speed on the main road, the side speed on a side road.
    virtual float GetDefaultSpeed() const = 0;
    virtual void ApplyBonusSpeed(float speedToSet) = 0;
    virtual IBallParticles* Particles() const = 0;
    // The component the speed timers live with (they never fire once it is destroyed).
    virtual platform::Component& SpeedTimerOwner() = 0;
};

class PlayerSpeedChanges {
public:
    static constexpr float kBoostFactor = 1.5f;
    static constexpr float kStackedBoostFactor = 1.05f;
    static constexpr float kSlowFactor = 0.75f;
    static constexpr float kStackedSlowFactor = 0.95f;
    static constexpr float kRacerBumpFactor = 0.5f;
    static constexpr float kRacerBumpSeconds = 0.5f;

    PlayerSpeedChanges(ISpeedChangeBall& owner, bool crashFeedbackOnRacerBump)
        : _owner(owner), _crashFeedbackOnRacerBump(crashFeedbackOnRacerBump) {}

    bool HasDefaultSpeed() const { return _hasDefaultSpeed; }
    bool HasBoostedSpeed() const { return _hasBoostedSpeed; }
    bool HasSlowerSpeed() const { return _hasSlowerSpeed; }
    bool IsSlowingByOtherPlayer() const { return _isSlowingByOtherPlayer; }
    int BoosterCount() const { return _playerBoosterCount; }
    int BumpCount() const { return _playerBumpCount; }
    // The effects of the latest boost (empty when none runs).
    const ParticleList& SpeedParticles() const { return _speedParticleList; }

    void InteractWithSpeed(float duration);
    void InteractWithSlow(float duration);
    void SlowDown();

private:
    bool Blocked() const;
    void SetSpeed(float speed);
    float Speed() const;
    void BoostEnded();
    void SlowEnded();
    void RacerBumpEnded();

    ISpeedChangeBall& _owner;
    bool _crashFeedbackOnRacerBump = true;
    bool _hasDefaultSpeed = true;
    bool _hasBoostedSpeed = false;
    bool _hasSlowerSpeed = false;
    bool _isSlowingByOtherPlayer = false;
    int _playerBoosterCount = 0;
    int _playerBumpCount = 0;
    ParticleList _speedParticleList;
};

}  // namespace Game
