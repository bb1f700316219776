/*
 * Gives the player and the racers one boost each from the same detector. Awake subscribes to both
 * enter events, and each handler marks its side as used, drops its own subscription and passes the
 * duration to the ball. The two sides share no state, so a boost taken by a racer leaves the
 * player's still available.
 */
#include "track/boosts/speed_boost_controller.h"

#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/helpers/npc_target_place.h"

namespace Game {

void SpeedBoostController::Awake() {
    SetMySceneObject(&gameObject());
    PlayerDetector* detector = playerDetector.get();
    if (!detector) return;
    _playerEnter = detector->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [this](PlayerManager* player, bool) { OnPlayerEnter(player); });
    _racerEnter = detector->OnNPCTriggerEnterEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool) { OnRacerEnter(racer); });
}

void SpeedBoostController::OnDisable() {
    NpcTargetValues::SetEnabled(false);
}

void SpeedBoostController::OnPlayerEnter(PlayerManager* player) {
    if (!player) return;
    _usedByPlayer = true;
    _playerEnter.Reset();  // unsubscribing during the raise is safe
    player->InteractWithSpeed(duration);
}

void SpeedBoostController::OnRacerEnter(INpcPlayerManager* racer) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    // A racer without ball actions leaves before the flag and the subscription are touched, so the
    // next racer can still use the pad.
    if (!ball) return;
    _usedByRacer = true;
    _racerEnter.Reset();
    ball->InteractWithSpeed(duration);
}

void SpeedBoostController::InitNpcTargetValues() {
    SetUpNpcTarget(*this, Game::NpcTargetType::Speed, true, gameObject(),
                   NpcTargetPlaceOf(TrackPositionerOf(*this, playerDetector)));
}

}  // namespace Game
