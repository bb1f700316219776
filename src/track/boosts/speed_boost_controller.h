#pragma once
// SpeedBoostController: a speed pad. The first time the player enters it the player's ball
// is boosted for `duration` seconds (InteractWithSpeed); the first racer to enter is boosted
// the same way. After that the pad ignores that kind of ball (it stops listening to it).
// For the racers' steering it is a positive Speed target at its positioner's place.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "track/detection/npc_player_manager.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"

namespace Game {

class PlayerManager;

class SpeedBoostController : public platform::Component, public NpcTargetValues {
public:
    // Authored.
    float duration = 2.0f;  // seconds
    platform::Ref<PlayerDetector> playerDetector;

    bool UsedByPlayer() const { return _usedByPlayer; }
    bool UsedByRacer() const { return _usedByRacer; }

    // INpcTarget
    void InitNpcTargetValues() override;

    void Awake() override;
    void OnDisable() override;

private:
    void OnPlayerEnter(PlayerManager* player);
    void OnRacerEnter(INpcPlayerManager* racer);

    bool _usedByPlayer = false;
    bool _usedByRacer = false;
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _racerEnter;
};

}  // namespace Game
