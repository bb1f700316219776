#pragma once
// RaceFinish: the finish line of a race level. Its PlayerDetector reports the player's ball and
// the racers crossing; the crossings of one frame are collected and handed slots at the end of
// that frame (LateUpdate) in finish order (finish_order.h), so places never depend on the order
// in which contacts arrive. Each ball takes the next slot of `points` (GetPoint): the player
// learns its place (the count of slots taken, 1 = first) through
// PlayerManager::RaceFinishLineTriggerEnter, a racer takes its slot without a place. A ball that
// finds no slot left stops on the line and gets the last place (the number of slots).
// Start: one second later the side pieces take the level's spawned road-side material.

#include <vector>

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "player/race_contracts.h"
#include "race/level/finish_order.h"
#include "track/detection/player_detector.h"

namespace Game {

class PlayerManager;
class NpcPlayerManager;

class RaceFinish : public platform::Component, public IRaceFinish {
public:
    // Authored.
    std::vector<platform::Ref<platform::GameObject>> points;  // the slots, in place order
    platform::Ref<PlayerDetector> detector;
    std::vector<platform::Ref<platform::MeshRenderer>> rendererList;
    // The first-place and other-place celebrations (objects shown when played).
    platform::Ref<platform::GameObject> first;
    platform::Ref<platform::GameObject> other;

    // The next slot, counted; null once every slot is taken.
    platform::Transform* GetPoint();
    int SlotsTaken() const { return _currentPointIndex; }
    // The player's place once it crossed (0 before).
    int PlayerPlace() const { return _playerPlace; }

    void PlayerTriggerEnter(PlayerManager* player, bool atFront);
    void NpcTriggerEnter(INpcPlayerManager* racer, bool atFront);
    void ChangeSideMaterial();
    void PlayFirstPlaceEffect() override;
    void PlayOtherPlaceEffect() override;

    void Awake() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Crossing : FinishCrossing {
        platform::Ref<PlayerManager> player;
        platform::Ref<NpcPlayerManager> racer;
    };
    float LineDistance() const;
    void HandOutSlots();

    int _currentPointIndex = 0;
    int _playerPlace = 0;
    std::vector<Crossing> _crossings;
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _racerEnter;
};

}  // namespace Game
