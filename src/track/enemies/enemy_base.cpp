/*
 * Runs an enemy ball from its first level to its removal, mostly by reacting to events. Start
 * scales the authored values, subscribes through SetUp and sizes the ball; after that the
 * detector, the game state, the player's level and the follower drive it. It is removed in one of
 * two ways, eaten in OnPlayerInteractedWithPlayer or shrunk in Die, and once it is eaten Die does
 * nothing.
 */
#include "track/enemies/enemy_base.h"

#include "platform/scene/scene.h"
#include "player/ball_locomotion.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "shell/state/game_state_handler.h"
#include "track/detection/economy_scaling.h"

namespace Game {

std::string EnemyBase::LabelText(int level) {
    return kLabelPrefix + std::to_string(level) + kLabelSuffix;
}

void EnemyBase::Start() {
    // Scaling comes first because ApplyScaleValues hands the result to the size and the label. The
    // casts cut off any fraction.
    numberLevel = static_cast<int>(ScaleTrackValue(numberLevel, /*canExclude=*/false));
    damageAmount = static_cast<int>(ScaleTrackValue(damageAmount, /*canExclude=*/false));
    SetUp();
    ApplyScaleValues();
    _started = true;
    if (GameStateHandler* states = GameStateHandler::Instance()) {
        _gameStateSubscription = states->OnGameStateChanged.SubscribeScoped([this](GameState state) {
            if (BallLocomotion* locomotion = _ballLocomotion.get()) locomotion->StartMovement(state);
        });
    }
}

void EnemyBase::SetUp() {
    _ballManager = GetComponent<BallManager>();
    _ballLocomotion = GetComponent<BallLocomotion>();
    _ballScaleHandler = GetComponent<BallScaleHandler>();
    if (PlayerDetector* detector = playerDetector.get()) {
        _distanceSubscription = detector->OnPlayerDistanceComplete.SubscribeScoped(
            [this](PlayerManager* player, bool atFront) { StartDetectedMovement(player, atFront); });
        _playerEnterSubscription = detector->OnPlayerTriggerEnterEvent.SubscribeScoped(
            [this](PlayerManager* player, bool atFront) { OnPlayerInteractedWithPlayer(player, atFront); });
        _offsetSubscription = detector->OnOffsetSet.SubscribeScoped(
            [this](glm::vec2 offset) { SetOffsetValue(glm::vec2(offset.x, 0.0f)); });
    }
    if (PlayerHolder* holder = PlayerHolder::Instance()) {
        _playerCreatedSubscription = holder->OnPlayerCreated.SubscribeScoped([this] {
            if (PlayerManager::Instance()) RegisterPlayerEvents();
        });
    }
    if (platform::SplineFollower* moving = follower.get()) {
        _endReachedSubscription =
            moving->OnEndReached.SubscribeScoped([this](double fraction) { Die(fraction); });
    }
}

void EnemyBase::ApplyScaleValues() {
    if (numberLevel <= 0) numberLevel = 1;
    if (BallScaleHandler* scale = _ballScaleHandler.get()) scale->SetNumberLevel(numberLevel);
    validateNumberLevel = numberLevel;
    SetLevelNumberText(numberLevel);
    // The text is placed last, once the scale handler has the new level.
    if (BallScaleHandler* scale = _ballScaleHandler.get()) scale->SetLevelTextPositionByScaleValue();
}

void EnemyBase::IncreaseNumberLevel(int levels) {
    numberLevel += levels;
    // Before Start the levels are only added, so they are scaled along with the authored level: 5
    // raised by 2 is scaled as 7. After Start they are added unscaled.
    if (!_started) return;
    ApplyScaleValues();
    if (PlayerManager* player = PlayerManager::Instance(); player && hasPlayer)
        ChangeSphereColor(player->NumberLevel());
}

void EnemyBase::SetLevelNumberText(int level) {
    const std::string text = LabelText(level);
    if (platform::TextLabel* label = numberLevelTextHolder.get()) label->SetText(text);
    // The plates size themselves around the same text.
    for (const platform::Ref<platform::GameObject>& plate : {greenTextBg, redTextBg}) {
        if (platform::GameObject* object = plate.get()) {
            if (auto* plateLabel = object->GetComponent<platform::TextLabel>()) plateLabel->SetText(text);
        }
    }
}

void EnemyBase::RegisterPlayerEvents() {
    // hasPlayer is set only once a player exists, so a call made too early can be repeated, while
    // later calls add no second subscription.
    if (hasPlayer) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    hasPlayer = true;
    _playerLevelSubscription = player->OnNumberLevelChanged.SubscribeScoped(
        [this](int playerLevel) { ChangeSphereColor(playerLevel); });
    ChangeSphereColor(player->NumberLevel());
}

void EnemyBase::ShowInsteadOf(platform::GameObject* show, platform::GameObject* hide) {
    // When the wanted object is missing or already active, `hide` is left as it is, so each pair
    // must start with just one of the two active.
    if (!show || show->activeSelf()) return;
    show->SetActive(true);
    if (hide) hide->SetActive(false);
}

void EnemyBase::ChangeSphereColor(int playerLevel) {
    // Equal levels count as edible: against an enemy of 5, a player of 4 shows red and a player of
    // 5 shows green.
    const bool stronger = playerLevel < numberLevel;
    if (stronger) {
        ShowInsteadOf(redSphere.get(), greenSphere.get());
        ShowInsteadOf(redTextBg.get(), greenTextBg.get());
    } else {
        ShowInsteadOf(greenSphere.get(), redSphere.get());
        ShowInsteadOf(greenTextBg.get(), redTextBg.get());
    }
}

void EnemyBase::OnPlayerInteractedWithPlayer(PlayerManager* player, bool atPlayerFront) {
    if (!player || _eaten) return;
    // The hit comes before the comparison, which reads the player's level after it. At 5 against 5
    // the player gains the enemy's 5, and 5 < 10 removes the enemy; at 3 against 5 the player
    // loses levels and the enemy stays.
    player->OnBallHit(numberLevel, damageAmount, atPlayerFront);
    if (numberLevel < player->NumberLevel()) {
        _eaten = true;
        NpcTargetValues::SetEnabled(false);
        gameObject().scene().Destroy(DestroyRoot());
    }
}

void EnemyBase::StartDetectedMovement(PlayerManager*, bool) {
    if (BallLocomotion* locomotion = _ballLocomotion.get()) locomotion->StartMovement();
}

void EnemyBase::Die(double) {
    // A repeated end event must not start a second shrink.
    if (_dying || _eaten) return;
    _dying = true;
    NpcTargetValues::SetEnabled(false);
    platform::GameObject& root = DestroyRoot();
    // Held as a Ref because the object may be gone before the shrink ends; the callback then finds
    // null and does nothing.
    platform::Ref<platform::GameObject> rootRef(&root);
    auto destroy = [rootRef] {
        if (platform::GameObject* object = rootRef.get()) object->scene().Destroy(*object);
    };
    if (BallScaleHandler* scale = _ballScaleHandler.get()) {
        scale->SetUnboundScaleByTime(0.0f, kDieShrinkSeconds, destroy);
    } else {
        destroy();
    }
}

platform::GameObject& EnemyBase::DestroyRoot() const {
    // The follower carries the whole enemy: removing its object removes everything.
    if (platform::SplineFollower* moving = follower.get()) {
        // The follower's object is taken only when this ball lies below it. Otherwise removing it
        // would not take the enemy along, so the ball's own object goes.
        if (transform().IsChildOf(moving->transform())) return moving->gameObject();
    }
    return gameObject();
}

double EnemyBase::TrackPercent() const {
    return Percent();
}

double EnemyBase::Percent() const {
    platform::SplineFollower* moving = follower.get();
    return moving ? moving->percent() : 0.0;
}

void EnemyBase::InitNpcTargetValues() {
    NpcTargetValues::SetEnabled(true);
    SetPositive(false);
    SetNpcTargetType(Game::NpcTargetType::Enemy);
    SetMySceneObject(&gameObject());
    platform::SplineFollower* moving = follower.get();
    SetOffsetValue(moving ? moving->motionOffset() : glm::vec2(0.0f));
}

// Once disabled, the enemy no longer starts rolling on the detector's event, takes no hits from it
// and stops following the player's level.
void EnemyBase::OnDisable() {
    NpcTargetValues::SetEnabled(false);
    _distanceSubscription.Reset();
    _playerEnterSubscription.Reset();
    _playerLevelSubscription.Reset();
}

}  // namespace Game
