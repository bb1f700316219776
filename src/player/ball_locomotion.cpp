/*
 * Moves a ball along its spline, rolls its visible part, and plays the crash, bump and race finish
 * motions. moveSpeed is the shared value: starts and crash tweens write it, and Update hands it to
 * the follower each frame while movement is enabled. It holds a magnitude during a crash, while
 * the sign goes to the follower as a direction and to turnSpeed as the sense of rolling. Settings
 * are loaded on first use and then kept. A crash runs as a push that either leads into a recovery
 * or ends with the ball stopped.
 */
#include "player/ball_locomotion.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/tween_system.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "player/race_contracts.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "upgrades/formula/formula.h"

namespace Game {

namespace {

// May return null after logging, so each motion has to check the result and leave the ball in a
// usable state without it.
platform::TweenSystem* Tweens(const char* motion) {
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) platform::log::Warning(std::string("ball: no tween system, ") + motion + " skipped");
    return tweens;
}

// Without a state handler the game counts as running.
bool IsPaused() {
    GameStateHandler* state = GameStateHandler::Instance();
    return state && state->CurrentState() == GameState::Paused;
}

// Money for finishing a race in place `order` (1 is first).
int RaceFinishMoney(int order) {
    switch (order) {
        case 1:
            return 200;
        case 2:
            return 150;
        case 3:
            return 100;
        // Every place from fourth on pays 10, and so does an order below 1.
        default:
            return 10;
    }
}

// Track distance of `follower` from the start of its path (0 without a path).
float DistanceFromStart(const platform::SplineFollower* follower) {
    return follower ? follower->distance() : 0.0f;
}

}  // namespace

// The asset is chosen once, on the first call, so isPlayer must be set before Awake or Construct
// runs; changing it later does not swap the settings.
const BallSettings& BallLocomotion::GetBallSettings() {
    if (!ballSettings) {
        ballSettings = BallSettings::Builtin(isPlayer ? BallSettings::kPlayerDefaultAssetName
                                                      : BallSettings::kEnemyDefaultAssetName);
    }
    return *ballSettings;
}

const BallCrashAnimationSettings& BallLocomotion::CrashSettings() {
    if (!crashSettings) crashSettings = BallCrashAnimationSettings::Default();
    return *crashSettings;
}

const BallBumpAnimationSettings& BallLocomotion::BumpSettings() {
    if (!bumpSettings) bumpSettings = BallBumpAnimationSettings::Default();
    return *bumpSettings;
}

platform::Transform* BallLocomotion::TargetTransform() const {
    return _targetTransform ? &_targetTransform->transform() : nullptr;
}

// The reference is kept to the game object, and the transform is fetched from it at each use. Null
// clears the target, after which Spin only updates the rotation value.
void BallLocomotion::SetTargetTransform(platform::Transform* target) {
    _targetTransform.Reset(target ? &target->gameObject() : nullptr);
}

platform::Transform* BallLocomotion::BumpTransform() const {
    return _bumpTransform ? &_bumpTransform->transform() : nullptr;
}

void BallLocomotion::SetBumpTransform(platform::Transform* bump) {
    _bumpTransform.Reset(bump ? &bump->gameObject() : nullptr);
}

void BallLocomotion::Awake() {
    const BallSettings& settings = GetBallSettings();
    moveSpeed = settings.BallMoveSpeed();
    _targetedMoveSpeed = moveSpeed;
    turnSpeed = settings.BallTurnSpeed();
    // Both calls are made for their loading: a missing or bad asset then fails here instead of in
    // the middle of the first crash or bump.
    CrashSettings();
    BumpSettings();
    // A follower that was already assigned wins over the one found among the parents.
    if (!_follower) _follower.Reset(gameObject().GetComponentInParent<platform::SplineFollower>());
}

void BallLocomotion::Construct() {
    const BallSettings& settings = GetBallSettings();
    moveSpeed = settings.BallMoveSpeed();
    turnSpeed = settings.BallTurnSpeed();
    _virtualMoveSpeed = moveSpeed;
    // Gives the ball a radius to roll with before the start; the parameterless start replaces it
    // with kStartedRollingRadius.
    if (auto* scale = GetComponent<BallScaleHandler>()) _rollingRadius = scale->CurrentRadius();
    _isConstructed = true;
}

void BallLocomotion::StartMovement() {
    if (turnSpeed <= 0.0f) turnSpeed = kFallbackTurnSpeed;
    if (auto* follower = Follower()) {
        follower->SetFollowSpeed(moveSpeed);
        follower->SetFollow(true);
    }
    // Brings back the full speed taken from the settings in Awake, which matters after a start at
    // staySpeed had lowered moveSpeed.
    moveSpeed = _targetedMoveSpeed;
    _rollingRadius = kStartedRollingRadius;
    _movementEnabled = true;
}

void BallLocomotion::StartMovement(GameState state) {
    // Can be fed every state change, since states other than InGame do nothing.
    if (state != GameState::InGame) return;
    if (stayOnStart) {
        StartMovementWithLessSpeed();
    } else {
        StartMovement();
    }
}

// Leaves _targetedMoveSpeed alone, so a later StartMovement() can still raise the ball to full
// speed.
void BallLocomotion::StartMovementWithLessSpeed() {
    moveSpeed = staySpeed;
    if (auto* follower = Follower()) {
        follower->SetFollowSpeed(moveSpeed);
        follower->SetFollow(true);
    }
    _rollingRadius = kStartedRollingRadius;
    _movementEnabled = true;
}

// Does not switch the follower on; Update only passes it the speed.
void BallLocomotion::StartMovement(float speed, float radius) {
    moveSpeed = speed;
    _rollingRadius = radius;
    _movementEnabled = true;
}

void BallLocomotion::Update() {
    const float deltaTime = platform::Time::deltaTime();
    if (IsPaused()) {
        // Only the follower is held at zero. moveSpeed keeps its value, so the first unpaused
        // Update with movement enabled resumes at the old speed.
        if (auto* follower = Follower()) follower->SetFollowSpeed(0.0f);
        Spin(deltaTime);
        return;
    }
    if (!_movementEnabled) return;
    // Must come before the catch-up step, which overrides this plain speed while its window is
    // open.
    if (auto* follower = Follower()) follower->SetFollowSpeed(moveSpeed);
    if (IsNPC && !IsSlowingByNpc) UpdateCatchUp(deltaTime);
    Spin(deltaTime);
}

void BallLocomotion::Spin(float deltaTime) {
    // Before the first start the radius is 0; a ball that is not rolling does not spin.
    _mVerticalRotationValue = _rollingRadius > 0.0f
                                  ? turnSpeed / (2.0f * std::numbers::pi_v<float> * _rollingRadius) * 360.0f
                                  : 0.0f;
    platform::Transform* target = TargetTransform();
    if (!target) return;
    const float degrees = _mVerticalRotationValue * deltaTime;
    // Multiplying on the right turns the ball about its own x axis, whatever its current
    // orientation.
    target->SetLocalRotation(target->localRotation() *
                             glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
}

// Runs a repeating cycle on one timer. Below zero the ball keeps the plain speed Update has just
// set, between zero and the limit it gets an extra speed based on the player's lead, and at the
// limit a new cycle is drawn. With a start of -5 and a limit of 4, that is about 5 seconds plain
// and then 4 with the extra.
void BallLocomotion::UpdateCatchUp(float deltaTime) {
    _npcExtraMoveTimer += deltaTime;
    if (_npcExtraMoveTimer > 0.0f && _npcExtraMoveTimer < _npcExtraMoveTimeLimit) {
        PlayerManager* player = PlayerManager::Instance();
        if (player && Follower()) {
            // Positive while the player is ahead of this ball, negative once the ball leads.
            const float lead = DistanceFromStart(player->Follower()) - DistanceFromStart(Follower());
            const float extra = static_cast<float>(
                Tavlo::Formula::Formula1::ClampedMap(lead, _minDistance, _maxDistance, _minSpeed, _maxSpeed));
            Follower()->SetFollowSpeed(moveSpeed + extra);
        }
    } else if (_npcExtraMoveTimer >= _npcExtraMoveTimeLimit) {
        DrawCatchUpWindow();
    }
}

void BallLocomotion::DrawCatchUpWindow() {
    platform::RandomSource& random = platform::RandomSource::Default();
    // The negative start is the waiting time before the next window opens.
    _npcExtraMoveTimer = random.RangeFloat(-7.0f, -3.0f);
    _npcExtraMoveTimeLimit = random.RangeFloat(3.0f, 7.0f);
    _minDistance = static_cast<float>(random.RangeInt(-10, 10));
    // Drawn from _minDistance upwards so that the distance range is not reversed.
    _maxDistance = random.RangeFloat(_minDistance, 10.0f);
    // Can be below zero, in which case the extra slows the ball. It stays under _maxSpeed, whose
    // draw starts at 5.
    _minSpeed = random.RangeFloat(-1.0f, 4.0f);
    _maxSpeed = random.RangeFloat(5.0f, 25.0f);
}

void BallLocomotion::SetSplineMotion(float signedSpeed) {
    _virtualMoveSpeed = signedSpeed;
    _signedMoveVal = signedSpeed < 0.0f ? -1.0f : 1.0f;
    const BallSettings& settings = GetBallSettings();
    const float maxMove = settings.BallMoveSpeed();
    // The linear map of [-maxMove, maxMove] onto [-maxTurn, maxTurn]; a zero move speed maps nothing.
    const float mapped = maxMove != 0.0f ? signedSpeed * settings.BallTurnSpeed() / maxMove : 0.0f;
    // With a settings move speed of 10 and turn speed of 300, a signed speed of -5 maps to -150,
    // so the ball rolls backwards at half rate before the auxiliary part is added.
    turnSpeed = _auxiliaryTurnSpeed + mapped;
    platform::SplineFollower* follower = Follower();
    if (!follower) return;
    // The direction is set only when it changes, and a speed of exactly zero keeps the current
    // one.
    if (signedSpeed < 0.0f && follower->direction() != platform::SplineDirection::Backward) {
        follower->SetDirection(platform::SplineDirection::Backward);
    } else if (signedSpeed > 0.0f && follower->direction() != platform::SplineDirection::Forward) {
        follower->SetDirection(platform::SplineDirection::Forward);
    }
}

void BallLocomotion::ApplyCrashSample(float signedSpeed) {
    // Update sends moveSpeed to the follower, so it gets the size only; SetSplineMotion turns the
    // sign into a direction.
    moveSpeed = std::abs(signedSpeed);
    SetSplineMotion(signedSpeed);
}

void BallLocomotion::PlayFrontCrashSequence(bool dontRecover) {
    const BallCrashAnimationSettings& crash = CrashSettings();
    const float duration = dontRecover ? crash.BonusRecoveryTime() : crash.CrashImpulseTime();
    // Negative speeds push the ball back along the track. With an impulse speed of 25 the push
    // grows from -6.25 to -25.
    PlayCrashPush(-0.25f * crash.CrashImpulseSpeed(), -crash.CrashImpulseSpeed(), duration, dontRecover);
}

void BallLocomotion::PlayBackCrashAnimation() {
    const BallCrashAnimationSettings& crash = CrashSettings();
    PlayCrashPush(0.0f, crash.CrashImpulseSpeed(), crash.CrashImpulseTime(), false);
}

void BallLocomotion::PlayCrashPush(float fromSpeed, float toSpeed, float duration, bool dontRecover) {
    // Both tweens write moveSpeed, so a crash during an earlier push or recovery has to end that
    // one first.
    _crashTween.Kill();
    _recoveryTween.Kill();
    OnCrashStarted.Raise();
    platform::TweenSystem* tweens = Tweens("crash push");
    if (!tweens) return;
    _crashTween = tweens->Value<float>(fromSpeed, toSpeed, duration, [this](float v) { ApplyCrashSample(v); })
                      .LinkTo(*this)
                      .OnComplete([this, dontRecover] {
                          if (!dontRecover) {
                              PlayRecovery();
                              return;
                          }
                          // Without this Update would hand moveSpeed back to the follower on the
                          // next frame and undo the stop.
                          _movementEnabled = false;
                          if (auto* follower = Follower()) {
                              follower->SetFollowSpeed(0.0f);
                              follower->SetFollow(false);
                          }
                      });
}

void BallLocomotion::PlayRecovery() {
    _recoveryTween.Kill();
    // Marks the end of the push, not of the recovery, and is not raised for a crash that does not
    // recover.
    OnCrashComplete.Raise();
    platform::TweenSystem* tweens = Tweens("crash recovery");
    if (!tweens) return;
    _recoveryTween =
        tweens
            ->Value<float>(moveSpeed, GetBallSettings().BallMoveSpeed(), CrashSettings().RecoveryTime(),
                           [this](float v) { ApplyCrashSample(v); })
            .LinkTo(*this);
}

void BallLocomotion::PlayBumpAnimation() {
    platform::Transform* bump = BumpTransform();
    platform::TweenSystem* tweens = Tweens("bump hop");
    if (!bump || !tweens) return;
    // A hop cut short by the next one would leave the ball raised: the new hop starts from
    // the rest height the first one remembered.
    const bool hopRunning = _bumpUpTween.IsActive() || _bumpDownTween.IsActive();
    _bumpUpTween.Kill(false);
    _bumpDownTween.Kill(true);
    glm::vec3 local = bump->localPosition();
    if (hopRunning) {
        local.y = _bumpRestHeight;
        bump->SetLocalPosition(local);
    } else {
        _bumpRestHeight = local.y;
    }
    const BallBumpAnimationSettings& settings = BumpSettings();
    _bumpUpTween = tweens
                       ->MoveAxis(*bump, platform::Axis::Y, _bumpRestHeight + settings.BumpHeightValue(),
                                  settings.BumpDuration(), platform::Space::Local)
                       .OnComplete([this, bump, tweens] {
                           _bumpDownTween = tweens->MoveAxis(*bump, platform::Axis::Y, _bumpRestHeight,
                                                             BumpSettings().BumpRecoveryDuration(),
                                                             platform::Space::Local);
                       });
}

void BallLocomotion::PlayRaceFinishLineAnimation(IRaceFinish* finish, int order, platform::Transform* target,
                                                 bool isPlayerBall, std::function<void()> finishAction) {
    // A second trigger while the flag is set is ignored, so the prize is not paid twice.
    if (_inRaceFinishLine) return;
    _inRaceFinishLine = true;
    _raceFinishTween.Complete();
    // The tweens below move the ball's own transform, so the follower must stop placing it first.
    if (auto* follower = Follower()) follower->SetEnabled(false);
    platform::TweenSystem* tweens = Tweens("race finish");
    if (!tweens || !target) {
        // No slot left (or no tweens): the ball stops on the line and the finish still counts.
        if (auto* follower = Follower()) follower->SetFollowSpeed(0.0f);
        if (!isPlayerBall) return;
        if (!IsNPC) PayRaceFinish(finish, order);
        StopMovement();
        if (finishAction) Invoke(std::move(finishAction), 2.0f);
        return;
    }

    platform::Transform& ball = transform();
    const glm::vec3 slot = target->position();
    // The ball's current height is added on top of the 3 units: a slot at height 1 and a ball at
    // 0.5 give a peak of 4.5.
    const glm::vec3 above(slot.x, slot.y + 3.0f + ball.position().y, slot.z);
    const glm::quat orientation = ball.rotation();
    platform::Sequence sequence = tweens->CreateSequence();
    sequence.Append(tweens->Move(ball, above, 0.5f).SetEase(platform::Ease::InCubic))
        .Append(tweens->Move(ball, slot, 0.2f).SetEase(platform::Ease::OutCubic))
        .Append(tweens->Rotate(ball, orientation, 0.2f))
        .LinkTo(*this)
        .OnComplete([this, finish, order, isPlayerBall, action = std::move(finishAction), tweens] {
            // The finish pointer is held until here, about 0.9 seconds after the start, so the
            // finish must outlive the sequence. Balls other than the player's only have their
            // follower speed zeroed; the payout also requires that the ball is not an NPC.
            if (auto* follower = Follower()) follower->SetFollowSpeed(0.0f);
            if (!isPlayerBall) return;
            if (!IsNPC) PayRaceFinish(finish, order);
            StopMovement();
            if (action) tweens->DelayedCall(2.0f, action).LinkTo(*this);
        });
    _raceFinishTween = sequence;
}

void BallLocomotion::PayRaceFinish(IRaceFinish* finish, int order) {
    if (auto* coins = IFlyingCoinSpawner::Current())
        coins->SpawnCoins(transform().position(), kFinishCoinCount);
    if (auto* score = TavloCore::Singleton::Get<ScoreManager>()) score->IncreaseScore(RaceFinishMoney(order));
    // Coins and money are given for any place, but effects only for the first three, and a null
    // finish just skips them.
    if (!finish || order < 1 || order > 3) return;
    if (order == 1) {
        finish->PlayFirstPlaceEffect();
    } else {
        finish->PlayOtherPlaceEffect();
    }
}

}  // namespace Game
