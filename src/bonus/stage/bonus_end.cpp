/*
 * Places the stage's end, chooses what it looks like and turns the ball's first contact into a
 * single arrival. Initialize may run several times: it rebuilds the visible state on each call but
 * keeps an existing contact subscription. That subscription leads to BonusEndEnter, which aligns
 * the ball, reports the event and then notifies listeners.
 */
#include "bonus/stage/bonus_end.h"

#include "bonus/stage/bonus_analytics.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "player/player_manager.h"
#include "shell/level/level_game_manager.h"

namespace Game {

namespace {

int LevelEndCompleteCount() {
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    // Without a game manager the count is 0, which selects the first podium.
    return gameManager ? gameManager->SaveData().levelEndCompleteCount : 0;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* alive = object.get()) alive->SetActive(active);
}

}  // namespace

void BonusEnd::Initialize(float distance, platform::SplineComputer& splineComputer, bool isDefault,
                          const glm::vec4& color) {
    if (platform::SplinePositioner* positioner = splinePositioner.get()) {
        PlaceAndHold(*positioner, splineComputer, distance);
    }
    SetActive(defaultObject, isDefault);
    for (const auto& podium : alternativeObjectList) {
        if (BonusEndPodium* alive = podium.get()) alive->gameObject().SetActive(false);
    }
    // Cleared before the choice so that a podium from an earlier call cannot remain active when
    // the default end is shown or no podium is found.
    _activePodium.Reset();
    if (!isDefault) ShowPodiumFor(color);
    // If detection was missing on an earlier call, the subscription is still inactive and this
    // call tries again.
    if (!_contactSubscription.active()) {
        if (BonusPlayerDetection* detection = playerDetection.get()) {
            _contactSubscription = detection->OnContactEnterEvent.SubscribeScoped(
                [this](bool atFront) { BonusEndEnter(atFront); });
        }
    }
}

void BonusEnd::ShowPodiumFor(const glm::vec4& color) {
    const int podiumCount = static_cast<int>(alternativeObjectList.size());
    if (podiumCount == 0) {
        platform::log::Error(kNoPodiumError);
    } else {
        const int count = LevelEndCompleteCount();
        // The second modulo keeps a negative count in range. With 3 podiums, a count of 7 gives
        // index 1, and -1 gives -1 + 3 = 2.
        const int index = ((count % podiumCount) + podiumCount) % podiumCount;
        if (BonusEndPodium* podium = alternativeObjectList[static_cast<size_t>(index)].get()) {
            podium->gameObject().SetActive(true);
            _activePodium.Reset(podium);
        }
    }
    for (const auto& renderer : alternativeBonusEndRendererList) {
        if (platform::MeshRenderer* alive = renderer.get()) alive->InstanceMaterial(0).color = color;
    }
}

void BonusEnd::PlayHighScoreParticle() {
    PlayStageEffects(*this, highScoreParticleList);
}

void BonusEnd::BonusEndEnter(bool /*atPlayerFront*/) {
    if (_arrived) return;
    // Set before anything is raised, so a further contact during the handlers returns at once.
    _arrived = true;
    if (PlayerManager* player = PlayerManager::Instance()) {
        if (platform::SplineFollower* follower = player->Follower(); follower && Positioner()) {
            follower->SetPercent(Positioner()->percent());
        }
    }
    BonusAnalytics::ReportPodiumEnter();
    // Raised last, so listeners find the follower already moved to the end.
    OnBonusEndEnter.Raise(this);
}

}  // namespace Game
