#pragma once
// BonusCube: a piece of a default bonus wall, and the wall's solid placeholder block.
//
// A piece is: hidden and frozen (its object inactive, so it costs the physics nothing) ->
// loose (OpenCubeCollision: shown, unfrozen, gravity on) -> destroyed (ReturnToThePool: it
// leaves its wall's list and is hidden for good; its object goes with the level, as taking
// objects out of a large scene one by one costs a pass over the whole scene each). Debris
// lives on its own physics layer (bonus_layers.h): it lands on the walls' ground and knocks
// other debris, but never touches the ball. Once the ball's explosion push has
// reached it, a loose piece is debris: it is returned as soon as its body falls asleep, drops
// `fallLimit` below the road or has flown for `debrisLifetime` seconds, so settled debris
// never lingers in the physics world.
// The placeholder is the same template used as a plain block (UseAsPlaceholder): its body and
// collider stay off; the wall's own collider stops the ball.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "bonus/walls/bonus_cube_base.h"

namespace Game {

class BonusWallDefault;

class BonusCube : public BonusCubeBase {
public:
    static constexpr float kExplosionDepthOffset = 1.0f;  // the push starts this far behind the point (-z)
    static constexpr float kExplosionUpwardsModifier = 1.0f;

    // Authored.
    float debrisLifetime = 0.8f;  // seconds after the push
    float fallLimit = 5.0f;       // world units below the wall's base

    void Initialize(const glm::vec3& localPosition, platform::Transform& parent, BonusWallDefault& wall);
    void UseAsPlaceholder(platform::Transform& parent, const glm::vec3& localPosition, const glm::vec3& localScale);
    void SetColor(const glm::vec4& color);

    bool IsLoose() const { return _isLoose; }
    bool IsDebris() const { return _isDebris; }
    platform::Rigidbody* Body() const { return _rigidbody.get(); }

    void AdditionalGravity(float additionalGravity) override;
    void ReturnToThePool() override;
    void OpenCubeCollision() override;
    void PlayerBallHit(const glm::vec3& worldPoint, float explosionForce, float explosionRadius) override;
    void SetDistance(const glm::vec3& localPosition) override;

    void Awake() override;
    void Update() override;

private:
    void TakeComponents();

    platform::Ref<platform::MeshRenderer> _renderer;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<BonusWallDefault> _bonusWallDefault;
    float _debrisSeconds = 0.0f;
    float _baseHeight = 0.0f;
    bool _isLoose = false;
    bool _isDebris = false;
    bool _returned = false;
};

}  // namespace Game
