/*
 * Shows a costume's rings as the player's scale changes and manages its trail object. Start hides
 * the rings, loads the ball settings and fixes the step between rings before it subscribes to the
 * player, so OnScaleChanged works with a finished step. OnDisable ends that subscription and
 * destroys the trail.
 */
#include "cosmetics/objects/cosmetic_object.h"

#include "platform/scene/scene.h"
#include "player/ball_settings.h"
#include "player/player_manager.h"

namespace Game {

const BallSettings* CostumeObject::Settings() {
    if (!ballSettings) ballSettings = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
    return ballSettings.get();
}

float CostumeObject::MinPlayerScaleAmount() const {
    return ballSettings ? ballSettings->MinScale() : 0.5f;
}

float CostumeObject::MaxPlayerScaleAmount() const {
    return ballSettings ? ballSettings->MaxScale() : 1.4f;
}

void CostumeObject::Start() {
    for (const auto& ring : evolationRing)
        if (ring) ring->SetActive(false);
    // Must come before the step is computed: the two limit getters don't load settings themselves
    // and would answer their fallback values.
    Settings();
    const int count = static_cast<int>(evolationRing.size());
    _perScaleEvolutionRing = count < 2 ? 1.0f : (MaxPlayerScaleAmount() - MinPlayerScaleAmount()) / count;
    // Only the player's own ball grows its rings: a racer's costume keeps them hidden rather
    // than follow the player's size.
    PlayerManager* player = gameObject().GetComponentInParent<PlayerManager>();
    if (!player) return;
    _scaleChanged = player->OnScaleChanged.SubscribeScoped([this](float scale) { OnScaleChanged(scale); });
}

void CostumeObject::OnScaleChanged(float scale) {
    const float minScale = MinPlayerScaleAmount();
    // With limits 0.5 and 1.4 and three rings the step is 0.3, so the rings show above 0.6, 0.9
    // and 1.2; a scale of 1.0 shows two.
    for (std::size_t k = 1; k <= evolationRing.size(); ++k) {
        platform::GameObject* ring = evolationRing[k - 1].get();
        if (ring) ring->SetActive(_perScaleEvolutionRing * static_cast<float>(k) + 0.6f * minScale < scale);
    }
}

void CostumeObject::ChangeTrailParent(platform::Transform& parent) {
    platform::GameObject* trail = trailTransform.get();
    if (!trail) return;
    trail->transform().SetParent(&parent, false);
    trail->transform().SetLocalScale(targetTrailScale);
}

void CostumeObject::OnDisable() {
    _scaleChanged.Reset();
    // ChangeTrailParent may have moved the trail out of the costume's hierarchy, so it is
    // destroyed explicitly.
    if (platform::GameObject* trail = trailTransform.get()) platform::Destroy(*trail);
}

}  // namespace Game
