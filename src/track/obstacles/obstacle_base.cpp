/*
 * Turns detector events into hits on balls. The subscriptions lead to virtual handlers, which a
 * derived kind can route to StandardPlayerHit or StandardRacerHit. Both check the ball first and
 * then draw on one HitCount, shared by the player and the racers.
 */
#include "track/obstacles/obstacle_base.h"

#include "platform/scene/scene.h"
#include "player/player_manager.h"
#include "shell/level/level.h"
#include "track/detection/economy_scaling.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/helpers/npc_target_place.h"

namespace Game {

void ObstacleBase::Awake() {
    SetMySceneObject(&gameObject());
    OnCreated();
}

void ObstacleBase::OnCreated() {
    PlayerDetector* detector = playerDetector.get();
    if (!detector) return;
    // The lambdas call virtual methods through this, so a derived kind overrides a handler and
    // need not subscribe again.
    _playerEnter = detector->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [this](PlayerManager* player, bool front) { PlayerDetectorOnPlayerTriggerEnter(player, front); });
    _playerExit = detector->OnPlayerTriggerExitEvent.SubscribeScoped(
        [this](PlayerManager* player, bool front) { PlayerDetectorOnPlayerTriggerExit(player, front); });
    _racerEnter = detector->OnNPCTriggerEnterEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool front) { NPCDetectorOnPlayerTriggerEnter(racer, front); });
    _racerExit = detector->OnNPCTriggerrExitEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool front) { NPCDetectorOnPlayerTriggerExit(racer, front); });
}

void ObstacleBase::Start() {
    // A fractional result is cut toward zero, so 2.9 becomes 2. The field itself is overwritten,
    // so damage assigned after this point is used unscaled.
    damageAmount = static_cast<int>(ScaleTrackValue(damageAmount, /*canExclude=*/false));
}

void ObstacleBase::OnDisable() {
    NpcTargetValues::SetEnabled(false);
}

void ObstacleBase::PlayerDetectorOnPlayerTriggerEnter(PlayerManager*, bool) {}
void ObstacleBase::PlayerDetectorOnPlayerTriggerExit(PlayerManager*, bool) {}
void ObstacleBase::NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager*, bool) {}
void ObstacleBase::NPCDetectorOnPlayerTriggerExit(INpcPlayerManager*, bool) {}

bool ObstacleBase::IsRaceLevel() const {
    platform::Scene* scene = platform::Scene::Current();
    const Level* level = scene ? scene->FindFirst<Level>() : nullptr;
    return level && level->IsRaceLevel();
}

void ObstacleBase::HitOnce() {
    if (EnableSingleHit) ++HitCount;
}

bool ObstacleBase::ConsumeRaceHit() {
    if (!IsRaceLevel()) return true;
    // The check comes before the count. With a limit of 1, the first hit finds 0 < 1 and raises
    // the count to 1; the second finds 1 < 1 false and is refused.
    if (!CanHitAgain()) return false;
    HitOnce();
    return true;
}

void ObstacleBase::StandardPlayerHit(PlayerManager* player, bool atPlayerFront) {
    // The null test comes first so that an entry without a player does not use up a hit.
    if (!player || !ConsumeRaceHit()) return;
    player->OnObstacleHit(MyType(), damageAmount, atPlayerFront);
}

void ObstacleBase::StandardRacerHit(INpcPlayerManager* racer, bool atPlayerFront) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    if (!ball || !ConsumeRaceHit()) return;
    ball->OnObstacleHit(MyType(), damageAmount, atPlayerFront);
}

platform::SplinePositioner* ObstacleBase::Positioner() const {
    return TrackPositionerOf(*this, playerDetector);
}

void ObstacleBase::InitNpcTargetValues() {
    SetUpNpcTarget(*this, Game::NpcTargetType::Obstacle, false, gameObject(), NpcTargetPlaceOf(Positioner()));
    SetWidth(0.0f);
}

}  // namespace Game
