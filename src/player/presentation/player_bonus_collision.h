#pragma once
// PlayerBonusCollision: the ball's second collider, sized like the ball, that the bonus walls
// and the stage's end recognise (they look its object up in the object registry).
//
// When started it follows the ball's number level: each level is mapped with the clamped
// linear map from [MinLevel, MaxLevel] (the current level's player-level range, 10 and 100 in
// place of zeros or without a level) onto the settings' scale range (0.5 .. 1.4 without
// settings), clamped to that range, and the sphere's radius becomes that value with its
// centre at (0, radius, 0), so that it wraps a ball resting on the ground. The level at the
// time it starts is applied at once. It registers in the object registry (under
// PlayerBonusCollision, keyed by its own object's instance id) while enabled.
//
// The collider must sit on an object of its own under the ball (so that contacts name that
// object, not the ball's); AddPlayerBonusCollision builds one.

#include <memory>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/component.h"
#include "player/ball_settings.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class PlayerManager;

class PlayerBonusCollision : public platform::Component, public TavloCore::ITavloObject {
public:
    static constexpr float kFallbackMinScale = 0.5f;
    static constexpr float kFallbackMaxScale = 1.4f;
    static constexpr float kFallbackMinLevel = 10.0f;
    static constexpr float kFallbackMaxLevel = 100.0f;

    // Authored.
    platform::Ref<platform::SphereCollider> bonusCollisionCollider;
    platform::Ref<PlayerManager> playerManager;
    // The player's "Default_Ball_Settings" is loaded when created if none was assigned.
    std::shared_ptr<const BallSettings> settings;

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    float CurrentScaleAmount() const { return _currentScaleAmount; }
    float MinLevel() const;
    float MaxLevel() const;
    float MinScale() const;
    float MaxScale() const;

    void UseMappedValue(int level);
    void SetScale(float amount);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // SetScale with the scale range already looked up (remote values, read once a change).
    void SetScaleWithin(float amount, float minScale, float maxScale);

    float _currentScaleAmount = 0.0f;
    bool _registered = false;
    platform::ScopedSubscription _levelSubscription;
};

// Adds the bonus collider to the player's ball: a child "BonusCollision" of the ball's object
// with a trigger sphere and a PlayerBonusCollision that follows `player`. The ball's
// rigidbody carries it.
PlayerBonusCollision& AddPlayerBonusCollision(PlayerManager& player);
// The ball's bonus collider (enabled or not); one is added (AddPlayerBonusCollision) when the
// ball has none, so that a ball template without it can still run a bonus stage.
PlayerBonusCollision& EnsurePlayerBonusCollision(PlayerManager& player);

}  // namespace Game
