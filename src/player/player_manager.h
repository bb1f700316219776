#pragma once
// PlayerManager: the player's ball as the rest of the game sees it.
//
// It owns the ball's number level (never negative; shown above the ball as the bare number),
// turns hits from track content into level changes, crash reactions and effects, applies the
// temporary speed changes (boost pads, bump obstacles, a racer's bump; PlayerSpeedChanges),
// counts the level-end shields, decides death and starts the ball rolling on the first touch.
// It coordinates the ball's components: locomotion, scale, physics handler, the two swerve
// controllers and the optional presentation pieces (player_presentation.h, ball_particles.h).
//
// Index
//   number level   NumberLevel, SetNumberLevel, IncreaseNumberLevel, DecreaseNumberLevel(+WithShield)
//   hits           OnCollectableHit, OnBallHit, OnObstacleHit, PlayCrashAnimation
//   movement       StartMovement, StopAllMovement(+ForAnimation), speeds, InteractWithSpeed/Slow,
//                  SlowDown, SetNewBounds
//   physics        ChangePhysicModeStatus, Jump, Fall
//   death          DieCheck, DieFromTrigger
//   bonus stage    OnBonusEnter, OnBonusWallHit, OnBonusEndHit, CloseText, shield and finish effects
//   race           RaceFinishLineTriggerEnter
//   upgrades       OnStartLevelUpgradeTriggered, OnOneTimeSpecialOfferTriggered,
//                  OnShieldUpgradeTriggered, PlayLevelUpParticle
//
// Life: created by PlayerHolder from the ball template, which hands it the track follower and
// runs Init; idle until the first touch (or the race countdown) calls StartMovement; then
// rolling; dead after DieCheck or DieFromTrigger (every hit handler ignores a dead ball) or
// finished after StopAllMovement. It registers in the object registry (TavloObjectHelper,
// under PlayerManager, keyed by the ball object's instance id) while enabled.
// Main thread only; the speed timers are delayed calls on unscaled time.

#include <memory>

#include "input/horizontal_swerve_input_controller.h"
#include "input/input_controller.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/render/text_label.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "player/ball_hit_rules.h"
#include "player/ball_particles.h"
#include "player/interface_ref.h"
#include "player/obstacle_type.h"
#include "player/physic_flags_owner.h"
#include "player/player_physic_interaction_type.h"
#include "player/player_presentation.h"
#include "player/player_speed_changes.h"
#include "player/race_contracts.h"
#include "player/rolling_ball.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class BallManager;
class BallLocomotion;
class BallScaleHandler;
class PlayerPhysicHandler;
class Level;

// Moments of a run that statistics count.
enum class PlayerMoment { Collected, EnemyEaten, EnemyHit, ObstacleHit, Jumped };

class PlayerManager : public platform::Component,
                      public TavloCore::ITavloObject,
                      public IDoInteractWithNpc,
                      public IPhysicFlagsOwner,
                      public ISpeedChangeBall {
public:
    // Below this level every hit costs exactly one level.
    static constexpr float kCameraTargetBound = 1.25f;
    static constexpr float kDeathShrinkSeconds = 0.2f;

    PlayerManager();
    ~PlayerManager() override;

    // --- authored (set by the ball template) ------------------------------------------
    int startNumberLevel = 1;
    void SetNumberLevelTextHolder(platform::TextLabel* label) { _numberLevelTextHolder.Reset(label); }
    platform::TextLabel* NumberLevelTextHolder() const { return _numberLevelTextHolder.get(); }
    void SetPlayerController(HorizontalSwerveInputController* controller) {
        _playerController.Reset(controller);
    }
    HorizontalSwerveInputController* PlayerController() const { return _playerController.get(); }
    void SetCameraTargetController(HorizontalSwerveInputController* controller) {
        _cameraTargetController.Reset(controller);
    }
    HorizontalSwerveInputController* CameraTargetController() const { return _cameraTargetController.get(); }
    void SetCameraTarget(platform::Transform* target);
    platform::Transform* CameraTarget() const;
    void SetTrailRoot(platform::GameObject* trail) { _trailRoot.Reset(trail); }
    void SetPlayerShieldField(platform::GameObject* shield);
    platform::GameObject* PlayerShieldField() const { return _playerShieldField.get(); }
    // Presentation pieces; those not set are looked up on the ball's template tree at Init.
    void SetPlayerAnimation(IPlayerAnimation* animation) { _playerAnimation.Reset(animation); }
    void SetPlayerCostumeController(IPlayerCostumeController* costume) {
        _playerCostumeController.Reset(costume);
    }
    void SetLevelTextHolder(ILevelTextHolder* holder) { _levelTextHolder.Reset(holder); }
    void SetCameraTargetSetter(IPlayerCameraTargetSetter* setter) { _cameraTargetSetter.Reset(setter); }
    // The ball's effect manager; looked up on the ball's object tree at Init when not set.
    void SetParticles(IBallParticles* particles) { _particles.Reset(particles); }

    // --- run-time state ----------------------------------------------------------------
    // The static instance (set by Init); searched in the scene while there is none.
    static PlayerManager* Instance() {
        if (PlayerManager* instance = _instance.get()) return instance;
        return FindInstance();
    }

    platform::SplineFollower* Follower() const { return _ball.Follower(); }
    void SetFollower(platform::SplineFollower* follower) { _ball.SetFollower(follower); }
    platform::Transform* FollowerParent() const { return _ball.FollowerParent(); }
    void SetFollowerParent(platform::Transform* parent) { _ball.SetFollowerParent(parent); }
    // The follower's place on the track, 0..1 (0 without a follower).
    double Percent() const { return _ball.Percent(); }

    bool inPhysicMode = false;
    bool inRails = false;
    // True on the main road, false on a side road (set by the road manager).
    bool ReadyForBonus = true;

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    int NumberLevel() const { return _numberLevel; }
    int ShieldCount() const { return _currentShieldCountForLevelEnd; }
    int ShieldCountForLevelEnd() const { return _shieldCountForLevelEnd; }
    bool IsDead() const { return _isDead; }
    bool IsInitialized() const { return _isInitialized; }
    bool InteractedWithRaceFinish() const { return _interactedWithRaceFinish; }
    const PlayerSpeedChanges& SpeedChanges() const { return *_speedChanges; }
    bool HasDefaultSpeed() const { return _speedChanges->HasDefaultSpeed(); }
    bool HasBoostedSpeed() const { return _speedChanges->HasBoostedSpeed(); }
    bool HasSlowerSpeed() const { return _speedChanges->HasSlowerSpeed(); }
    // The drop that the last zero-force jump expects to end it (0: none).
    int RampDownInstanceID() const { return _ball.RampDownInstanceID(); }

    BallManager* GetBallManager() const;
    BallLocomotion* Locomotion() const override;
    BallScaleHandler* ScaleHandler() const;
    PlayerPhysicHandler* PhysicHandler() const;
    IBallParticles* Particles() const override { return _particles.get(); }
    platform::Component& SpeedTimerOwner() override { return *this; }
    // The input controller of the ball's object (the player controller in the template).
    IInputController* InputController() const { return _inputController.get(); }

    // What happened to the player's ball, for run statistics and the autoplay bot; raised
    // after the hit has been applied.
    platform::Event<PlayerMoment> OnPlayerMoment;
    platform::Event<int> OnNumberLevelChanged;
    platform::Event<float> OnScaleChanged;
    platform::Event<> OnMovementStarted;
    platform::Event<bool> OnPhysicModeChanged;

    // Run once by PlayerHolder after it handed over the follower and FollowerParent.
    void Init();
    // Hands `followed` (the holder's transform) and this manager to the camera-target setter
    // and initializes it; nothing without a setter.
    void SetPlayerCameraTargetCopyTransformAndInit(platform::Transform* followed);

    // --- number level ------------------------------------------------------------------
    void SetNumberLevel(int level);
    void IncreaseNumberLevel(int amount);
    // Below 5 the level drops by one whatever `amount` is; from 5 on by `amount`, to at
    // least 1. Then DieCheck.
    void DecreaseNumberLevel(int amount);
    // Uses up a shield instead, while one is left.
    void DecreaseNumberLevelWithShield(int amount);

    // --- hits from track content ---------------------------------------------------------
    void OnCollectableHit(int collectableAmount);
    // An enemy ball of `ballNumberLevel`: eaten (its level added) when the player's level is
    // at least as high, else the player loses `damageAmount` as above and crashes.
    void OnBallHit(int ballNumberLevel, int damageAmount, bool atPlayerFront);
    // Throws std::out_of_range naming "obstType" for a type outside ObstacleType (after the
    // level was lowered).
    void OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront);
    void PlayCrashAnimation(bool atPlayerFront, bool dontRecover = false);

    // --- movement ------------------------------------------------------------------------
    void StartMovement();
    void StopAllMovement();
    void StopAllMovementForAnimation();
    float GetSpeed() const override;
    // The move speed on the main road, the side speed on a side road.
    float GetDefaultSpeed() const override;
    void ApplyBonusSpeed(float speedToSet) override;
    void InteractWithSpeed(float duration) { _speedChanges->InteractWithSpeed(duration); }
    void InteractWithSlow(float duration) { _speedChanges->InteractWithSlow(duration); }
    void SlowDown() override { _speedChanges->SlowDown(); }
    void SetNewBounds(float bound);

    // --- physics -------------------------------------------------------------------------
    void ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type,
                                float targetJumpHeight = 0.0f);
    // `targetPoint` is handed on by ramps and not used.
    void Jump(float jumpForce, platform::Transform* targetPoint, float targetHeight, float leftVal,
              float rightVal, bool ignorePlayerHeight, int rampDownInstanceID = 0);
    void Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID = 0);
    void SetPhysicFlags(bool physicMode, bool rails) override;

    // --- death ---------------------------------------------------------------------------
    void DieCheck();
    void DieFromTrigger();

    // --- bonus stage ---------------------------------------------------------------------
    void OnBonusEnter();
    void OnBonusWallHit();
    void OnBonusEndHit(BonusEndPodium* podium);
    void CloseText();
    // Shows the shield bubble sized to the ball when shields were bought for this level;
    // answers the bubble (null when none is shown).
    platform::GameObject* PlayAndGetShieldParticles();
    void CloseShieldParticles();
    const ParticleList& PlayAndGetFinishBonusParticles();
    void DestroyFinishParticles();
    const ParticleList& BonusSpeedParticles() const { return _speedParticle; }

    // --- race ----------------------------------------------------------------------------
    // The ball crossed the finish into slot `point` for place `pointIndex` (1 is first).
    void RaceFinishLineTriggerEnter(platform::Transform* point, int pointIndex, IRaceFinish* finish);

    // --- upgrades ------------------------------------------------------------------------
    void OnStartLevelUpgradeTriggered();
    void OnOneTimeSpecialOfferTriggered();
    void OnShieldUpgradeTriggered();
    void PlayLevelUpParticle();

    void OnEnable() override;
    void OnDisable() override;

private:
    void StoreNumberLevel(int level);
    void ApplyNumberLevel();
    void WriteNumberLabel();
    int StartValue() const;
    void ResetToStartValue();
    void HideNumberLabel();
    void CacheComponents();
    void FindPresentationPieces();
    void SubscribeUpgradeValues();
    void UnsubscribeUpgradeValues();
    void SetSwerveControllersEnabled(bool enabled);
    void SpawnParticles(std::string_view name);
    void PlayCollectLabelAnimation();

    platform::Ref<platform::TextLabel> _numberLevelTextHolder;
    platform::Ref<HorizontalSwerveInputController> _playerController;
    platform::Ref<HorizontalSwerveInputController> _cameraTargetController;
    platform::Ref<platform::GameObject> _cameraTarget;
    platform::Ref<platform::GameObject> _trailRoot;
    platform::Ref<platform::GameObject> _playerShieldField;
    glm::vec3 _shieldBaseScale{1.0f};
    glm::vec3 _shieldBasePosition{0.0f};
    InterfaceRef<IPlayerAnimation> _playerAnimation;
    InterfaceRef<IPlayerCostumeController> _playerCostumeController;
    InterfaceRef<ILevelTextHolder> _levelTextHolder;
    InterfaceRef<IPlayerCameraTargetSetter> _cameraTargetSetter;

    RollingBall _ball;
    InterfaceRef<IBallParticles> _particles;
    InterfaceRef<IInputController> _inputController;

    int _numberLevel = 0;
    int _shieldCountForLevelEnd = 0;
    int _currentShieldCountForLevelEnd = 0;
    ParticleList _speedParticle;
    ParticleList _finishBonusParticleList;
    std::unique_ptr<PlayerSpeedChanges> _speedChanges;
    bool _isDead = false;
    bool _isInitialized = false;
    bool _interactedWithRaceFinish = false;
    bool _registered = false;

    platform::SubscriptionId _firstTouchSubscription = 0;
    platform::ScopedSubscription _levelValueSubscription;
    platform::ScopedSubscription _extraStartLevelSubscription;
    platform::ScopedSubscription _shieldValueSubscription;
    platform::ScopedSubscription _crashCompleteSubscription;
    platform::ScopedSubscription _physicModeSubscription;

    static PlayerManager* FindInstance();  // the scene's first, when none registered itself
    static platform::Ref<PlayerManager> _instance;
};

}  // namespace Game
