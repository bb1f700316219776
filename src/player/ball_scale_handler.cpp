/*
 * Turns a ball's number level into a single scale amount and writes it to the visual, the
 * colliders and the label anchor. A level change runs through the clamped map into SetScaleWithin,
 * which stores _currentScaleAmount before the label step reads it. The unbound tween starts from
 * that stored amount and updates it on every sample, but goes straight to ApplyScale, so neither
 * the clamp nor the label takes part.
 */
#include "player/ball_scale_handler.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

namespace Game {

namespace {

// The level's bound, or `fallback` where the level gives 0 or there is no level.
float LevelBound(float (Level::*bound)() const, float fallback) {
    const Level* level = TavloCore::Singleton::Get<Level>();
    const float value = level ? (level->*bound)() : 0.0f;
    return value == 0.0f ? fallback : value;
}

// `value` within [low, high]; `low` wins when the bounds are crossed.
float ClampBetween(float value, float low, float high) {
    // The lower bound is applied last, which decides crossed bounds: value 1 with low 2 and high
    // 1.5 gives 2. std::clamp would be undefined there.
    return std::max(low, std::min(high, value));
}

// The clamped linear map of `input` from [inLow, inHigh] onto [outLow, outHigh]. An empty
// input range answers outLow up to its bound and outHigh beyond it.
float ClampedMap(float input, float inLow, float inHigh, float outLow, float outHigh) {
    // Together the two early returns also protect the division below, which is reached only when
    // inLow < input < inHigh.
    if (input <= inLow) return outLow;
    if (input >= inHigh) return outHigh;
    // Level 55 in [10, 100] onto [0.5, 1.4] gives 0.5 + 45 * 0.9 / 90 = 0.95.
    return outLow + (input - inLow) * (outHigh - outLow) / (inHigh - inLow);
}

}  // namespace

void BallScaleHandler::AddExtraSphereCollider(platform::SphereCollider* collider) {
    _extraSphereColliders.emplace_back(collider);
}

void BallScaleHandler::SetLevelTextHolder(platform::Transform* anchor) {
    _levelTextHolder.Reset(anchor ? &anchor->gameObject() : nullptr);
}

platform::Transform* BallScaleHandler::LevelTextHolder() const {
    return _levelTextHolder ? &_levelTextHolder->transform() : nullptr;
}

void BallScaleHandler::SetTargetTransform(platform::Transform* visual) {
    _targetTransform.Reset(visual ? &visual->gameObject() : nullptr);
}

platform::Transform* BallScaleHandler::TargetTransform() const {
    return _targetTransform ? &_targetTransform->transform() : nullptr;
}

float BallScaleHandler::MinLevel() const {
    return LevelBound(&Level::MinPlayerLevel, kFallbackMinLevel);
}

float BallScaleHandler::MaxLevel() const {
    return LevelBound(&Level::MaxPlayerLevel, kFallbackMaxLevel);
}

// Until its settings are assigned or loaded, a player's ball answers with the other balls' range
// too.
float BallScaleHandler::MinScale() const {
    return UsesSettings() ? ballSettings->MinScale() : kOtherBallMinScale;
}

float BallScaleHandler::MaxScale() const {
    return UsesSettings() ? ballSettings->MaxScale() : kOtherBallMaxScale;
}

void BallScaleHandler::Awake() {
    if (isPlayer && !ballSettings)
        ballSettings = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
}

void BallScaleHandler::Start() {
    // If no level was set yet, level 0 lies below the fallback range and yields the minimum scale.
    UseMappedValue();
}

void BallScaleHandler::OnDisable() {
    // Killing the tween also runs its kill method, so disabling the ball mid-shrink still fires
    // the caller's callback.
    _unboundScaleTween.Kill();
}

void BallScaleHandler::SetNumberLevel(int level) {
    _numberLevel = level;
    UseMappedValue();
}

void BallScaleHandler::UseMappedValue() {
    const float minScale = MinScale();
    const float maxScale = MaxScale();
    // The map and the clamp share the same two bounds; the clamp only alters the result when those
    // are crossed.
    SetScaleWithin(ClampedMap(static_cast<float>(_numberLevel), MinLevel(), MaxLevel(), minScale, maxScale),
                   minScale, maxScale);
}

void BallScaleHandler::SetScale(float amount) {
    SetScaleWithin(amount, MinScale(), MaxScale());
}

void BallScaleHandler::SetScaleWithin(float amount, float minScale, float maxScale) {
    _currentScaleAmount = ClampBetween(amount, minScale, maxScale);
    ApplyScale(_currentScaleAmount);
    SetLevelTextPositionByScaleValue();
}

void BallScaleHandler::ApplyScale(float amount) {
    const glm::vec3 centre(0.0f, amount, 0.0f);
    if (platform::Transform* visual = TargetTransform()) {
        visual->SetLocalScale(glm::vec3(amount));
        visual->SetLocalPosition(centre);
    }
    auto resize = [&](platform::SphereCollider* collider) {
        // Empty references are skipped but stay in the list.
        if (!collider) return;
        collider->SetRadius(amount);
        collider->SetCenter(centre);
    };
    resize(_collider.get());
    for (const auto& extra : _extraSphereColliders) resize(extra.get());
}

void BallScaleHandler::SetLevelTextPositionByScaleValue() {
    if (platform::Transform* anchor = LevelTextHolder()) {
        // An amount of 0.95 puts the anchor at 2 * 0.95 + 0.75 = 2.65.
        anchor->SetLocalPosition(glm::vec3(0.0f, 2.0f * _currentScaleAmount + kLabelGapAboveBall, 0.0f));
    }
}

void BallScaleHandler::SetUnboundScaleByTime(float targetScale, float duration,
                                             std::function<void()> killMethod) {
    // Ends a running tween first, so that two never write the scale together; its kill method runs
    // before the new tween begins.
    _unboundScaleTween.Kill();
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) {
        // Without tweening the change happens at once.
        _currentScaleAmount = targetScale;
        ApplyScale(targetScale);
        if (killMethod) killMethod();
        return;
    }
    // Starting from the stored amount avoids a jump. The sample callback captures this, hence the
    // link to the component.
    _unboundScaleTween = tweens
                             ->Value<float>(_currentScaleAmount, targetScale, duration,
                                            [this](float amount) {
                                                _currentScaleAmount = amount;
                                                ApplyScale(amount);
                                            })
                             .LinkTo(*this);
    if (killMethod) _unboundScaleTween.OnKill(std::move(killMethod));
}

}  // namespace Game
