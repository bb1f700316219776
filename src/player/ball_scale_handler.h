#pragma once
// BallScaleHandler: makes a ball's size follow its number level. The same component serves
// the player's ball, enemy balls and racers.
//
// Mapping (UseMappedValue, at Start and whenever NumberLevel is set): the clamped linear map
// of the number level from [MinLevel, MaxLevel] (the current level's player-level range, 10
// and 100 in place of zeros or without a level) onto the scale range, then SetScale. The
// scale range is [MinScale, MaxScale] of the settings for the player's ball (remote limits,
// see PlayerBallSettings), [0.5, 1.4] for any other ball.
//
// SetScale(a), a clamped to the scale range:
//   visual      local scale (a, a, a), local position (0, a, 0): a ball of radius a resting
//               on the ground (the visual's mesh is a sphere of radius 1);
//   colliders   radius a, centre (0, a, 0), the main one and every extra one;
//   label       anchor at local (0, 2a + 0.75, 0), just above the ball's top.
// SetUnboundScaleByTime tweens the scale without clamping (visual and colliders only), for the
// shrink to nothing when a ball dies or is eaten.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/sphere_collider.h"
#include "platform/tween/tween.h"
#include "player/ball_component.h"
#include "player/ball_settings.h"

namespace Game {

class BallScaleHandler : public BallComponent {
public:
    static constexpr float kOtherBallMinScale = 0.5f;
    static constexpr float kOtherBallMaxScale = 1.4f;
    static constexpr float kFallbackMinLevel = 10.0f;
    static constexpr float kFallbackMaxLevel = 100.0f;
    static constexpr float kLabelGapAboveBall = 0.75f;

    // Authored values.
    bool isPlayer = false;
    // The player's ball loads "Default_Ball_Settings" when created if none was assigned.
    std::shared_ptr<const BallSettings> ballSettings;

    void SetCollider(platform::SphereCollider* collider) { _collider.Reset(collider); }
    void AddExtraSphereCollider(platform::SphereCollider* collider);
    void SetLevelTextHolder(platform::Transform* anchor);
    platform::Transform* LevelTextHolder() const;
    void SetTargetTransform(platform::Transform* visual);
    platform::Transform* TargetTransform() const;

    int NumberLevel() const { return _numberLevel; }
    void SetNumberLevel(int level);
    float CurrentScaleAmount() const { return _currentScaleAmount; }
    // Never written: both read as zero.
    float CurrentRadius() const { return _currentRadius; }
    glm::vec3 CurrentScale() const { return _currentScale; }
    float MinLevel() const;
    float MaxLevel() const;
    float MinScale() const;
    float MaxScale() const;

    void UseMappedValue();
    void SetScale(float amount);
    void SetLevelTextPositionByScaleValue();
    // Tweens the scale amount to `targetScale` over `duration` seconds without clamping;
    // `killMethod` runs when the tween ends or is killed.
    void SetUnboundScaleByTime(float targetScale, float duration, std::function<void()> killMethod = {});

    void Construct() override { _isConstructed = true; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    bool UsesSettings() const { return isPlayer && ballSettings != nullptr; }
    // SetScale with the scale range already looked up (remote values, read once a change).
    void SetScaleWithin(float amount, float minScale, float maxScale);
    void ApplyScale(float amount);

    platform::Ref<platform::SphereCollider> _collider;
    std::vector<platform::Ref<platform::SphereCollider>> _extraSphereColliders;
    platform::Ref<platform::GameObject> _levelTextHolder;
    platform::Ref<platform::GameObject> _targetTransform;
    float _currentScaleAmount = 0.0f;
    int _numberLevel = 0;
    float _currentRadius = 0.0f;
    glm::vec3 _currentScale{0.0f};
    platform::Tween _unboundScaleTween;
};

}  // namespace Game
