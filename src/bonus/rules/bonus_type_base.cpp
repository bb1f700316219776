/*
 * Carries a bonus stage from building its row of walls to the level's win, through virtual steps
 * that a derived rule set can fill in. GenerateBonus must run first: it reads the tuning values,
 * stores the path and listens for the ball's follower to reach the end of its road. That event
 * starts the run, and from then on Update keeps only the walls near the ball awake. Wall hits and
 * the arrival at the end come back through subscriptions made in BuildWall and PlaceEnd. Stage
 * objects are held by refs that can read null, hence the checks in the loops.
 */
#include "bonus/rules/bonus_type_base.h"
#include "util/saturating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bonus/stage/bonus_collaborators.h"
#include "bonus/stage/bonus_manager.h"
#include "bonus/stage/bonus_result_cue.h"
#include "bonus/stage/bonus_save_data.h"
#include "bonus/walls/bonus_wall_base.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "presentation/camera/camera_manager.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/save/default_value_keys.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "upgrades/formula/formula.h"
#include "upgrades/values/upgrade_values.h"

namespace Game {

namespace {

constexpr int kBonusFinishedOfferMultiplier = 2;
constexpr float kAfterOfferDelaySeconds = 0.2f;

// Takes 64 bits because the sum or product of two ints fits there. Clamping then replaces
// overflow: 2147483647 + 2 gives 2147483647 instead of a negative wall number.
int SaturatingInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// --- reading and building -------------------------------------------------------------

void BonusTypeBase::SetRemoteVariables() {
    PlayerSpeed = PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartMoveSpeed, kPlayerStartMoveSpeed);
    PlayerAdditionalSpeed = PublisherExtension::GetRemoteFloat(RemoteKeys::BonusPlayerAdditionalSpeed,
                                                               DefaultValueKeys::BonusPlayerAdditionalSpeed);
    // Keeps the remote count within 0 to 1000, so 5000 becomes 1000 and -3 becomes 0. Zero stays
    // possible, which is why the colour methods test for it.
    MaxWallCount = BoundedWallCount(PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount,
                                                                     DefaultValueKeys::BonusStartMaxWallCount));
    DistanceBetweenObjects = PublisherExtension::GetRemoteFloat(
        RemoteKeys::BonusDistanceBetweenObjects, DefaultValueKeys::BonusDistanceBetweenObjects);
    MoneyParticleCount = PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyParticleCount,
                                                          DefaultValueKeys::BonusMoneyParticleCount);
    MoneyPerWallAmount = PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyPerWallAmount,
                                                          DefaultValueKeys::BonusMoneyPerWallAmount);
    // Has to follow the read of DistanceBetweenObjects. Slot 0 stands one full spacing from the
    // path's start: with a spacing of 10 the slots are at 10, 20, 30.
    StartOffset = DistanceBetweenObjects;
}

void BonusTypeBase::GenerateBonus(Game::BonusManager& bonusManager,
                                  platform::SplineComputer& splineComputer) {
    SetRemoteVariables();
    _bonusWallList.clear();
    BonusCount = 0;
    _mySpline.Reset(&splineComputer);
    _bonusManager.Reset(&bonusManager);
    // Needs _mySpline from above and must come before the first wall: walls and roads become
    // children of this transform, so moving it later would carry them along.
    SetPositioner();
    SubscribeToPlayerFollower();
}

void BonusTypeBase::SetPositioner() {
    platform::SplinePositioner* positioner = splinePositioner.get();
    platform::SplineComputer* path = MySpline();
    if (!positioner || !path) return;
    // Held where it is put: every stage object is a child of the rule set, so the rule set
    // must not follow the path's end when the path is carried on.
    positioner->SetEnabled(true);
    positioner->SetSpline(path);
    positioner->SetPercent(1.0);
    positioner->SetEnabled(false);
}

void BonusTypeBase::SubscribeToPlayerFollower() {
    platform::SplineFollower* follower = nullptr;
    if (PlayerManager* player = PlayerManager::Instance()) follower = player->Follower();
    if (!follower) {
        // Second source for the follower, used when there is no PlayerManager or it has no
        // follower.
        if (PlayerHolder* holder = PlayerHolder::Instance()) follower = holder->Follower();
    }
    if (!follower) {
        platform::log::Error(
            "bonus stage: the player's track follower was not found; the stage cannot be entered");
        // _followerSubscription keeps its value 0, which the unsubscribing code reads as "not
        // subscribed".
        return;
    }
    _playerFollower.Reset(follower);
    _followerSubscription =
        follower->OnEndReached.Subscribe([this](double fraction) { ChangeSplineToBonusSpline(fraction); });
}

// Colours repeat after MaxWallCount walls: with 20, index 25 wraps to 5 and samples the gradient
// at 0.25. The early return avoids a modulo by zero.
glm::vec4 BonusTypeBase::WallColor(int colorIndex) const {
    if (MaxWallCount <= 0) return finishGradient.Evaluate(0.0f);
    const double t = Tavlo::Formula::Formula1::Map(colorIndex % MaxWallCount, 0.0, MaxWallCount, 0.0, 1.0);
    return finishGradient.Evaluate(static_cast<float>(t));
}

glm::vec4 BonusTypeBase::EndColor() const {
    if (MaxWallCount <= 0) return finishGradient.Evaluate(1.0f);
    const int index = static_cast<int>(WallCount()) + 1 % MaxWallCount;
    return finishGradient.Evaluate(static_cast<float>(index) / static_cast<float>(MaxWallCount));
}

// The quotient tells how many current steps the latest number holds. With step 2, period 10 and
// factor 2 the numbers run 2, 4 and so on to 20; there 20 / 2 reaches 10, the step becomes 4 and
// the next number is 24. The step grows again at 40, giving 48. A zero step skips the division and
// leaves the number unchanged.
void BonusTypeBase::StepWallNumber(int period, int factor) {
    if (BonusStartCount != 0 && BonusCount / BonusStartCount >= period) {
        BonusStartCount = SaturatingInt(static_cast<int64_t>(BonusStartCount) * factor);
    }
    BonusCount = SaturatingInt(static_cast<int64_t>(BonusCount) + BonusStartCount);
}

bool BonusTypeBase::WallNumbersExhausted() const {
    return BonusCount == INT32_MAX;
}

// The wall takes the current BonusCount, so callers run StepWallNumber first. A template without a
// wall component adds nothing to the list, so later list indices then lag behind the slots. A
// missing road piece is only logged and the wall stays in play.
BonusWallBase* BonusTypeBase::BuildWall(int slot, int colorIndex, bool isBonus, bool isFirst) {
    platform::SplineComputer* path = MySpline();
    if (!path) return nullptr;
    const float distance = SlotDistance(slot);
    // Done before the wall exists: a path change re-places the objects already listed, and the new
    // wall is then initialised on the extended path.
    EnsurePathReaches(distance);
    platform::GameObject* created = platform::Templates::Instantiate(bonusWallBlueprint, &transform());
    BonusWallBase* wall = created ? created->GetComponent<BonusWallBase>() : nullptr;
    if (!wall) {
        platform::log::Error("bonus stage: wall template '" + bonusWallBlueprint + "' gives no bonus wall");
        if (created) platform::Destroy(*created);
        return nullptr;
    }
    const glm::vec4 color = WallColor(colorIndex);
    // The size before the append is the index this wall will have in _bonusWallList.
    const int wallOrder = static_cast<int>(_bonusWallList.size());
    wall->Initialize(*this, *path, distance, BonusCount, color, wallOrder, isBonus, isFirst);
    // Calls the virtual method, so a hit reaches the derived rule set's version.
    wall->onPlayerHit.Subscribe(
        [this](BonusWallBase* hitWall, bool success) { FireOnWallInteraction(hitWall, success); });
    // Starts asleep. The dirty flag set below makes the next window update sort the row again and
    // wake this wall if the ball is near.
    wall->SetAwake(false);
    _bonusWallList.emplace_back(wall);
    _windowDirty = true;
    platform::GameObject* roadObject = platform::Templates::Instantiate(roadBlueprint, &transform());
    if (BonusRoad* road = roadObject ? roadObject->GetComponent<BonusRoad>() : nullptr) {
        road->Initialize(distance, *path, color, DistanceBetweenObjects * 0.5f);
        _roads.emplace_back(road);
    } else {
        platform::log::Error("bonus stage: road template '" + roadBlueprint + "' gives no road piece");
        if (roadObject) platform::Destroy(*roadObject);
    }
    return wall;
}

// A call with isExtra false subscribes to the arrival and creates the road piece; a call with true
// only moves the same objects when the row has grown, so it has to come second.
void BonusTypeBase::PlaceEnd(float distance, const glm::vec4& color, bool isDefault, bool isExtra,
                             float roadScale) {
    platform::SplineComputer* path = MySpline();
    if (!path) return;
    EnsurePathReaches(distance);
    Game::BonusEnd* end = bonusEnd.get();
    if (end) end->Initialize(distance, *path, isDefault, color);
    if (!isExtra) {
        if (end) {
            _endSubscription = end->OnBonusEndEnter.SubscribeScoped(
                [this](Game::BonusEnd* arrived) { FireOnBonusEndInteraction(arrived); });
        }
        platform::GameObject* roadObject = platform::Templates::Instantiate(roadBlueprint, &transform());
        _bonusEndRoadHolder.Reset(roadObject ? roadObject->GetComponent<BonusRoad>() : nullptr);
        if (!_bonusEndRoadHolder && roadObject) platform::Destroy(*roadObject);
        // Limits the post to one slot short of the end: with the end at 210 and a spacing of 10
        // the limit is 200.
        if (BonusHighScore* post = highScoreObject.get())
            post->SetMaxDistance(distance - DistanceBetweenObjects);
    }
    if (BonusRoad* road = _bonusEndRoadHolder.get())
        road->Initialize(distance, *path, finishGradient.Evaluate(1.0f), roadScale);
}

// --- entering the stage ---------------------------------------------------------------

void BonusTypeBase::ChangeSplineToBonusSpline(double fraction) {
    // Calls turned away here or by the ReadyForBonus test keep the subscription, so a ball that is
    // not ready can still enter on a later event.
    if (fraction < 1.0 || _running) return;
    PlayerManager* player = Player();
    if (!player || !player->ReadyForBonus) return;
    if (CameraManager* camera = TavloCore::Singleton::Get<CameraManager>()) {
        camera->ChangeCameraState(CameraStateHelper::Special2);
        camera->ChangeEaseInOutTime(kBonusCameraBlendSeconds);
    }
    _sounds = CollaboratorRef<IBonusSounds>(FindCollaborator<IBonusSounds>());
    _coins = CollaboratorRef<IBonusCoinSpawner>(FindCollaborator<IBonusCoinSpawner>());
    if (GameStateHandler* states = GameStateHandler::Instance()) states->ChangeGameState(GameState::Bonus);
    _running = true;
    SetPlayerForBonus();
    for (const auto& wall : _bonusWallList) {
        if (BonusWallBase* alive = wall.get()) alive->ActivateWall();
    }
    ActivateHighScore();
    // May append walls, so it runs before SetDecreaseValue, which counts the walls below the
    // ball's level.
    CheckBonusIsEnough();
    SetDecreaseValue();
    if (platform::SplineFollower* follower = _playerFollower.get(); follower && _followerSubscription != 0) {
        follower->OnEndReached.Unsubscribe(_followerSubscription);
    }
    // Cleared so that OnDisable does not unsubscribe a second time.
    _followerSubscription = 0;
}

void BonusTypeBase::SetPlayerForBonus() {
    PlayerManager* player = Player();
    platform::SplineComputer* path = MySpline();
    if (!player || !path) return;
    if (platform::SplineFollower* follower = player->Follower()) {
        // The path is switched before the percent is set, so that 0 means the start of the stage
        // path and not of the main road.
        follower->SetSpline(path);
        follower->Rebuild();
        follower->SetPercent(0.0);
    }
    player->ApplyBonusSpeed(PlayerSpeed + PlayerAdditionalSpeed);
    player->OnBonusEnter();
    // The walls and the end know the ball by this collider.
    EnsurePlayerBonusCollision(*player);
}

void BonusTypeBase::SetDecreaseValue() {
    const PlayerManager* player = Player();
    PlayerLevelNumber = player ? player->NumberLevel() : 0;
    int below = 0;
    for (const auto& wall : _bonusWallList) {
        // Strictly below: a wall with exactly the ball's level as its number is not counted.
        if (const BonusWallBase* alive = wall.get(); alive && alive->WallNumber < PlayerLevelNumber) ++below;
    }
    // Integer division: level 50 with 24 lower walls gives 2 per wall. The case without lower
    // walls also avoids dividing by zero.
    DecreasePerWallAmount = below == 0 ? 1 : PlayerLevelNumber / below;
    BonusSaveData::PlayerScore = PlayerLevelNumber;
}

// --- during the run -------------------------------------------------------------------

void BonusTypeBase::PlaySound(BonusSound sound) const {
    if (IBonusSounds* sounds = _sounds.get()) sounds->PlayBonusSound(sound);
}

// Returns early when the stage is gone or reports no change to the path. The rule set's own
// positioner is left out of the re-placing, because moving it would shift all its children.
void BonusTypeBase::EnsurePathReaches(float distance) {
    Game::BonusManager* stage = BonusManager();
    if (!stage || !stage->EnsurePathLength(distance)) return;
    for (const auto& wall : _bonusWallList) {
        if (BonusWallBase* alive = wall.get(); alive && alive->SplinePositioner())
            Replace(*alive->SplinePositioner());
    }
    for (const auto& road : _roads) {
        if (BonusRoad* alive = road.get(); alive && alive->Positioner()) Replace(*alive->Positioner());
    }
    if (BonusRoad* road = _bonusEndRoadHolder.get(); road && road->Positioner()) Replace(*road->Positioner());
    if (Game::BonusEnd* end = bonusEnd.get(); end && end->Positioner()) Replace(*end->Positioner());
    if (BonusHighScore* post = highScoreObject.get(); post && post->Positioner())
        post->Positioner()->Rebuild();
}

void BonusTypeBase::Update() {
    OnUpdate.Raise();
    // Nothing in this class clears _running, so the window is still updated after a wall has
    // stopped the ball.
    if (_running) UpdateWallWindow();
}

void BonusTypeBase::RebuildWallWindow(float ballDistance) {
    _windowOrder.clear();
    _wakeAhead = 0.0f;
    _wakeBehind = 0.0f;
    for (const auto& wall : _bonusWallList) {
        BonusWallBase* alive = wall.get();
        if (!alive) continue;
        _windowOrder.push_back(WindowEntry{alive->PlacedDistance(), alive});
        // The largest reach found in the row serves every wall, so that one pair of indices can
        // describe the awake range.
        _wakeAhead = std::max(_wakeAhead, alive->WakeAhead());
        _wakeBehind = std::max(_wakeBehind, alive->WakeBehind());
        // Puts every wall to sleep because the old range does not fit the new order.
        // UpdateWallWindow wakes those in reach right afterwards, in the same frame.
        alive->SetAwake(false);
    }
    std::stable_sort(_windowOrder.begin(), _windowOrder.end(),
                     [](const WindowEntry& a, const WindowEntry& b) { return a.distance < b.distance; });
    _awakeFrom = 0;
    // Passes over the walls already too far behind; the range then starts empty at the first wall
    // that still matters.
    while (_awakeFrom < _windowOrder.size() &&
           ballDistance - _windowOrder[_awakeFrom].distance > _wakeBehind) {
        ++_awakeFrom;
    }
    _awakeTo = _awakeFrom;
    _windowDirty = false;
}

// With the ball at 100, a reach of 30 ahead and 10 behind, a wall at 130 wakes, one at 90 stays
// awake and one at 89 goes to sleep. Both indices only move forward, so a wall left behind is not
// woken again until a rebuild.
void BonusTypeBase::UpdateWallWindow() {
    const float ball = PlayerDistanceOnStage();
    if (_windowDirty) RebuildWallWindow(ball);
    while (_awakeTo < _windowOrder.size() && _windowOrder[_awakeTo].distance - ball <= _wakeAhead) {
        if (BonusWallBase* wall = _windowOrder[_awakeTo].wall.get()) wall->SetAwake(true);
        ++_awakeTo;
    }
    while (_awakeFrom < _awakeTo && ball - _windowOrder[_awakeFrom].distance > _wakeBehind) {
        if (BonusWallBase* wall = _windowOrder[_awakeFrom].wall.get()) wall->SetAwake(false);
        ++_awakeFrom;
    }
}

// The null test matters because a destroyed wall in the list also reads null and would match a
// null argument. Passed and failed walls both count.
bool BonusTypeBase::FireOnWallInteraction(BonusWallBase* wall, bool /*isPlayerSuccess*/) {
    const bool known = std::any_of(
        _bonusWallList.begin(), _bonusWallList.end(),
        [wall](const platform::Ref<BonusWallBase>& listed) { return wall && listed.get() == wall; });
    if (!known) return false;
    ++PassedWallCount;
    return true;
}

// Multiplies in double and clamps afterwards, so a large income cannot overflow: income 1.5 with
// 10 per wall pays 15. The amount is returned even when there is no score manager to receive it.
int BonusTypeBase::PayWallMoney() {
    const int money = TavloCore::ClampToInt32(double{UpgradeValues::CurrentIncomeValue()} * MoneyPerWallAmount);
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) score->IncreaseScore(money);
    return money;
}

void BonusTypeBase::PlayWallHighScoreParticle(BonusWallBase* wall) {
    if (wall) wall->PlayHighScoreParticle();
}

void BonusTypeBase::ShowStopCue(BonusWallBase* wall) {
    BonusStopResult result;
    result.wallNumber = wall ? wall->WallNumber : 0;
    // A ball stopped by its fifth wall shows 4 broken; max keeps a call before any hit from
    // showing -1.
    result.wallsBroken = std::max(PassedWallCount - 1, 0);  // the count includes the stopping wall
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    result.money = score ? score->LevelScore() : 0;
    BonusResultCue* cue = GetComponent<BonusResultCue>();
    // Added only when missing, so repeated calls reuse one cue.
    if (!cue) cue = &gameObject().AddComponent<BonusResultCue>();
    cue->Show(wall, result);
}

void BonusTypeBase::JobDoneOnEveryWall() {
    for (const auto& wall : _bonusWallList) {
        if (BonusWallBase* alive = wall.get()) alive->JobDone();
    }
}

// --- ending the run -------------------------------------------------------------------

void BonusTypeBase::FireOnBonusEndInteraction(Game::BonusEnd* bEnd) {
    JobDoneOnEveryWall();
    if (PlayerManager* player = Player()) {
        player->OnBonusEndHit(bEnd ? bEnd->ActivePodium() : nullptr);
        player->CloseText();
    }
}

// A failed wall and the arrival at the end can both ask for the end; only the first request starts
// the timer. The delayed call is virtual, so a derived BonusEnd runs.
void BonusTypeBase::ScheduleBonusEnd() {
    if (_endScheduled) return;
    _endScheduled = true;
    Invoke([this] { BonusEnd(); }, kEndDelaySeconds);
}

void BonusTypeBase::CallOffer() {
    IBonusOffers* offers = FindCollaborator<IBonusOffers>();
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    const int levelScore = score ? score->LevelScore() : 0;
    // The callback holds a Ref because the popup may close after the stage is destroyed; the Ref
    // then reads null and nothing happens.
    const bool opened =
        offers && offers->OfferBonusFinished(
                      levelScore, kBonusFinishedOfferMultiplier, [self = platform::Ref<BonusTypeBase>(this)] {
                          if (BonusTypeBase* alive = self.get()) {
                              alive->Invoke([alive] { alive->BonusEnd(); }, kAfterOfferDelaySeconds);
                          }
                      });
    // Without an offer popup nothing would end the run: end it now.
    if (!opened) BonusEnd();
}

// The flag is set before WinLevel, so a call made from inside it returns at once. It is set even
// when no Level is found, so a later call does not try again.
void BonusTypeBase::BonusEnd() {
    if (_ended) return;
    _ended = true;
    if (Level* level = TavloCore::Singleton::Get<Level>()) level->WinLevel();
}

// The follower comes from the player and can outlive this object, while the callback captures a
// plain this. Left subscribed, it could call into a destroyed rule set.
void BonusTypeBase::OnDisable() {
    if (platform::SplineFollower* follower = _playerFollower.get(); follower && _followerSubscription != 0) {
        follower->OnEndReached.Unsubscribe(_followerSubscription);
    }
    _followerSubscription = 0;
}

// --- shared helpers -------------------------------------------------------------------

PlayerManager* BonusTypeBase::Player() const {
    return PlayerManager::Instance();
}

// Reads the ball's percent against the stage path, so the result has meaning only once
// SetPlayerForBonus has moved the follower there.
float BonusTypeBase::PlayerDistanceOnStage() const {
    const PlayerManager* player = Player();
    return player ? DistanceAlong(MySpline(), player->Percent()) : 0.0f;
}

ActiveSaveData* BonusTypeBase::SaveData() const {
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    return gameManager ? &gameManager->SaveData() : nullptr;
}

void BonusTypeBase::SaveRecord() const {
    if (ILevelGameManager* gameManager = ILevelGameManager::Find()) gameManager->SaveRecord();
}

}  // namespace Game
