#pragma once
// CollectableController: a pickup on the track that adds its amount to the number level of
// whichever ball rolls through it, then plays its effects where it was and is destroyed.
//
// Amount: clamped into [kMinAmount, kMaxAmount] when the component wakes (authored 0 or less
// gives 1, above 10 gives 10), then scaled by the random-level economy scaling at Start
// (excludable). IncreaseAmount (the level's distance-based scaling) adds on top, unclamped.
// Hits come from its PlayerDetector's enter events (player and racers), subscribed while
// the pickup is enabled. For the racers' steering it is a positive Collectable target at
// its positioner's place.

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "shell/level/level_content.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"

namespace Game {

class PlayerManager;

class CollectableController : public platform::Component, public NpcTargetValues, public ILevelCollectable {
public:
    static constexpr int kMinAmount = 1;
    static constexpr int kMaxAmount = 10;

    // Authored values.
    bool forSideRoad = false;  // the pickup lies on a side road
    int amount = 1;
    platform::Ref<PlayerDetector> playerDetector;
    // Effect objects (children of the pickup) played where the pickup was collected.
    std::vector<platform::Ref<platform::GameObject>> particleList;

    bool ForSideRoad() const override { return forSideRoad; }
    int Amount() const { return amount; }
    // The positioner's fraction on its road (0 without one).
    double TrackPercent() const override;

    void Construct(int collectableAmount) { amount = collectableAmount; }
    void IncreaseAmount(int count) override { amount += count; }
    void CollectByPlayer(PlayerManager* player, bool atPlayerFront);
    void CollectByNPC(INpcPlayerManager* racer, bool atPlayerFront);
    void PlayParticles();

    // INpcTarget: offset and place of the positioner; Percent cannot be set.
    void InitNpcTargetValues() override;
    void SetPercent(double) override {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    platform::SplinePositioner* Positioner() const;
    void Collected();

    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _npcEnter;
    bool _collected = false;
};

}  // namespace Game
