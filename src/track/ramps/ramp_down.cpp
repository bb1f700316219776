/*
 * Turns a detector entry into a fall request, for the player and racers alike. Awake subscribes
 * both handlers; they share one set of ball ids, so a repeat entry is dropped before FallRange is
 * worked out and Fall is called.
 */
#include "track/ramps/ramp_down.h"

#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/helpers/npc_target_place.h"

namespace Game {

void RampDown::Awake() {
    SetMySceneObject(&gameObject());
    PlayerDetector* trigger = detector.get();
    if (!trigger) return;
    _playerEnter = trigger->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [this](PlayerManager* player, bool) { OnPlayerEnter(player); });
    _racerEnter = trigger->OnNPCTriggerEnterEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool) { OnRacerEnter(racer); });
}

void RampDown::OnDisable() {
    NpcTargetValues::SetEnabled(false);
}

// Left alone gives (-3.25, -0.25) and right alone (0.25, 3.25); with neither side set the fall
// keeps the full width.
SideRange RampDown::FallRange() const {
    if (left && right) return {-_maxHorizontalValue, _maxHorizontalValue};
    if (left) return {-_maxHorizontalValue, -_minHorizontalValue};
    if (right) return {_minHorizontalValue, _maxHorizontalValue};
    return {-_maxHorizontalValue, _maxHorizontalValue};
}

void RampDown::OnPlayerEnter(PlayerManager* player) {
    if (!player || !_triggeredIDs.Add(player->InstanceID())) return;
    const SideRange range = FallRange();
    // The id passed is the one Ramp::PairWith stores, which lets a ball compare it with the drop
    // its jump was paired with.
    player->Fall(targetHeight, range.left, range.right, InstanceID());
}

void RampDown::OnRacerEnter(INpcPlayerManager* racer) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    if (!ball || !_triggeredIDs.Add(racer->InstanceID())) return;
    const SideRange range = FallRange();
    ball->Fall(targetHeight, range.left, range.right, InstanceID());
}

void RampDown::InitNpcTargetValues() {
    SetUpNpcTarget(*this, Game::NpcTargetType::RampDown, true, gameObject(),
                   NpcTargetPlaceOf(TrackPositionerOf(*this, detector)));
}

}  // namespace Game
