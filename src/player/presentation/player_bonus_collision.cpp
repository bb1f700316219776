/*
 * Turns the ball's number level into the radius of a trigger sphere. Start subscribes to level
 * changes and applies the present level; each value then passes through UseMappedValue and
 * SetScaleWithin, which resizes the collider. The functions at the end find such a collider under
 * the ball or build one, already sized.
 */
#include "player/presentation/player_bonus_collision.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "player/player_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "upgrades/formula/formula.h"

namespace Game {

namespace {

// Zero stands for a bound that is not set, and each bound falls back separately: a level with 0
// and 80 gives the range 10 to 80.
float LevelBoundOr(float bound, float fallback) {
    return bound == 0.0f ? fallback : bound;
}

}  // namespace

float PlayerBonusCollision::MinLevel() const {
    const Level* level = TavloCore::Singleton::Get<Level>();
    return LevelBoundOr(level ? level->MinPlayerLevel() : 0.0f, kFallbackMinLevel);
}

float PlayerBonusCollision::MaxLevel() const {
    const Level* level = TavloCore::Singleton::Get<Level>();
    return LevelBoundOr(level ? level->MaxPlayerLevel() : 0.0f, kFallbackMaxLevel);
}

float PlayerBonusCollision::MinScale() const {
    return settings ? settings->MinScale() : kFallbackMinScale;
}
float PlayerBonusCollision::MaxScale() const {
    return settings ? settings->MaxScale() : kFallbackMaxScale;
}

void PlayerBonusCollision::UseMappedValue(int level) {
    const float minScale = MinScale();
    const float maxScale = MaxScale();
    // With the fallback ranges, level 55 lies halfway between 10 and 100 and gives 0.95, while
    // level 5 is held at 0.5.
    const double mapped = Tavlo::Formula::Formula1::ClampedMap(level, MinLevel(), MaxLevel(), minScale, maxScale);
    SetScaleWithin(static_cast<float>(mapped), minScale, maxScale);
}

void PlayerBonusCollision::SetScale(float amount) {
    SetScaleWithin(amount, MinScale(), MaxScale());
}

void PlayerBonusCollision::SetScaleWithin(float amount, float minScale, float maxScale) {
    const float low = minScale;
    // std::clamp needs low <= high, so a maximum below the minimum is raised to it: with 1.0 and
    // 0.8 every amount becomes 1.0.
    const float high = std::max(low, maxScale);
    _currentScaleAmount = std::clamp(amount, low, high);
    // The amount is stored even when no collider is assigned, so CurrentScaleAmount still follows
    // the level.
    if (platform::SphereCollider* sphere = bonusCollisionCollider.get()) {
        sphere->SetRadius(_currentScaleAmount);
        sphere->SetCenter(glm::vec3(0.0f, _currentScaleAmount, 0.0f));
    }
}

void PlayerBonusCollision::Awake() {
    if (!settings) settings = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
}

void PlayerBonusCollision::Start() {
    PlayerManager* player = playerManager.get();
    if (!player) return;
    // The handler captures this, so the subscription is held in a member and shares the
    // component's life.
    _levelSubscription =
        player->OnNumberLevelChanged.SubscribeScoped([this](int level) { UseMappedValue(level); });
    // The subscription reports only later changes, so the present level has to be applied by hand.
    UseMappedValue(player->NumberLevel());
}

void PlayerBonusCollision::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<PlayerBonusCollision>(this);
    _registered = true;
}

void PlayerBonusCollision::OnDisable() {
    if (_registered) TavloCore::TavloObjectHelper::RemoveObj<PlayerBonusCollision>(this);
    _registered = false;
}

PlayerBonusCollision& AddPlayerBonusCollision(PlayerManager& player) {
    platform::GameObject& object =
        player.gameObject().scene().CreateGameObject("BonusCollision", &player.transform());
    auto& sphere = object.AddComponent<platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    auto& collision = object.AddComponent<PlayerBonusCollision>();
    collision.bonusCollisionCollider = &sphere;
    collision.playerManager = &player;
    // Gives the sphere its size right away, without waiting for Start to apply the level.
    collision.UseMappedValue(player.NumberLevel());
    return collision;
}

PlayerBonusCollision& EnsurePlayerBonusCollision(PlayerManager& player) {
    // The search includes inactive objects, so a switched-off collider is reused and the ball does
    // not get a second one.
    if (auto* existing = player.gameObject().GetComponentInChildren<PlayerBonusCollision>(true))
        return *existing;
    return AddPlayerBonusCollision(player);
}

}  // namespace Game
