#pragma once
// BallLocomotion: moves a ball forward along the track and makes it look as if it rolls.
// The same component serves the player's ball, the enemy balls and the racers.
//
// The forward motion is done by the track's spline follower, which carries the ball's parent
// along the path; this component decides the follower's speed every frame (world units per
// second), turns the follower round for the backward pushes of a crash and spins the ball's
// visual about its own x axis: turnSpeed / (2 pi x rolling radius) x 360 degrees per second.
// It also plays the crash pushes, the hop over a bump and the race-finish jump (tweens of
// the runtime's TweenSystem; without one these motions are skipped with a warning).
//
// Each frame: in the game state Paused the follower is held (speed 0) and only the spin runs;
// otherwise, while movement is enabled, the follower runs at moveSpeed (plus the catch-up
// speed of a racer) and the visual spins. With movement disabled nothing is driven.
//
// Settings: a ball without assets of its own loads them by name when created:
// "Default_Ball_Settings" (isPlayer) or "Enemy_Ball_Settings", "Default_Ball_Crash_Settings"
// and "Default_Ball_Bump_Animation_Settings"; a missing or broken asset stops with a
// platform::FatalError naming the file and field.

#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tween.h"
#include "player/ball_animation_settings.h"
#include "player/ball_component.h"
#include "player/ball_settings.h"
#include "shell/state/game_state.h"

namespace Game {

class IRaceFinish;

class BallLocomotion : public BallComponent {
public:
    static constexpr float kFallbackTurnSpeed = 15.0f;
    static constexpr float kStartedRollingRadius = 1.0f;
    static constexpr int kFinishCoinCount = 10;

    // Authored values.
    std::shared_ptr<const BallSettings> ballSettings;
    float turnSpeed = 0.0f;  // rolling speed, world units per second
    float moveSpeed = 0.0f;  // forward speed, world units per second
    bool stayOnStart = false;
    float staySpeed = 0.0f;
    std::shared_ptr<const BallCrashAnimationSettings> crashSettings;
    std::shared_ptr<const BallBumpAnimationSettings> bumpSettings;
    bool isPlayer = false;
    bool IsNPC = false;           // a racer: the catch-up speed applies
    bool IsSlowingByNpc = false;  // a racer's bump slows this ball; suspends the catch-up

    // The ball's settings, loading the default asset on first use when none was assigned.
    const BallSettings& GetBallSettings();
    const BallCrashAnimationSettings& CrashSettings();
    const BallBumpAnimationSettings& BumpSettings();

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    // The ball's visual, spun about its x axis.
    platform::Transform* TargetTransform() const;
    void SetTargetTransform(platform::Transform* target);
    // Raised and lowered by the bump hop.
    platform::Transform* BumpTransform() const;
    void SetBumpTransform(platform::Transform* bump);
    // The track follower; when none was set, the first found on this object or a parent.
    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) { _follower.Reset(follower); }

    bool MovementEnabled() const { return _movementEnabled; }
    float RollingRadius() const { return _rollingRadius; }
    // Spin of the visual in degrees per second (as of the last frame that spun it).
    float VerticalRotationValue() const { return _mVerticalRotationValue; }
    // The signed speed of the last crash or recovery sample, and its sign (+1 or -1).
    float VirtualMoveSpeed() const { return _virtualMoveSpeed; }
    float SignedMoveValue() const { return _signedMoveVal; }
    float AuxiliaryTurnSpeed() const { return _auxiliaryTurnSpeed; }
    bool InRaceFinishLine() const { return _inRaceFinishLine; }

    void StartMovement();
    // Subscribed by enemy balls to the game state: starts on InGame only.
    void StartMovement(GameState state);
    void StartMovementWithLessSpeed();
    void StartMovement(float speed, float radius);
    // Stops driving the follower (it keeps its last speed).
    void StopMovement() { _movementEnabled = false; }
    // The extra rolling speed (turnSpeed x multiplier) added when the rolling speed is next
    // derived from the forward speed.
    void AddAuxiliaryTurnSpeed(float multiplier) { _auxiliaryTurnSpeed = turnSpeed * multiplier; }

    // The ball hit something ahead: pushed backwards, then (unless dontRecover) back to its
    // settings' move speed. With dontRecover the ball stays stopped where the push ends.
    void PlayFrontCrashSequence(bool dontRecover = false);
    // The ball was hit from behind: shoved forwards, then back to its move speed.
    void PlayBackCrashAnimation();
    void PlayBumpAnimation();
    // The ball crossed the race finish and takes finish slot `target` for place `order`
    // (1 is first). Once per ball; see the implementation for the money paid.
    void PlayRaceFinishLineAnimation(IRaceFinish* finish, int order, platform::Transform* target,
                                     bool isPlayer, std::function<void()> finishAction = {});
    // Derives the rolling speed and the follower's direction from the signed forward speed.
    void SetSplineMotion(float signedSpeed);

    platform::Event<> OnCrashStarted;
    platform::Event<> OnCrashComplete;

    // Reads the speeds again, takes the scale handler's radius as the rolling radius.
    void Construct() override;

    void Awake() override;
    void Update() override;

private:
    void PlayRecovery();
    void PlayCrashPush(float fromSpeed, float toSpeed, float duration, bool dontRecover);
    void ApplyCrashSample(float signedSpeed);
    void UpdateCatchUp(float deltaTime);
    void DrawCatchUpWindow();
    void PayRaceFinish(IRaceFinish* finish, int order);
    void Spin(float deltaTime);

    platform::Ref<platform::SplineFollower> _follower;
    platform::Ref<platform::GameObject> _targetTransform;
    platform::Ref<platform::GameObject> _bumpTransform;

    bool _movementEnabled = false;
    float _rollingRadius = 0.0f;
    float _mVerticalRotationValue = 0.0f;
    float _targetedMoveSpeed = 0.0f;
    float _virtualMoveSpeed = 0.0f;
    float _signedMoveVal = 1.0f;
    float _auxiliaryTurnSpeed = 0.0f;
    bool _inRaceFinishLine = false;
    float _bumpRestHeight = 0.0f;

    // Racer catch-up window.
    float _npcExtraMoveTimer = 0.0f;
    float _npcExtraMoveTimeLimit = 5.0f;
    float _minDistance = 0.2f;
    float _maxDistance = 10.0f;
    float _minSpeed = 0.0f;
    float _maxSpeed = 20.0f;

    platform::Tween _crashTween;
    platform::Tween _recoveryTween;
    platform::Tween _bumpUpTween;
    platform::Tween _bumpDownTween;
    platform::Tween _raceFinishTween;
};

}  // namespace Game
