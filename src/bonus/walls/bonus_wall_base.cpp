/*
 * Takes a bonus wall from its building through one decision to the clearing of its pieces. The
 * detection's events drive it: nearness opens the pieces, contact decides between success and
 * failure, and distance behind the ball returns the pieces. Initialize has to come before
 * ActivateWall and SetAwake, because it finds the detection and rule set they work with. Departing
 * pieces wait in a queue that every walk over the pieces consults, and this queue, the awake state
 * and the additional gravity settle whether the wall listens to the rule set's updates.
 */
#include "bonus/walls/bonus_wall_base.h"

#include <algorithm>

#include "bonus/rules/bonus_type_base.h"
#include "bonus/stage/bonus_collaborators.h"
#include "platform/scene/game_object.h"
#include "player/player_manager.h"
#include "shell/state/game_state_handler.h"

namespace Game {

bool BonusWallBase::InBonusState() {
    const GameStateHandler* states = GameStateHandler::Instance();
    // Without a state handler the answer is false, so the wall neither opens nor decides.
    return states && states->CurrentState() == GameState::Bonus;
}

PlayerManager* BonusWallBase::Player() {
    return PlayerManager::Instance();
}

size_t BonusWallBase::LiveCubeCount() const {
    size_t count = 0;
    // Of ten entries with one destroyed and two queued, seven count.
    ForEachLiveCube([&count](BonusCubeBase&) { ++count; });
    return count;
}

void BonusWallBase::Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer,
                               float distance, int wallNumber, const glm::vec4& color, int wallOrder,
                               bool isBonus, bool isFirst) {
    _bonusCubeList.clear();
    _removedCubeList.clear();
    _bonusType.Reset(&bonusType);
    _stageEffects.Reset(nullptr);
    WallNumber = wallNumber;
    WallOrder = wallOrder;
    // Has to be set before SubscribePlayerDetector, since a kind may answer
    // ListensToDetectionContact from this flag, as BonusWallAlternative does.
    IsBonusWall = isBonus;
    MaxWallNumber = bonusType.MaxWallCountValue();
    SetRemoteVariables();
    SetSplineAndPosition(splineComputer, distance);
    SubscribePlayerDetector();
    SetPlaceHolderObject(color);
    // FollowUpdates leaves an active subscription alone, so without this reset a wall built again
    // would go on listening to its former rule set.
    _updateSubscription.Reset();
    FollowUpdates();
}

// Call this after each change to the queue or the awake state. Repeated calls are fine: an active
// subscription is kept, not doubled.
void BonusWallBase::FollowUpdates() {
    BonusTypeBase* rules = _bonusType.get();
    // FireOnUpdate has work only with queued pieces or the additional gravity.
    const bool hasWork = hasAdditionalGravity || !_removedCubeList.empty();
    if (!rules || !_awake || !hasWork) {
        _updateSubscription.Reset();
    } else if (!_updateSubscription.active()) {
        _updateSubscription = rules->OnUpdate.SubscribeScoped([this] { FireOnUpdate(); });
    }
}

void BonusWallBase::OnDisable() {
    // Drops every listener, so whoever still wants reports after the wall was disabled must
    // subscribe again.
    onPlayerHit.Clear();
    _farAwaySubscription.Reset();
    _distanceSubscription.Reset();
}

void BonusWallBase::SubscribePlayerDetector() {
    _playerDetector.Reset(GetComponent<BonusPlayerDetection>());
    BonusPlayerDetection* detection = _playerDetector.get();
    if (!detection) return;
    // Off until ActivateWall, so that no distance or contact is reported while the stage is being
    // built.
    detection->SetEnabled(false);
    _farAwaySubscription = detection->OnFarAway.SubscribeScoped([this] { JobDone(); });
    _distanceSubscription =
        detection->OnDistanceComplete.SubscribeScoped([this](bool atFront) { FireOnPlayerDetect(atFront); });
    if (ListensToDetectionContact()) {
        _contactSubscription =
            detection->OnContactEnterEvent.SubscribeScoped([this](bool hit) { FireOnPlayerEnter(hit); });
    }
}

void BonusWallBase::SetSplineAndPosition(platform::SplineComputer& splineComputer, float distance) {
    _splinePositioner.Reset(GetComponent<platform::SplinePositioner>());
    // Kept even without a positioner, so PlacedDistance still answers.
    _placedDistance = distance;
    if (platform::SplinePositioner* positioner = _splinePositioner.get()) {
        PlaceAndHold(*positioner, splineComputer, distance);
    }
}

void BonusWallBase::SetDistance(float distance) {
    _placedDistance = distance;
    if (platform::SplinePositioner* positioner = _splinePositioner.get()) {
        positioner->SetDistance(distance);
        Replace(*positioner);
    }
}

float BonusWallBase::WakeAhead() const {
    const BonusPlayerDetection* detection = _playerDetector.get();
    // A detection distance of 10 gives 13; without a detection only the margin of 3 remains.
    return (detection ? detection->distanceToEnable : 0.0f) + kWakeMargin;
}

float BonusWallBase::WakeBehind() const {
    const BonusPlayerDetection* detection = _playerDetector.get();
    // The far-away distance counts only when that check is on; otherwise the wall may sleep 3
    // units behind the ball.
    return (detection && detection->checkFarAway ? detection->distanceToFarAway : 0.0f) + kWakeMargin;
}

void BonusWallBase::SetAwake(bool awake) {
    if (awake == _awake) return;
    _awake = awake;
    ApplyAwake();
}

// The detection needs an active and awake wall; ActivateWall covers the case where activation
// comes second. The collider also depends on _isDecided, or waking a decided wall would bring back
// the collider that FireOnPlayerEnter switched off.
void BonusWallBase::ApplyAwake() {
    if (BonusPlayerDetection* detection = _playerDetector.get())
        detection->SetEnabled(IsWallActive && _awake);
    // The wall's own collider serves only a wall that hears the ball through its detection.
    if (platform::Collider* collider = myCollider.get())
        collider->SetEnabled(_awake && !_isDecided && ListensToDetectionContact());
    const bool awake = _awake;
    ForEachLiveCube([awake](BonusCubeBase& cube) { cube.SetAwake(awake); });
    FollowUpdates();
}

void BonusWallBase::RemoveQueuedCubes() {
    if (_removedCubeList.empty()) return;
    // Entries whose piece no longer exists go too, but only when something is queued; until then
    // ForEachLiveCube skips them.
    std::erase_if(_bonusCubeList, [this](const platform::Ref<BonusCubeBase>& cube) {
        BonusCubeBase* alive = cube.get();
        if (!alive) return true;
        return std::any_of(
            _removedCubeList.begin(), _removedCubeList.end(),
            [alive](const platform::Ref<BonusCubeBase>& queued) { return queued.get() == alive; });
    });
    // Cleared last, because the test above reads the queue.
    _removedCubeList.clear();
}

bool BonusWallBase::IsQueued(const BonusCubeBase* cube) const {
    for (const auto& queued : _removedCubeList) {
        if (queued.get() == cube) return true;
    }
    return false;
}

void BonusWallBase::RemoveCubeOnList(BonusCubeBase* cube) {
    if (!cube) return;
    // Pieces call this from inside JobDone's walk over the list, so erasing here would break that
    // loop. A piece queued twice is still dropped once.
    _removedCubeList.emplace_back(cube);
    // Subscribes an awake wall without additional gravity, so that its queue gets emptied.
    FollowUpdates();
}

void BonusWallBase::SuccessfulMigration() {
    if (const BonusTypeBase* rules = BonusType()) rules->PlaySound(BonusSound::BonusWall);
    PlayWallEffects(successParticleList);
    ReportPlayerHit(true);
}

void BonusWallBase::FailedMigration() {
    if (const BonusTypeBase* rules = BonusType()) rules->PlaySound(BonusSound::BonusWallFail);
    // Comes before the report, so listeners find the player already hit.
    if (PlayerManager* player = Player()) player->OnBonusWallHit();
    ReportPlayerHit(false);
}

void BonusWallBase::AddAdditionalGravity() {
    if (!hasAdditionalGravity) return;
    const float force = additionalGravityForce;
    // Applied per update with no time factor: 0.1 over 60 updates adds up to 6 units/s.
    ForEachLiveCube([force](BonusCubeBase& cube) { cube.AdditionalGravity(force); });
}

void BonusWallBase::ActivateWall() {
    if (IsWallActive) return;
    IsWallActive = true;
    // A wall activated while asleep keeps its detection off until ApplyAwake switches it on.
    if (BonusPlayerDetection* detection = _playerDetector.get()) detection->SetEnabled(_awake);
}

void BonusWallBase::PlayHighScoreParticle() {
    PlayWallEffects(highScoreParticleList);
}

BonusEffects* BonusWallBase::StageEffects() {
    // Only a found stage is remembered; after a null result the next call looks again.
    if (!_stageEffects) _stageEffects.Reset(BonusEffects::For(*this));
    return _stageEffects.get();
}

void BonusWallBase::PlayWallEffects(const EffectNameList& effects) {
    if (effects.empty()) return;
    if (BonusEffects* stageEffects = StageEffects()) stageEffects->Play(effects, transform().position());
}

void BonusWallBase::JobDone() {
    // Pieces already queued are skipped, so a second call does not reach one that may serve
    // another wall.
    ForEachLiveCube([](BonusCubeBase& cube) { cube.ReturnToThePool(); });
}

void BonusWallBase::FireOnUpdate() {
    if (!IsWallActive) return;
    RemoveQueuedCubes();
    AddAdditionalGravity();
    // With the queue empty and no additional gravity, this ends the very subscription that made
    // the call.
    FollowUpdates();
}

void BonusWallBase::FireOnPlayerDetect(bool /*atPlayerFront*/) {
    const BonusTypeBase* rules = BonusType();
    // An equal level is enough: 12 opens a wall numbered 12, 11 does not. This only loosens the
    // pieces; passing is decided separately in FireOnPlayerEnter.
    if (!InBonusState() || !rules || rules->PlayerLevelNumberValue() < WallNumber) return;
    ForEachLiveCube([](BonusCubeBase& cube) { cube.OpenCubeCollision(); });
}

void BonusWallBase::FireOnPlayerEnter(bool /*hit*/) {
    if (!InBonusState() || _isDecided) return;
    // Set before the outcome runs, so a contact raised by its effects or listeners cannot decide
    // the wall again.
    _isDecided = true;
    if (platform::Collider* collider = myCollider.get()) collider->SetEnabled(false);
    if (CheckSuccessMigration()) {
        SuccessfulMigration();
    } else {
        FailedMigration();
    }
    // Ends the detection's reports; contacts passed on by pieces still stop at the _isDecided
    // test.
    _contactSubscription.Reset();
}

}  // namespace Game
