/*
 * Switches the player's ball into or out of rail riding from a detector subscription made in
 * Awake, so playerDetector has to be set before then.
 */
#include "track/ramps/railway_zone.h"

#include "player/player_manager.h"

namespace Game {

void RailwayZone::Awake() {
    if (PlayerDetector* detector = playerDetector.get()) {
        _playerEnter = detector->OnPlayerTriggerEnterEvent.SubscribeScoped(
            [this](PlayerManager* player, bool) { OnPlayerEnter(player); });
    }
}

void RailwayZone::OnPlayerEnter(PlayerManager* player) {
    if (!player || _isTriggered) return;
    // Set before the switch and not cleared again here.
    _isTriggered = true;
    if (isEnter) {
        player->ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Rail, 0.0f);
    } else {
        player->ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty, 0.0f);
    }
}

}  // namespace Game
