#pragma once
// BonusCube: a piece of a default bonus wall, and the wall's solid placeholder block.
//
// A piece is: hidden and frozen (its object inactive) -> loose (OpenCubeCollision: shown,
// unfrozen, gravity on; asleep at rest in the wall until the push wakes it) -> returned
// (ReturnToThePool: it leaves its wall's list and goes back, hidden, to the stage's
// BonusPiecePool, which hands it to the next wall; outside a stage it is only hidden).
// Once the ball's explosion push has reached it, a loose piece is debris: it flies under the
// pool's holder and is returned as soon as its body falls asleep, drops `fallLimit` below the
// wall's base or has flown for `debrisLifetime` seconds.
// The piece's body is a light ballistic box (platform/physics/ballistic_body.h), stepped in the
// fixed step while it moves (by the stage's BonusPiecePool for the pieces it gave out, all in
// one go; by the piece itself outside a stage): debris lands on its wall's ground patch and
// meets nothing else, and costs the physics world nothing. The wall's own collider stops the
// ball.
// The placeholder is the same template used as a plain block (UseAsPlaceholder).

#include <string>

#include <glm/glm.hpp>

#include "bonus/walls/bonus_cube_base.h"
#include "platform/core/ref.h"
#include "platform/physics/ballistic_body.h"
#include "platform/render/mesh_renderer.h"

namespace Game {

class BonusPiecePool;
class BonusWallDefault;

class BonusCube : public BonusCubeBase {
public:
    static constexpr float kExplosionDepthOffset = 1.0f;  // the push starts this far behind the point (-z)
    static constexpr float kExplosionUpwardsModifier = 1.0f;

    // Authored.
    float debrisLifetime = 0.8f;  // seconds after the push
    float fallLimit = 5.0f;       // world units below the wall's base

    // Makes the piece `wall`'s, hidden and frozen at `localPosition` under `parent`; a piece
    // taken again from the stage's pool starts over. `pool` is the stage's pool the wall
    // belongs to (BonusPiecePool::For(wall); null outside a stage), `templateName` names the
    // piece's kind there.
    void Initialize(const glm::vec3& localPosition, platform::Transform& parent, BonusWallDefault& wall,
                    BonusPiecePool* pool, const std::string& templateName = {});
    void UseAsPlaceholder(platform::Transform& parent, const glm::vec3& localPosition,
                          const glm::vec3& localScale);
    void SetColor(const glm::vec4& color);

    bool IsLoose() const { return _isLoose; }
    bool IsDebris() const { return _isDebris; }
    bool IsReturned() const { return _returned; }
    platform::BallisticBody& Body() { return _rigidbody; }
    const platform::BallisticBody& Body() const { return _rigidbody; }

    void AdditionalGravity(float additionalGravity) override;
    void ReturnToThePool() override;
    void OpenCubeCollision() override;
    void PlayerBallHit(const glm::vec3& worldPoint, float explosionForce, float explosionRadius) override;
    void SetDistance(const glm::vec3& localPosition) override;

    void Awake() override;
    void FixedUpdate() override;

    // One fixed step of the body (`seconds`, under `gravity`), then the piece's bookkeeping.
    void StepBody(float seconds, const glm::vec3& gravity);

private:
    friend class BonusPiecePool;

    void TakeComponents();
    // Puts the body where the piece stands now, on its wall's ground.
    void PlaceBody();
    // Keeps the component (and so its fixed step) enabled only while there is something to
    // step: flying debris, or a loose piece whose body is awake. Placeholders and pieces at
    // rest in their wall cost no call a frame.
    void FollowBody();

    platform::Ref<platform::MeshRenderer> _renderer;
    platform::BallisticBody _rigidbody;
    platform::Ref<BonusWallDefault> _bonusWallDefault;
    platform::Ref<BonusPiecePool> _pool;  // steps the body when set
    bool _poolStepped = false;             // the pool steps the body
    bool _poolListed = false;              // the pool holds an entry for the piece
    std::string _templateName;
    float _debrisSeconds = 0.0f;
    float _baseHeight = 0.0f;
    bool _isLoose = false;
    bool _isDebris = false;
    bool _returned = false;
};

}  // namespace Game
