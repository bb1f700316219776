/*
 * Carries a pickup from waking to its collection. Awake limits the amount, OnEnable connects the
 * detector's events and Start rescales the amount. Hits by the player and by racers both end in
 * Collected, which withdraws the steering target, releases the effects and destroys the object.
 * The place on the road comes from the detector's positioner or, failing that, from one on the
 * pickup itself.
 */
#include "track/collectables/collectable_controller.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "player/player_manager.h"
#include "track/collectables/detached_effect.h"
#include "track/detection/economy_scaling.h"

namespace Game {

void CollectableController::Awake() {
    amount = std::clamp(amount, kMinAmount, kMaxAmount);
    SetMySceneObject(&gameObject());
}

void CollectableController::OnEnable() {
    if (PlayerDetector* detector = playerDetector.get()) {
        _playerEnter = detector->OnPlayerTriggerEnterEvent.SubscribeScoped(
            [this](PlayerManager* player, bool atPlayerFront) { CollectByPlayer(player, atPlayerFront); });
        _npcEnter = detector->OnNPCTriggerEnterEvent.SubscribeScoped(
            [this](INpcPlayerManager* racer, bool atPlayerFront) { CollectByNPC(racer, atPlayerFront); });
    }
}

void CollectableController::Start() {
    // Runs after the clamp in Awake, and the scaled result is not clamped again.
    amount = static_cast<int>(ScaleTrackValue(amount, /*canExclude=*/true));
}

void CollectableController::OnDisable() {
    NpcTargetValues::SetEnabled(false);
    _playerEnter.Reset();
    _npcEnter.Reset();
}

platform::SplinePositioner* CollectableController::Positioner() const {
    if (PlayerDetector* detector = playerDetector.get()) {
        if (platform::SplinePositioner* fixed = detector->positioner.get()) return fixed;
    }
    return GetComponent<platform::SplinePositioner>();
}

double CollectableController::TrackPercent() const {
    platform::SplinePositioner* fixed = Positioner();
    return fixed ? fixed->percent() : 0.0;
}

void CollectableController::InitNpcTargetValues() {
    NpcTargetValues::SetEnabled(true);
    SetPositive(true);
    SetNpcTargetType(Game::NpcTargetType::Collectable);
    SetMySceneObject(&gameObject());
    platform::SplinePositioner* fixed = Positioner();
    SetOffsetValue(fixed ? fixed->motionOffset() : glm::vec2(0.0f));
    // Written to the field directly, because SetPercent is overridden to do nothing in this class.
    _npcPercent = TrackPercent();
}

void CollectableController::CollectByPlayer(PlayerManager* player, bool) {
    // Both handlers test the same flag, so if a player and a racer hit the pickup before it is
    // gone, only the first one gets the amount.
    if (_collected || !player) return;
    player->OnCollectableHit(amount);
    Collected();
}

void CollectableController::CollectByNPC(INpcPlayerManager* racer, bool) {
    if (_collected || !racer) return;
    racer->OnCollectableHit(amount);
    Collected();
}

void CollectableController::PlayParticles() {
    for (const platform::Ref<platform::GameObject>& effect : particleList) {
        if (platform::GameObject* object = effect.get()) DetachedEffect::Play(*object);
    }
}

void CollectableController::Collected() {
    _collected = true;
    NpcTargetValues::SetEnabled(false);
    // Has to precede the destroy: playing detaches the effect objects, which as children would
    // otherwise go down with the pickup.
    PlayParticles();
    gameObject().scene().Destroy(gameObject());
}

}  // namespace Game
