#pragma once
// NpcPlayerManager: a racer's ball, the racers' counterpart of PlayerManager. It is built from
// the same ball components (locomotion, scale, PlayerPhysicHandler without camera target, a
// swerve controller flagged isAI) and follows the same number-level, obstacle and speed rules
// (ball_hit_rules.h, PlayerSpeedChanges); track content reaches it through INpcPlayerManager
// and INpcBallActions. Differences from the player's ball:
//   - it starts every race at number level kRaceStartLevel (20), whatever the upgrades; only a
//     start-level upgrade bought during the race sets it to startNumberLevel + upgrade values;
//   - it sets off when the player's ball does (PlayerManager::OnMovementStarted);
//   - no sound or vibration except the speed pad's; its label shows the bare number;
//   - dying (level 0 or a fail trigger) stops and shrinks it; the race goes on;
//   - at the finish it takes a slot without a place and is paid nothing.
// Life: created by NpcPlayerHolder, which hands it the lane follower, the holder's transform,
// the AI settings and the starting side offset and runs Init; Start puts it on its side
// offset and, 0.2 s later, starts its steering AI (NpcPlayerAI). Registered in the object
// registry under INpcPlayerManager while enabled.

#include <memory>
#include <optional>

#include "input/horizontal_swerve_input_controller.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/render/text_label.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "player/ball_particles.h"
#include "player/interface_ref.h"
#include "player/physic_flags_owner.h"
#include "player/player_physic_interaction_type.h"
#include "player/player_speed_changes.h"
#include "player/race_contracts.h"
#include "player/rolling_ball.h"
#include "race/racers/racer_ai_settings.h"
#include "track/helpers/npc_ball_actions.h"

namespace Game {

class BallManager;
class BallLocomotion;
class BallScaleHandler;
class PlayerPhysicHandler;
class NpcPlayerAI;
class PlayerManager;

class NpcPlayerManager : public platform::Component,
                         public INpcPlayerManager,
                         public INpcBallActions,
                         public IDoInteractWithNpc,
                         public IPhysicFlagsOwner,
                         public ISpeedChangeBall {
public:
    static constexpr int kRaceStartLevel = 20;
    static constexpr float kAIStartDelaySeconds = 0.2f;
    static constexpr float kDeathShrinkSeconds = 0.2f;

    NpcPlayerManager();
    ~NpcPlayerManager() override;

    // --- authored ------------------------------------------------------------------------
    int startNumberLevel = 3;
    void SetNumberLevelTextHolder(platform::TextLabel* label) { _numberLevelTextHolder.Reset(label); }
    void SetPlayerController(HorizontalSwerveInputController* controller) { _playerController.Reset(controller); }
    HorizontalSwerveInputController* PlayerController() const { return _playerController.get(); }

    // --- handed over by the holder before Init -------------------------------------------
    platform::SplineFollower* Follower() const { return _ball.Follower(); }
    void SetFollower(platform::SplineFollower* follower) { _ball.SetFollower(follower); }
    platform::Transform* FollowerParent() const { return _ball.FollowerParent(); }
    void SetFollowerParent(platform::Transform* parent) { _ball.SetFollowerParent(parent); }
    // Null: the AI's working values (react to everything).
    std::optional<RacerNpcAISettings> AISettings;
    float StarterXOffset = 0.0f;
    // The racer's lane order in its race, from 1 (the player's ball is 0); breaks finish ties.
    int RacerOrder = 1;

    // --- state ---------------------------------------------------------------------------
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    int NumberLevel() const { return _numberLevel; }
    int ShieldCount() const { return _currentShieldCountForLevelEnd; }
    bool IsDead() const { return _isDead; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsMoving() const { return _movementStarted; }
    bool inPhysicMode = false;
    bool inRails = false;
    // The follower's place on its track, 0..1.
    double Percent() const { return _ball.Percent(); }
    const PlayerSpeedChanges& SpeedChanges() const { return *_speedChanges; }
    // True once the racer crossed the finish line.
    bool Finished() const { return _finished; }

    BallLocomotion* Locomotion() const override;
    BallScaleHandler* ScaleHandler() const;
    PlayerPhysicHandler* PhysicHandler() const;
    NpcPlayerAI* AI() const;
    IBallParticles* Particles() const override { return _particles.get(); }
    platform::Component& SpeedTimerOwner() override { return *this; }

    platform::Event<int> OnNumberLevelChanged;
    platform::Event<float> OnScaleChanged;
    platform::Event<bool> OnPhysicModeChanged;

    void Init();
    void InitAI();
    void SetPlayerAndNpcDetector();

    // --- number level --------------------------------------------------------------------
    void SetNumberLevel(int level);
    void IncreaseNumberLevel(int amount);
    void DecreaseNumberLevel(int amount);
    void DecreaseNumberLevelWithShield(int amount);

    // --- what track content and other balls ask ------------------------------------------
    void OnCollectableHit(int collectableAmount) override;
    void OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront) override;
    void PlayCrashAnimation(bool atPlayerFront, bool dontRecover = false);
    void InteractWithSlow(float duration) override { _speedChanges->InteractWithSlow(duration); }
    void InteractWithSpeed(float duration) override { _speedChanges->InteractWithSpeed(duration); }
    void SlowDown() override { _speedChanges->SlowDown(); }
    void Jump(float jumpForce, platform::Transform* targetPoint, float targetHeight, float leftVal, float rightVal,
              bool ignorePlayerHeight, int rampDownInstanceID) override;
    void Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID) override;
    void DieFromTrigger() override;
    void DieCheck();
    // The racer crossed the finish into slot `point` (null when none was left).
    void RaceFinishLineTriggerEnter(platform::Transform* point, IRaceFinish* finish);

    // --- movement ------------------------------------------------------------------------
    void StartMovement();
    float GetSpeed() const override;
    float GetDefaultSpeed() const override;
    void ApplyBonusSpeed(float speedToSet) override;
    void SetNewBounds(float bound);
    void ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type, float targetJumpHeight = 0.0f);
    void SetPhysicFlags(bool physicMode, bool rails) override;

    // --- upgrades ------------------------------------------------------------------------
    void OnStartLevelUpgradeTriggered();
    void OnShieldUpgradeTriggered();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CacheComponents();
    void ApplyNumberLevel();
    void HaltOnTrack();
    void Shrink();
    void FollowPlayerStart();

    platform::Ref<platform::TextLabel> _numberLevelTextHolder;
    platform::Ref<HorizontalSwerveInputController> _playerController;
    RollingBall _ball;
    platform::Ref<NpcPlayerAI> _npcPlayerAI;
    InterfaceRef<IBallParticles> _particles;
    std::unique_ptr<PlayerSpeedChanges> _speedChanges;

    int _numberLevel = 0;
    int _shieldCountForLevelEnd = 0;
    int _currentShieldCountForLevelEnd = 0;
    bool _isDead = false;
    bool _isInitialized = false;
    bool _movementStarted = false;
    bool _finished = false;
    bool _registered = false;

    platform::Ref<platform::Component> _followedPlayer;
    platform::ScopedSubscription _playerStartSubscription;
    platform::ScopedSubscription _levelValueSubscription;
    platform::ScopedSubscription _shieldValueSubscription;
    platform::ScopedSubscription _crashStartedSubscription;
    platform::ScopedSubscription _crashCompleteSubscription;
    platform::ScopedSubscription _physicModeSubscription;
};

}  // namespace Game
