/*
 * Turns a detector entry into a jump request for the player or a racer. Awake resolves the paired
 * drop and then subscribes both handlers, which filter repeat entries through one shared id set,
 * take the side range from FlightRange and hand the ball the stored drop id.
 */
#include "track/ramps/ramp.h"

#include "platform/core/log.h"
#include "player/player_manager.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/helpers/npc_target_place.h"
#include "track/ramps/ramp_down.h"

namespace Game {

void Ramp::Awake() {
    SetMySceneObject(&gameObject());
    ResolvePairedDrop();
    PlayerDetector* trigger = detector.get();
    if (!trigger) return;
    _playerEnter = trigger->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [this](PlayerManager* player, bool) { OnPlayerEnter(player); });
    _racerEnter = trigger->OnNPCTriggerEnterEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool) { OnRacerEnter(racer); });
}

void Ramp::ResolvePairedDrop() {
    // An id set earlier through PairWith wins over the name; 0 stands for no pair.
    if (pairedDropName.empty() || _rampDownInstanceID != 0) return;
    platform::Transform* level = transform().root();
    // The search covers the whole hierarchy under the root, and the first drop with a matching
    // name wins.
    for (RampDown* drop : level->gameObject().GetComponentsInChildren<RampDown>(true)) {
        if (drop->gameObject().name() == pairedDropName) {
            PairWith(drop);
            return;
        }
    }
    platform::log::Warning("ramp '" + gameObject().name() + "': no drop named '" + pairedDropName +
                           "' in its level");
}

void Ramp::OnDisable() {
    NpcTargetValues::SetEnabled(false);
}

// center counts only when left and right are both off, giving (-1.5, 1.5); left alone gives
// (-3.35, -0.35).
SideRange Ramp::FlightRange() const {
    if (left && right) return {-_maxHorizontalValue, _maxHorizontalValue};
    if (left) return {-_maxHorizontalValue, -_minHorizontalValue};
    if (right) return {_minHorizontalValue, _maxHorizontalValue};
    if (center) return {-_midHorizontalValue, _midHorizontalValue};
    return {-_maxHorizontalValue, _maxHorizontalValue};
}

void Ramp::PairWith(const RampDown* drop) {
    _rampDownInstanceID = drop ? drop->InstanceID() : 0;
}

void Ramp::OnPlayerEnter(PlayerManager* player) {
    if (!player || !_triggeredIDs.Add(player->InstanceID())) return;
    const SideRange range = FlightRange();
    player->Jump(jumpForce, targetPoint.get(), targetHeight, range.left, range.right,
                 ignoreCurrentPlayerHeight, _rampDownInstanceID);
}

void Ramp::OnRacerEnter(INpcPlayerManager* racer) {
    INpcBallActions* ball = NpcBallActionsOf(racer);
    // The action check comes first, so a racer without ball actions is not remembered as thrown.
    if (!ball || !_triggeredIDs.Add(racer->InstanceID())) return;
    const SideRange range = FlightRange();
    ball->Jump(jumpForce, targetPoint.get(), targetHeight, range.left, range.right, ignoreCurrentPlayerHeight,
               _rampDownInstanceID);
}

void Ramp::InitNpcTargetValues() {
    SetUpNpcTarget(*this, Game::NpcTargetType::RampUp, true, gameObject(),
                   NpcTargetPlaceOf(TrackPositionerOf(*this, detector)));
}

}  // namespace Game
