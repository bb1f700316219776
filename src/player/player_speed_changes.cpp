/*
 * Scales the ball's speed at once on a boost, slow or racer hit and leaves a delayed call to bring
 * the default speed back. Boosts and slows keep separate counts of their timers, and the default
 * returns when a count runs out. A racer hit overrides both: it clears the counts and raises the
 * flag that Blocked reads, so boosts and slows are refused until its own timer fires.
 */
#include "player/player_speed_changes.h"

#include "player/ball_feedback.h"
#include "player/ball_locomotion.h"
#include "player/delayed_call.h"

namespace Game {

bool PlayerSpeedChanges::Blocked() const {
    // A ball without a locomotion counts as being off the finish line.
    const BallLocomotion* locomotion = _owner.Locomotion();
    return _isSlowingByOtherPlayer || (locomotion && locomotion->InRaceFinishLine());
}

float PlayerSpeedChanges::Speed() const {
    return _owner.GetSpeed();
}

void PlayerSpeedChanges::SetSpeed(float speed) {
    _owner.ApplyBonusSpeed(speed);
}

void PlayerSpeedChanges::InteractWithSpeed(float duration) {
    if (Blocked()) return;
    BallFeedback::Play(BallFeedbackMoment::SpeedBoost);
    // Returning to the default first keeps the slowed speed out of the product: with a default of
    // 10, boosting from 7.5 would give 11.25 instead of 15.
    if (_hasSlowerSpeed) {
        SetSpeed(_owner.GetDefaultSpeed());
        _hasSlowerSpeed = false;
    }
    _hasDefaultSpeed = false;
    _hasBoostedSpeed = true;
    // The count is tested before it is raised: a speed of 10 becomes 15 with the first boost and
    // 15.75 with a second.
    SetSpeed(Speed() * (_playerBoosterCount == 0 ? kBoostFactor : kStackedBoostFactor));
    ++_playerBoosterCount;
    // The effects of an earlier boost make way for this one's.
    DestroyParticles(_speedParticleList);
    if (IBallParticles* particles = _owner.Particles()) {
        _speedParticleList = particles->CreateAndGetParticles(BallParticleNames::Speed);
    }
    CallAfterRealSeconds(_owner.SpeedTimerOwner(), duration, [this] { BoostEnded(); });
}

void PlayerSpeedChanges::BoostEnded() {
    if (!Blocked()) {
        --_playerBoosterCount;
        // SlowDown zeroes the count while older timers are still pending, so a late one can take
        // it to -1; resetting it to 0 lets the next boost use the full factor.
        if (_playerBoosterCount <= 0) {
            _playerBoosterCount = 0;
            SetSpeed(_owner.GetDefaultSpeed());
            _hasDefaultSpeed = true;
            _hasBoostedSpeed = false;
        }
    }
    DestroyParticles(_speedParticleList);
}

void PlayerSpeedChanges::InteractWithSlow(float duration) {
    if (Blocked()) return;
    if (_hasBoostedSpeed) {
        SetSpeed(_owner.GetDefaultSpeed());
        _hasBoostedSpeed = false;
    }
    _hasDefaultSpeed = false;
    _hasSlowerSpeed = true;
    SetSpeed(Speed() * (_playerBumpCount == 0 ? kSlowFactor : kStackedSlowFactor));
    ++_playerBumpCount;
    CallAfterRealSeconds(_owner.SpeedTimerOwner(), duration, [this] { SlowEnded(); });
}

void PlayerSpeedChanges::SlowEnded() {
    if (Blocked()) return;
    --_playerBumpCount;
    if (_playerBumpCount > 0) return;
    _playerBumpCount = 0;
    SetSpeed(_owner.GetDefaultSpeed());
    _hasSlowerSpeed = false;
    _hasDefaultSpeed = true;
}

void PlayerSpeedChanges::SlowDown() {
    BallLocomotion* locomotion = _owner.Locomotion();
    if (locomotion && locomotion->InRaceFinishLine()) return;
    if (_crashFeedbackOnRacerBump) BallFeedback::Play(BallFeedbackMoment::BallCrash);
    // A repeated hit can still play the crash feedback, but it neither restarts nor lengthens the
    // slowdown.
    if (_isSlowingByOtherPlayer) return;
    _isSlowingByOtherPlayer = true;
    if (locomotion) locomotion->IsSlowingByNpc = true;
    _playerBoosterCount = 0;
    _playerBumpCount = 0;
    _hasDefaultSpeed = false;
    _hasBoostedSpeed = false;
    _hasSlowerSpeed = false;
    DestroyParticles(_speedParticleList);
    SetSpeed(_owner.GetDefaultSpeed() * kRacerBumpFactor);
    CallAfterRealSeconds(_owner.SpeedTimerOwner(), kRacerBumpSeconds, [this] { RacerBumpEnded(); });
}

// Skips the Blocked test the other timers make, because the flag cleared here would itself make
// Blocked true.
void PlayerSpeedChanges::RacerBumpEnded() {
    SetSpeed(_owner.GetDefaultSpeed());
    _hasDefaultSpeed = true;
    _isSlowingByOtherPlayer = false;
    if (BallLocomotion* locomotion = _owner.Locomotion()) locomotion->IsSlowingByNpc = false;
}

}  // namespace Game
