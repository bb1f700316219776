/*
 * Turns trigger contacts at the finish line into places. The two trigger handlers only record
 * crossings, with the distance past the line measured at the contact. LateUpdate sorts what one
 * frame collected and hands out slots, and _currentPointIndex carries the count on from frame to
 * frame.
 */
#include "race/level/race_finish.h"

#include "platform/scene/game_object.h"
#include "player/player_manager.h"
#include "race/racers/npc_player_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

namespace Game {

namespace {

// A missing follower, or one without a spline, counts as distance 0.
float DistanceOnTrack(const platform::SplineFollower* follower) {
    return follower && follower->spline() ? follower->distance() : 0.0f;
}

}  // namespace

void RaceFinish::Awake() {
    PlayerDetector* trigger = detector.get();
    if (!trigger) return;
    _playerEnter = trigger->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [this](PlayerManager* player, bool atFront) { PlayerTriggerEnter(player, atFront); });
    _racerEnter = trigger->OnNPCTriggerEnterEvent.SubscribeScoped(
        [this](INpcPlayerManager* racer, bool atFront) { NpcTriggerEnter(racer, atFront); });
}

void RaceFinish::OnDisable() {
    _playerEnter.Reset();
    _racerEnter.Reset();
}

void RaceFinish::Start() {
    Invoke([this] { ChangeSideMaterial(); }, 1.0f);
}

void RaceFinish::ChangeSideMaterial() {
    const Level* level = TavloCore::Singleton::Get<Level>();
    if (!level || !level->SpawnedSideMaterial()) return;
    for (const auto& ref : rendererList) {
        platform::MeshRenderer* renderer = ref.get();
        if (!renderer) continue;
        // Works on a copy of the list, so entry 0 is replaced and further materials stay; an empty
        // list first grows to one entry.
        std::vector<platform::MaterialRef> materials = renderer->sharedMaterials();
        if (materials.empty()) materials.resize(1);
        materials[0] = level->SpawnedSideMaterial();
        renderer->SetSharedMaterials(std::move(materials));
    }
}

platform::Transform* RaceFinish::GetPoint() {
    // The index stops at the number of slots: with 6 slots the seventh call returns null and
    // leaves it at 6. An empty reference in the list still uses up its slot.
    if (_currentPointIndex >= static_cast<int>(points.size())) return nullptr;
    platform::GameObject* slot = points[static_cast<size_t>(_currentPointIndex++)].get();
    return slot ? &slot->transform() : nullptr;
}

float RaceFinish::LineDistance() const {
    const PlayerDetector* trigger = detector.get();
    const platform::SplinePositioner* place = trigger ? trigger->positioner.get() : nullptr;
    return place && place->spline() ? place->distance() : 0.0f;
}

void RaceFinish::PlayerTriggerEnter(PlayerManager* player, bool /*atFront*/) {
    if (!player) return;
    // Repeated contacts of the same ball within a frame keep the first crossing and its distance.
    for (const Crossing& crossing : _crossings)
        if (crossing.player.get() == player) return;
    Crossing crossing;
    // With the ball at 101.5 and the line at 100 this gives 1.5, which sorts ahead of a ball at
    // 0.8.
    crossing.distancePastLine = DistanceOnTrack(player->Follower()) - LineDistance();
    crossing.racerOrder = 0;
    crossing.player.Reset(player);
    _crossings.push_back(std::move(crossing));
}

void RaceFinish::NpcTriggerEnter(INpcPlayerManager* racer, bool /*atFront*/) {
    auto* ball = dynamic_cast<NpcPlayerManager*>(racer);
    // A racer that has finished is dropped here and so never reaches the slot handout again.
    if (!ball || ball->Finished()) return;
    for (const Crossing& crossing : _crossings)
        if (crossing.racer.get() == ball) return;
    Crossing crossing;
    crossing.distancePastLine = DistanceOnTrack(ball->Follower()) - LineDistance();
    crossing.racerOrder = ball->RacerOrder;
    crossing.racer.Reset(ball);
    _crossings.push_back(std::move(crossing));
}

void RaceFinish::LateUpdate() {
    if (!_crossings.empty()) HandOutSlots();
}

void RaceFinish::HandOutSlots() {
    // The list is moved out before any ball is told, so a crossing recorded during the handout
    // waits for the next LateUpdate and cannot disturb this loop. The clear gives the moved-from
    // vector a known empty state.
    std::vector<Crossing> crossings = std::move(_crossings);
    _crossings.clear();
    SortIntoFinishOrder(crossings);
    for (Crossing& crossing : crossings) {
        platform::Transform* slot = GetPoint();
        if (PlayerManager* player = crossing.player.get()) {
            if (player->InteractedWithRaceFinish()) continue;
            // GetPoint has already counted this slot, so the index is the place from 1: the third
            // ball reads 3. With no slot left it stays at the slot count.
            _playerPlace = _currentPointIndex;
            player->RaceFinishLineTriggerEnter(slot, _currentPointIndex, this);
        } else if (NpcPlayerManager* racer = crossing.racer.get()) {
            racer->RaceFinishLineTriggerEnter(slot, this);
        }
    }
}

void RaceFinish::PlayFirstPlaceEffect() {
    if (platform::GameObject* effect = first.get()) effect->SetActive(true);
    // First place shows both effects.
    PlayOtherPlaceEffect();
}

void RaceFinish::PlayOtherPlaceEffect() {
    if (platform::GameObject* effect = other.get()) effect->SetActive(true);
}

}  // namespace Game
