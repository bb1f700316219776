/*
 * Runs the life of the player's ball: set-up, number level, movement, jumps and death. Init caches
 * the components, hands the follower to the physics handler and subscribes to events; the first
 * touch then leads to StartMovement, which sets the game state to InGame. Level changes go through
 * StoreNumberLevel, which clamps, and ApplyNumberLevel, which passes the stored value to the
 * scale, the listeners and the label. Losses end in DieCheck, and _isDead makes death happen once.
 */
#include "player/player_manager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/ball_locomotion.h"
#include "player/ball_hit_rules.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/player_analytics.h"
#include "player/player_physic_handler.h"
#include "player/player_upgrade_values.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"

namespace Game {

platform::Ref<PlayerManager> PlayerManager::_instance;

namespace {

Level* CurrentLevel() {
    return TavloCore::Singleton::Get<Level>();
}

// Without a state handler the state reads as Init, so DieCheck, which needs InGame, does nothing
// then.
GameState CurrentGameState() {
    GameStateHandler* states = GameStateHandler::Instance();
    return states ? states->CurrentState() : GameState::Init;
}

void ChangeGameState(GameState state) {
    if (GameStateHandler* states = GameStateHandler::Instance()) states->ChangeGameState(state);
}

template <class I>
I* FindOnTree(platform::GameObject& root) {
    return root.GetComponentInChildren<I>(true);
}

}  // namespace

PlayerManager::PlayerManager() : _speedChanges(std::make_unique<PlayerSpeedChanges>(*this, /*crashFeedbackOnRacerBump=*/true)) {}

PlayerManager::~PlayerManager() = default;

PlayerManager* PlayerManager::FindInstance() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindFirst<PlayerManager>() : nullptr;
}

void PlayerManager::SetCameraTarget(platform::Transform* target) {
    _cameraTarget.Reset(target ? &target->gameObject() : nullptr);
}

platform::Transform* PlayerManager::CameraTarget() const {
    return _cameraTarget ? &_cameraTarget->transform() : nullptr;
}

// The scale and position found at this moment become the base values, so the bubble must be sized
// and placed before it is handed over. Null keeps the old base values.
void PlayerManager::SetPlayerShieldField(platform::GameObject* shield) {
    _playerShieldField.Reset(shield);
    if (shield) {
        _shieldBaseScale = shield->transform().localScale();
        _shieldBasePosition = shield->transform().localPosition();
    }
}

BallManager* PlayerManager::GetBallManager() const {
    return _ball.Manager();
}
BallLocomotion* PlayerManager::Locomotion() const {
    return _ball.Locomotion();
}
BallScaleHandler* PlayerManager::ScaleHandler() const {
    return _ball.Scale();
}
PlayerPhysicHandler* PlayerManager::PhysicHandler() const {
    return _ball.Physics();
}

// --- lifecycle ------------------------------------------------------------------------

void PlayerManager::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<PlayerManager>(this);
    _registered = true;
}

// _registered keeps RemoveObj paired with an AddObj. The id 0 means no first-touch subscription,
// so a disable before Init has nothing to unsubscribe.
void PlayerManager::OnDisable() {
    if (_registered) TavloCore::TavloObjectHelper::RemoveObj<PlayerManager>(this);
    _registered = false;
    UnsubscribeUpgradeValues();
    if (IInputController* input = _inputController.get(); input && _firstTouchSubscription != 0) {
        input->OnFirstTouch.Unsubscribe(_firstTouchSubscription);
    }
    _firstTouchSubscription = 0;
}

void PlayerManager::CacheComponents() {
    _ball.CacheComponents(gameObject());
    _inputController.Reset(GetComponent<IInputController>());
    if (!_particles) _particles.Reset(FindOnTree<IBallParticles>(gameObject()));
}

// The ball's template tree: the ball object's parent (the template root under the holder),
// or the ball itself when it has no parent.
void PlayerManager::FindPresentationPieces() {
    platform::GameObject& root = transform().parent() ? transform().parent()->gameObject() : gameObject();
    // A piece handed over by its setter before Init is kept. The search starts at the template
    // root, so pieces beside the ball are found too.
    if (!_playerAnimation) _playerAnimation.Reset(FindOnTree<IPlayerAnimation>(root));
    if (!_playerCostumeController) _playerCostumeController.Reset(FindOnTree<IPlayerCostumeController>(root));
    if (!_levelTextHolder) _levelTextHolder.Reset(FindOnTree<ILevelTextHolder>(root));
    if (!_cameraTargetSetter) _cameraTargetSetter.Reset(FindOnTree<IPlayerCameraTargetSetter>(root));
}

// Expects the follower and its parent to be set already, since both go straight to the physics
// handler. Caching comes first because the later steps reach the scale, physics and input through
// the cached references.
void PlayerManager::Init() {
    _instance.Reset(this);
    CacheComponents();
    FindPresentationPieces();

    if (PlayerPhysicHandler* physics = PhysicHandler()) {
        physics->Init(FollowerParent(), Follower());
        _physicModeSubscription = physics->OnPhysicModeChanged.SubscribeScoped([this](bool physicMode) {
            inPhysicMode = physicMode;
            OnPhysicModeChanged.Raise(physicMode);
        });
        physics->ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty, 0.0f);
    }
    SubscribeUpgradeValues();
    if (BallManager* ball = GetBallManager()) {
        _crashCompleteSubscription = ball->OnCrashComplete.SubscribeScoped([this] {
            // A ball that died during the push stays without input.
            if (IInputController* input = _inputController.get(); input && !_isDead)
                input->SetDisableInput(false);
        });
    }
    // In a race the ball must not be steered before the start, so both controllers stay off until
    // StartMovement turns them on.
    if (Level* level = CurrentLevel(); level && level->IsRaceLevel()) SetSwerveControllersEnabled(false);
    if (IInputController* input = _inputController.get()) {
        // A plain id, unlike the scoped subscriptions around it: nothing drops it by itself, so
        // OnDisable has to unsubscribe it by hand.
        _firstTouchSubscription = input->OnFirstTouch.Subscribe([this] { StartMovement(); });
    }
    SetNumberLevel(StartValue());

    _shieldCountForLevelEnd = PlayerUpgradeValues::CurrentShieldValue();
    _currentShieldCountForLevelEnd = _shieldCountForLevelEnd;

    if (auto* camera = CameraTargetController()) camera->Init();
    if (auto* player = PlayerController()) player->Init();
    if (auto* detector = FindOnTree<IRacerDetector>(gameObject())) {
        detector->SetFollower(Follower());
        detector->SetInteractableObject(this);
    }
    _isInitialized = true;
}

void PlayerManager::SetPlayerCameraTargetCopyTransformAndInit(platform::Transform* followed) {
    IPlayerCameraTargetSetter* setter = _cameraTargetSetter.get();
    if (!setter) return;
    setter->SetFollowedTransform(followed);
    setter->SetPlayerManager(this);
    setter->Init();
}

void PlayerManager::SubscribeUpgradeValues() {
    IPlayerUpgradeValues* values = PlayerUpgradeValues::Current();
    if (!values) return;
    _levelValueSubscription =
        values->OnLevelValueChanged.SubscribeScoped([this] { OnStartLevelUpgradeTriggered(); });
    _extraStartLevelSubscription =
        values->OnExtraStartLevelChanged.SubscribeScoped([this] { OnOneTimeSpecialOfferTriggered(); });
    _shieldValueSubscription =
        values->OnShieldValueChanged.SubscribeScoped([this] { OnShieldUpgradeTriggered(); });
}

void PlayerManager::UnsubscribeUpgradeValues() {
    _levelValueSubscription.Reset();
    _extraStartLevelSubscription.Reset();
    _shieldValueSubscription.Reset();
}

void PlayerManager::SetSwerveControllersEnabled(bool enabled) {
    if (auto* player = PlayerController()) player->SetEnabled(enabled);
    if (auto* camera = CameraTargetController()) camera->SetEnabled(enabled);
}

// --- number level ---------------------------------------------------------------------

int PlayerManager::StartValue() const {
    // With start level 3, a level value of 4 and an extra start level of 10 this gives 3 + 4 = 7,
    // then 17. Both additions saturate, so huge values cannot wrap to a negative level.
    return SaturatingAdd(SaturatingAdd(startNumberLevel, PlayerUpgradeValues::CurrentLevelValue()),
                         PlayerUpgradeValues::CurrentExtraStartLevelValue());
}

void PlayerManager::StoreNumberLevel(int level) {
    // Only stores, telling nobody; a negative level becomes 0, the value at which DieCheck lets
    // the ball die.
    _numberLevel = std::max(0, level);
}

// The scale goes first so that OnScaleChanged reports the size for the new level; without a scale
// handler it reports 0. The label is written last, after the listeners have run.
void PlayerManager::ApplyNumberLevel() {
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetNumberLevel(_numberLevel);
    OnNumberLevelChanged.Raise(_numberLevel);
    OnScaleChanged.Raise(ScaleHandler() ? ScaleHandler()->CurrentScaleAmount() : 0.0f);
    WriteNumberLabel();
}

void PlayerManager::WriteNumberLabel() {
    if (platform::TextLabel* label = NumberLevelTextHolder()) {
        if (Level* level = CurrentLevel();
            level && level->IsRaceLevel() && PlayerUpgradeValues::EnableSingleText()) {
            if (ILevelTextHolder* frame = _levelTextHolder.get()) frame->ActivateColorize();
        }
        label->SetText(std::to_string(_numberLevel));
    }
    // Runs even without a label, and after the scale has changed, because the text's place above
    // the ball depends on its size.
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetLevelTextPositionByScaleValue();
}

void PlayerManager::SetNumberLevel(int level) {
    StoreNumberLevel(level);
    ApplyNumberLevel();
}

void PlayerManager::PlayCollectLabelAnimation() {
    if (ILevelTextHolder* frame = _levelTextHolder.get()) frame->PlayCollectAnimation();
}

void PlayerManager::IncreaseNumberLevel(int amount) {
    PlayCollectLabelAnimation();
    StoreNumberLevel(SaturatingAdd(_numberLevel, amount));
    ApplyNumberLevel();
}

// By the rule in the header, level 7 hit for 10 falls to 1, and level 4 hit for 10 falls to 3.
// Zero is thus reached only from level 1, where the next hit lets DieCheck end the run.
void PlayerManager::DecreaseNumberLevel(int amount) {
    SetNumberLevel(LoweredNumberLevel(_numberLevel, amount));
    DieCheck();
}

// A shield takes the whole hit, whatever the amount. With 2 shields the first hit leaves 1 and the
// bubble stays, the second leaves 0 and closes it, and the third lowers the level.
void PlayerManager::DecreaseNumberLevelWithShield(int amount) {
    if (_currentShieldCountForLevelEnd <= 0) {
        CloseShieldParticles();
        DecreaseNumberLevel(amount);
        return;
    }
    --_currentShieldCountForLevelEnd;
    if (_currentShieldCountForLevelEnd == 0) CloseShieldParticles();
}

// --- movement -------------------------------------------------------------------------

void PlayerManager::StartMovement() {
    // The game state changes last, so listeners of OnMovementStarted run before this method sets
    // InGame; until the state is InGame, DieCheck cannot end the run.
    SetSwerveControllersEnabled(true);
    if (BallLocomotion* locomotion = Locomotion()) locomotion->StartMovement();
    OnMovementStarted.Raise();
    ChangeGameState(GameState::InGame);
}

void PlayerManager::StopAllMovement() {
    // The state first: the swerve controllers enable their input again on a state change.
    ChangeGameState(GameState::Finished);
    if (IInputController* input = _inputController.get()) input->SetDisableInput(true);
    _ball.HaltOnTrack();
}

void PlayerManager::StopAllMovementForAnimation() {
    // Blocks only the steering input: this method leaves the ball's speed and the game state as
    // they are, unlike StopAllMovement.
    if (IInputController* input = _inputController.get()) input->SetDisableInput(true);
}

float PlayerManager::GetSpeed() const {
    return _ball.Speed();
}

float PlayerManager::GetDefaultSpeed() const {
    BallLocomotion* locomotion = Locomotion();
    if (!locomotion) return 0.0f;
    const BallSettings& settings = locomotion->GetBallSettings();
    return ReadyForBonus ? settings.BallMoveSpeed() : settings.BallSideSpeed();
}

void PlayerManager::ApplyBonusSpeed(float speedToSet) {
    _ball.SetSpeed(speedToSet);
}

// A bound of 3.35 goes to the ball as it is, while the camera target is held at 1.25. For a bound
// of 1.25 or less the camera target's own bound is left unchanged.
void PlayerManager::SetNewBounds(float bound) {
    if (auto* player = PlayerController()) player->SetXBound(bound);
    if (auto* camera = CameraTargetController(); camera && bound > kCameraTargetBound) {
        camera->SetXBound(kCameraTargetBound);
    }
}

// --- physics --------------------------------------------------------------------------

void PlayerManager::ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type,
                                           float targetJumpHeight) {
    _ball.ChangePhysicModeStatus(physicEnabled, type, targetJumpHeight);
}

void PlayerManager::SetPhysicFlags(bool physicMode, bool rails) {
    inPhysicMode = physicMode;
    inRails = rails;
}

void PlayerManager::Jump(float jumpForce, platform::Transform* /*targetPoint*/, float targetHeight,
                         float leftVal, float rightVal, bool ignorePlayerHeight, int rampDownInstanceID) {
    // The moment is counted only when the ball accepts the jump; a refused one raises nothing.
    if (_ball.Jump(jumpForce, targetHeight, leftVal, rightVal, ignorePlayerHeight, rampDownInstanceID))
        OnPlayerMoment.Raise(PlayerMoment::Jumped);
}

void PlayerManager::Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID) {
    _ball.Fall(targetHeight, leftVal, rightVal, rampDownInstanceID);
}

// --- death ----------------------------------------------------------------------------

void PlayerManager::HideNumberLabel() {
    platform::TextLabel* label = NumberLevelTextHolder();
    if (!label) return;
    // Hides the object above the label, so anything else hung under it goes too; a label without a
    // parent is hidden itself.
    platform::Transform* parent = label->transform().parent();
    (parent ? parent->gameObject() : label->gameObject()).SetActive(false);
}

void PlayerManager::DieCheck() {
    if (CurrentGameState() != GameState::InGame || _isDead || _numberLevel > 0) return;
    if (IInputController* input = _inputController.get()) input->SetDisableInput(true);
    if (BallLocomotion* locomotion = Locomotion()) locomotion->SetMoveSpeed(0.0f);
    _ball.HaltOnTrack();
    // Set before the level is told, so a DieCheck or DieFromTrigger called from the fail handling
    // returns at once, and the crash-complete callback leaves the input off.
    _isDead = true;
    if (Level* level = CurrentLevel()) level->FireLevelFailCase();
    PlayerAnalytics::ReportDeathPosition(Percent());
    HideNumberLabel();
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetUnboundScaleByTime(0.0f, kDeathShrinkSeconds);
}

// Kills at any number level and in any game state. Unlike DieCheck it also freezes the physics
// body, and it reports no death position.
void PlayerManager::DieFromTrigger() {
    if (_isDead) return;
    if (IInputController* input = _inputController.get()) input->SetDisableInput(true);
    if (BallLocomotion* locomotion = Locomotion()) locomotion->SetMoveSpeed(0.0f);
    _ball.HaltOnTrack();
    if (PlayerPhysicHandler* physics = PhysicHandler()) physics->FreezeBody();
    _isDead = true;
    if (Level* level = CurrentLevel()) level->FireLevelFailCase();
    HideNumberLabel();
    if (BallScaleHandler* scale = ScaleHandler()) scale->SetUnboundScaleByTime(0.0f, kDeathShrinkSeconds);
}

}  // namespace Game
