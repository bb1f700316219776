/*
 * Moves one wall piece through its states and keeps its transform and its own ballistic body in
 * step. While the piece rests, the transform leads and PlaceBody copies it into the body; once the
 * body moves, StepBody advances it and writes the result back. Initialize clears the flags that
 * the other operations test, so a reused piece has to pass through it before it can be opened,
 * pushed and returned again. FollowBody works out from those flags whether the body needs
 * stepping, and whether the pool or the component does it.
 */
#include "bonus/walls/bonus_cube.h"

#include "bonus/stage/bonus_piece_pool.h"
#include "bonus/walls/bonus_wall_default.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace Game {

void BonusCube::Awake() {
    TakeComponents();
}

// The template makes pieces hidden, so Awake may not have run yet: every entry point takes the
// components itself.
void BonusCube::TakeComponents() {
    if (!_renderer) _renderer.Reset(GetComponent<platform::MeshRenderer>());
}

void BonusCube::Initialize(const glm::vec3& localPosition, platform::Transform& parent,
                           BonusWallDefault& wall, BonusPiecePool* pool, const std::string& templateName) {
    TakeComponents();
    _bonusWallDefault.Reset(&wall);
    _pool.Reset(pool);
    _templateName = templateName;
    // A reused piece still carries the flags of its last flight. With _returned left set, opening,
    // pushing and returning would all be ignored. _baseHeight needs no reset, since
    // OpenCubeCollision takes it afresh.
    _debrisSeconds = 0.0f;
    _isLoose = false;
    _isDebris = false;
    _returned = false;
    gameObject().SetActive(false);
    _rigidbody.SetUseGravity(false);
    _rigidbody.SetVelocity(glm::vec3(0.0f));
    _rigidbody.SetAngularVelocity(glm::vec3(0.0f));
    _rigidbody.SetFrozen(true);
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // With all flags clear this ends any stepping left over from an earlier use.
    FollowBody();
}

void BonusCube::UseAsPlaceholder(platform::Transform& parent, const glm::vec3& localPosition,
                                 const glm::vec3& localScale) {
    TakeComponents();
    _rigidbody.SetFrozen(true);
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(localScale);
    FollowBody();
    gameObject().SetActive(true);
}

void BonusCube::SetColor(const glm::vec4& color) {
    TakeComponents();
    if (platform::MeshRenderer* renderer = _renderer.get()) renderer->InstanceMaterial(0).color = color;
}

void BonusCube::PlaceBody() {
    // The piece's mesh is a unit box.
    _rigidbody.Place(transform().position(), transform().rotation(), transform().lossyScale() * 0.5f);
    // Without a living wall the body keeps the ground it had.
    if (const BonusWallDefault* wall = _bonusWallDefault.get()) _rigidbody.SetGround(wall->DebrisGround());
}

void BonusCube::OpenCubeCollision() {
    // Without this guard a second call would put a flying piece to sleep in mid-air.
    if (_returned || _isLoose) return;
    _isLoose = true;
    // Taken now, while the piece still hangs under its wall: the push moves it to the pool's
    // holder, whose height says nothing about the wall.
    _baseHeight = transform().parent() ? transform().parent()->position().y : transform().position().y;
    gameObject().SetActive(true);
    _rigidbody.SetFrozen(false);
    _rigidbody.SetUseGravity(true);
    // At rest in the wall until the push wakes it.
    PlaceBody();
    _rigidbody.Sleep();
    FollowBody();
}

void BonusCube::PlayerBallHit(const glm::vec3& worldPoint, float explosionForce, float explosionRadius) {
    if (_returned) return;
    // Set even for a piece still closed, which gets no push. If it is opened later, StepBody
    // counts it as debris from the first step.
    _isDebris = true;
    if (!_isLoose || !gameObject().activeInHierarchy()) return;
    // Free of the wall from now on.
    BonusPiecePool* pool = _pool ? _pool.get() : BonusPiecePool::For(*this);
    if (pool) transform().SetParent(&pool->Holder(), true);
    // Reads the transform after the change of parent, so the flight starts from the pose the piece
    // has there.
    PlaceBody();
    // A hit at z = 20 pushes from z = 19, so pieces level with the point fly forward.
    _rigidbody.AddExplosionVelocityChange(explosionForce,
                                          worldPoint - glm::vec3(0.0f, 0.0f, kExplosionDepthOffset),
                                          explosionRadius, kExplosionUpwardsModifier);
    FollowBody();
}

void BonusCube::AdditionalGravity(float additionalGravity) {
    if (!_isLoose || _returned) return;
    // Down is the world's, forward is the piece's own, so the second part turns with a tumbling
    // piece. A value of 2 adds 2 units/s along each.
    _rigidbody.AddVelocityChange(glm::vec3(0.0f, -1.0f, 0.0f) * additionalGravity +
                                 transform().forward() * additionalGravity);
    FollowBody();
}

void BonusCube::ReturnToThePool() {
    if (_returned) return;
    // Set before the wall and pool are called, so a repeated call ends at the test above.
    _returned = true;
    BonusWallDefault* wall = _bonusWallDefault.get();
    BonusPiecePool* pool = _pool ? _pool.get() : (wall ? BonusPiecePool::For(*wall) : nullptr);
    // The wall hears first: once the pool has the piece, another wall may take it.
    if (wall) wall->RemoveCubeOnList(this);
    if (pool && !_templateName.empty()) {
        pool->Return(gameObject(), _templateName);
    } else {
        gameObject().SetActive(false);
    }
    FollowBody();
}

void BonusCube::FollowBody() {
    const bool moving = _isLoose && !_rigidbody.IsSleeping() && !_rigidbody.frozen();
    // Debris is stepped even when asleep, because StepBody has to count its time and return it.
    const bool stepping = !_returned && (_isDebris || moving);
    if (BonusPiecePool* pool = _pool.get()) {
        // The component stays off under a pool, or its FixedUpdate would step the body a second
        // time.
        SetEnabled(false);
        pool->SetStepping(*this, stepping);
    } else {
        SetEnabled(stepping);
    }
}

void BonusCube::SetDistance(const glm::vec3& localPosition) {
    transform().SetLocalPosition(localPosition);
    // Debris is left out: its body leads, and the next awake step overwrites the position set
    // here.
    if (_isLoose && !_isDebris) {
        PlaceBody();
        _rigidbody.Sleep();
        FollowBody();
    }
}

void BonusCube::FixedUpdate() {
    const platform::PhysicsSystem* physics = platform::PhysicsSystem::Current();
    StepBody(platform::Time::fixedDeltaTime(),
             physics ? physics->world().gravity() : platform::PhysicsWorldSettings{}.gravity);
}

void BonusCube::StepBody(float seconds, const glm::vec3& gravity) {
    if (!_isLoose || _returned) return;
    if (!_rigidbody.IsSleeping()) {
        const glm::quat turnedBefore = _rigidbody.rotation();
        _rigidbody.Step(seconds, gravity);
        if (_rigidbody.rotation() == turnedBefore) {
            transform().SetPosition(_rigidbody.position());
        } else {
            transform().SetPositionAndRotation(_rigidbody.position(), _rigidbody.rotation());
        }
    }
    if (!_isDebris) {
        FollowBody();  // a loose piece woken in its wall leaves the fixed step once at rest again
        return;
    }
    // The clock counts debris time only. Sleep counts after 0.1 s, so a body at rest in its first
    // moments is not returned at once. With a base at 1 and a fallLimit of 5, the piece goes back
    // below -4.
    _debrisSeconds += seconds;
    const bool asleep = _debrisSeconds > 0.1f && _rigidbody.IsSleeping();
    const bool fallen = _rigidbody.position().y < _baseHeight - fallLimit;  // the body is where the piece is
    if (asleep || fallen || _debrisSeconds >= debrisLifetime) ReturnToThePool();
}

}  // namespace Game
