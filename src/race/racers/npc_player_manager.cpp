/*
 * Runs a racer's ball from setup to death or finish, leaving the ball mechanics to _ball and the
 * speed effects to _speedChanges. Init caches the components, subscribes to their events and sets
 * the first level; Start places the ball and schedules the AI, and Update keeps looking for the
 * player until movement begins. Level changes pass through SetNumberLevel, which updates scale,
 * listeners and label together. Both ways of dying share HaltOnTrack and Shrink, and the _isDead
 * flag they set turns away later hits, jumps, falls and crash pushes.
 */
#include "race/racers/npc_player_manager.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "player/ball_hit_rules.h"
#include "player/ball_locomotion.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "player/player_physic_handler.h"
#include "player/player_upgrade_values.h"
#include "race/racers/npc_player_ai.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"

namespace Game {

NpcPlayerManager::NpcPlayerManager()
    : _speedChanges(std::make_unique<PlayerSpeedChanges>(*this, /*crashFeedbackOnRacerBump=*/false)) {}

NpcPlayerManager::~NpcPlayerManager() = default;

BallLocomotion* NpcPlayerManager::Locomotion() const {
    return _ball.Locomotion();
}
BallScaleHandler* NpcPlayerManager::ScaleHandler() const {
    return _ball.Scale();
}
PlayerPhysicHandler* NpcPlayerManager::PhysicHandler() const {
    return _ball.Physics();
}
NpcPlayerAI* NpcPlayerManager::AI() const {
    return _npcPlayerAI.get();
}

// --- lifecycle ------------------------------------------------------------------------

void NpcPlayerManager::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<INpcPlayerManager>(this);
    _registered = true;
}

void NpcPlayerManager::OnDisable() {
    // The flag pairs each removal with an earlier AddObj, so a disable without a registration
    // leaves the registry untouched.
    if (_registered) TavloCore::TavloObjectHelper::RemoveObj<INpcPlayerManager>(this);
    _registered = false;
    _levelValueSubscription.Reset();
    _shieldValueSubscription.Reset();
    _playerStartSubscription.Reset();
}

void NpcPlayerManager::CacheComponents() {
    _ball.CacheComponents(gameObject());
    _npcPlayerAI.Reset(GetComponent<NpcPlayerAI>());
    if (!_particles) _particles.Reset(gameObject().GetComponentInChildren<IBallParticles>(true));
}

// Runs its body once; later calls return at the flag. CacheComponents comes first because
// Locomotion(), PhysicHandler() and ScaleHandler() all read from _ball, and the level set further
// down needs the scale handler to size the ball.
void NpcPlayerManager::Init() {
    if (_isInitialized) return;
    CacheComponents();
    if (BallLocomotion* locomotion = Locomotion()) locomotion->IsNPC = true;

    if (PlayerPhysicHandler* physics = PhysicHandler()) {
        physics->Init(FollowerParent(), Follower());
        // Subscribed before the mode is switched off below, so a change raised by that call
        // already reaches inPhysicMode and this racer's own listeners.
        _physicModeSubscription = physics->OnPhysicModeChanged.SubscribeScoped([this](bool physicMode) {
            inPhysicMode = physicMode;
            OnPhysicModeChanged.Raise(physicMode);
        });
        physics->ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty, 0.0f);
    }
    if (IPlayerUpgradeValues* values = PlayerUpgradeValues::Current()) {
        _levelValueSubscription =
            values->OnLevelValueChanged.SubscribeScoped([this] { OnStartLevelUpgradeTriggered(); });
        _shieldValueSubscription =
            values->OnShieldValueChanged.SubscribeScoped([this] { OnShieldUpgradeTriggered(); });
    }
    if (BallManager* ball = _ball.Manager()) {
        _crashStartedSubscription = ball->OnCrashStarted.SubscribeScoped([this] {
            if (auto* controller = PlayerController()) controller->SetDisableInput(true);
        });
        _crashCompleteSubscription = ball->OnCrashComplete.SubscribeScoped([this] {
            // A racer that dies during its crash must not get its input back when the crash ends,
            // hence the _isDead test.
            if (auto* controller = PlayerController(); controller && !_isDead) controller->SetDisableInput(false);
        });
    }
    SetNumberLevel(kRaceStartLevel);
    // Read directly here because the subscription above only reports later changes. The second
    // counter is the one that hits use up.
    _shieldCountForLevelEnd = PlayerUpgradeValues::CurrentShieldValue();
    _currentShieldCountForLevelEnd = _shieldCountForLevelEnd;
    if (auto* controller = PlayerController()) controller->Init();
    SetPlayerAndNpcDetector();
    _isInitialized = true;
}

void NpcPlayerManager::SetPlayerAndNpcDetector() {
    if (auto* detector = gameObject().GetComponentInChildren<IRacerDetector>(true)) {
        detector->SetFollower(Follower());
        detector->SetInteractableObject(this);
    }
}

// Only the local x is replaced; y and z stay as built. The controller receives the same position
// as the transform, so its steering starts from the side offset and not from an older value.
void NpcPlayerManager::Start() {
    FollowPlayerStart();
    if (HorizontalSwerveInputController* controller = PlayerController()) {
        if (platform::Transform* moved = controller->TargetTransform()) {
            glm::vec3 local = moved->localPosition();
            local.x = StarterXOffset;
            moved->SetLocalPosition(local);
            controller->SetCurrentPos(local);
        }
    }
    Invoke([this] { InitAI(); }, kAIStartDelaySeconds);
}

void NpcPlayerManager::InitAI() {
    NpcPlayerAI* ai = AI();
    if (!ai) return;
    // Passes the address of this object's own AISettings, or null when the holder supplied none.
    ai->Init(Follower(), AISettings ? &*AISettings : nullptr);
}

// The player's ball may be created after the racers in the same frame: the racer keeps
// looking for it until it can follow its start.
void NpcPlayerManager::FollowPlayerStart() {
    // Once a player is followed or movement has begun there is nothing left to look for. A player
    // that exists but is not initialised counts as not found, and Update tries again next frame.
    if (_followedPlayer || _movementStarted) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player || !player->IsInitialized()) return;
    _followedPlayer.Reset(player);
    _playerStartSubscription = player->OnMovementStarted.SubscribeScoped([this] { StartMovement(); });
}

void NpcPlayerManager::Update() {
    if (!_movementStarted) FollowPlayerStart();
}

// --- number level ---------------------------------------------------------------------

void NpcPlayerManager::ApplyNumberLevel() {
    // The scale handler takes the level first, so the amount raised through OnScaleChanged belongs
    // to the new level; without a handler listeners get 0. The label is positioned last, after
    // both the scale and the text have changed.
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetNumberLevel(_numberLevel);
    OnNumberLevelChanged.Raise(_numberLevel);
    OnScaleChanged.Raise(ScaleHandler() ? ScaleHandler()->CurrentScaleAmount() : 0.0f);
    if (platform::TextLabel* label = _numberLevelTextHolder.get()) label->SetText(std::to_string(_numberLevel));
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetLevelTextPositionByScaleValue();
}

// Negative levels are stored as 0, so -5 becomes 0. Listeners are notified even when the value
// stays the same, and reaching 0 here does not kill the racer: only DecreaseNumberLevel follows up
// with DieCheck.
void NpcPlayerManager::SetNumberLevel(int level) {
    _numberLevel = std::max(0, level);
    ApplyNumberLevel();
}

void NpcPlayerManager::IncreaseNumberLevel(int amount) {
    SetNumberLevel(SaturatingAdd(_numberLevel, amount));
}

void NpcPlayerManager::DecreaseNumberLevel(int amount) {
    SetNumberLevel(LoweredNumberLevel(_numberLevel, amount));
    // Checked after the new level is applied, so listeners hear of level 0 before the racer halts
    // and shrinks.
    DieCheck();
}

// One charge absorbs a whole hit, whatever its size. With 2 charges, hits of 5 and 50 leave the
// level alone, and a third hit of 3 goes to DecreaseNumberLevel.
void NpcPlayerManager::DecreaseNumberLevelWithShield(int amount) {
    if (_currentShieldCountForLevelEnd <= 0) {
        DecreaseNumberLevel(amount);
        return;
    }
    --_currentShieldCountForLevelEnd;
}

// --- hits -----------------------------------------------------------------------------

void NpcPlayerManager::OnCollectableHit(int collectableAmount) {
    if (_isDead) return;
    IncreaseNumberLevel(collectableAmount);
    if (IBallParticles* particles = Particles()) particles->CreateParticles(particles->CollectableCollectParticle());
}

void NpcPlayerManager::OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront) {
    if (_isDead) return;
    if (IBallParticles* particles = Particles()) particles->CreateParticles(BallParticleNames::Damage);
    // The damage may kill the racer. The reaction below is still requested, but PlayCrashAnimation
    // then does nothing because _isDead is already set.
    DecreaseNumberLevel(damageAmount);
    if (_ball.PlayObstacleReaction(obstType)) PlayCrashAnimation(atPlayerFront);
}

void NpcPlayerManager::PlayCrashAnimation(bool atPlayerFront, bool dontRecover) {
    if (!_isDead) _ball.PlayCrashPush(atPlayerFront, dontRecover);
}

// --- movement -------------------------------------------------------------------------

void NpcPlayerManager::StartMovement() {
    // Repeated start signals are ignored, and a racer that died before the start never sets off.
    if (_movementStarted || _isDead) return;
    _movementStarted = true;
    if (BallLocomotion* locomotion = Locomotion()) locomotion->StartMovement();
}

float NpcPlayerManager::GetSpeed() const {
    return _ball.Speed();
}

// Reads the configured move speed from the ball settings, unlike GetSpeed, which asks the ball for
// its present speed.
float NpcPlayerManager::GetDefaultSpeed() const {
    BallLocomotion* locomotion = Locomotion();
    return locomotion ? locomotion->GetBallSettings().BallMoveSpeed() : 0.0f;
}

void NpcPlayerManager::ApplyBonusSpeed(float speedToSet) {
    _ball.SetSpeed(speedToSet);
}

void NpcPlayerManager::SetNewBounds(float bound) {
    if (auto* controller = PlayerController()) controller->SetXBound(bound);
}

void NpcPlayerManager::ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type,
                                              float targetJumpHeight) {
    _ball.ChangePhysicModeStatus(physicEnabled, type, targetJumpHeight);
}

// Writes the flags directly and does not raise OnPhysicModeChanged, unlike the subscription made
// in Init.
void NpcPlayerManager::SetPhysicFlags(bool physicMode, bool rails) {
    inPhysicMode = physicMode;
    inRails = rails;
}

void NpcPlayerManager::Jump(float jumpForce, platform::Transform* /*targetPoint*/, float targetHeight, float leftVal,
                            float rightVal, bool ignorePlayerHeight, int rampDownInstanceID) {
    if (!_isDead) _ball.Jump(jumpForce, targetHeight, leftVal, rightVal, ignorePlayerHeight, rampDownInstanceID);
}

void NpcPlayerManager::Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID) {
    if (!_isDead) _ball.Fall(targetHeight, leftVal, rightVal, rampDownInstanceID);
}

// --- death and finish -----------------------------------------------------------------

void NpcPlayerManager::HaltOnTrack() {
    if (auto* controller = PlayerController()) controller->SetDisableInput(true);
    _ball.SetSpeed(0.0f);
    _ball.HaltOnTrack();
}

void NpcPlayerManager::Shrink() {
    _isDead = true;
    // Hides the label's parent, so whatever sits beside the text under it disappears too; a label
    // without a parent is hidden by itself.
    if (platform::TextLabel* label = _numberLevelTextHolder.get()) {
        platform::Transform* parent = label->transform().parent();
        (parent ? parent->gameObject() : label->gameObject()).SetActive(false);
    }
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetUnboundScaleByTime(0.0f, kDeathShrinkSeconds);
}

// Kills only while the game state is InGame, so a level of 0 in another state leaves the racer
// alive until a later check. Level 1 survives and level 0 dies, and the _isDead test keeps a
// second check from restarting the shrink.
void NpcPlayerManager::DieCheck() {
    const GameStateHandler* states = GameStateHandler::Instance();
    if (!states || states->CurrentState() != GameState::InGame || _isDead || _numberLevel > 0) return;
    HaltOnTrack();
    Shrink();
}

// Unlike DieCheck, this asks for neither the game state nor the level: a racer at level 50 dies as
// well. The body is frozen between the halt and the shrink.
void NpcPlayerManager::DieFromTrigger() {
    if (_isDead) return;
    HaltOnTrack();
    if (PlayerPhysicHandler* physics = PhysicHandler()) physics->FreezeBody();
    Shrink();
}

// Only the first crossing counts. Input and spline following are switched off before the finish
// animation starts, so neither competes with it for the ball's position.
void NpcPlayerManager::RaceFinishLineTriggerEnter(platform::Transform* point, IRaceFinish* finish) {
    if (_finished) return;
    _finished = true;
    if (auto* controller = PlayerController()) controller->SetDisableInput(true);
    if (platform::SplineFollower* follower = Follower()) follower->SetFollow(false);
    if (BallLocomotion* locomotion = Locomotion())
        locomotion->PlayRaceFinishLineAnimation(finish, 0, point, /*isPlayer=*/true);
}

// --- upgrades -------------------------------------------------------------------------

void NpcPlayerManager::OnStartLevelUpgradeTriggered() {
    // Rebuilt from startNumberLevel, not added to the current level: with a start of 3, a level
    // value of 4 and an extra of 2, a racer at 20 is set to 9.
    SetNumberLevel(SaturatingAdd(SaturatingAdd(startNumberLevel, PlayerUpgradeValues::CurrentLevelValue()),
                                 PlayerUpgradeValues::CurrentExtraStartLevelValue()));
    if (IBallParticles* particles = Particles()) particles->CreateParticles(BallParticleNames::LevelUp);
}

// Refills the charges as well as raising the total: with 1 charge left and a new value of 3, the
// racer has 3 again.
void NpcPlayerManager::OnShieldUpgradeTriggered() {
    _shieldCountForLevelEnd = PlayerUpgradeValues::CurrentShieldValue();
    _currentShieldCountForLevelEnd = _shieldCountForLevelEnd;
}

}  // namespace Game
