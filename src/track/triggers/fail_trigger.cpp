/*
 * Subscribes to the detector's player and racer enter events in Awake and turns each entry into a
 * death, with both subscriptions held as members.
 */
#include "track/triggers/fail_trigger.h"

#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"

namespace Game {

void FailTrigger::Awake() {
    PlayerDetector* trigger = detector.get();
    if (!trigger) return;
    _playerEnter = trigger->OnPlayerTriggerEnterEvent.SubscribeScoped([](PlayerManager* player, bool) {
        if (player) player->DieFromTrigger();
    });
    // A racer without ball actions is skipped.
    _racerEnter = trigger->OnNPCTriggerEnterEvent.SubscribeScoped([](INpcPlayerManager* racer, bool) {
        if (INpcBallActions* ball = NpcBallActionsOf(racer)) ball->DieFromTrigger();
    });
}

}  // namespace Game
