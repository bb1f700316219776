#pragma once
// RailwayZone: the start (isEnter) or end of a stretch where the player's ball rides on a
// pair of rails. The first time the player enters the zone, an entry zone switches the ball
// into rail riding (ChangePhysicModeStatus(true, Rail, 0)) and an exit zone back onto the
// track (ChangePhysicModeStatus(false, Empty, 0)); later entries do nothing. Racers are not
// handled by rail zones.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "track/detection/player_detector.h"

namespace Game {

class PlayerManager;

class RailwayZone : public platform::Component {
public:
    // Authored.
    bool isEnter = true;
    platform::Ref<PlayerDetector> playerDetector;

    bool IsTriggered() const { return _isTriggered; }

    void Awake() override;

private:
    void OnPlayerEnter(PlayerManager* player);

    bool _isTriggered = false;
    platform::ScopedSubscription _playerEnter;
};

}  // namespace Game
