#include "bonus/walls/bonus_cube.h"

#include "bonus/stage/bonus_piece_pool.h"
#include "bonus/walls/bonus_wall_default.h"
#include "platform/physics/collider.h"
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
    if (!_rigidbody) _rigidbody.Reset(GetComponent<platform::Rigidbody>());
}

void BonusCube::Initialize(const glm::vec3& localPosition, platform::Transform& parent,
                           BonusWallDefault& wall, const std::string& templateName) {
    TakeComponents();
    _bonusWallDefault.Reset(&wall);
    _templateName = templateName;
    _debrisSeconds = 0.0f;
    _isLoose = false;
    _isDebris = false;
    _returned = false;
    _restPending = false;
    gameObject().SetActive(false);
    if (platform::Rigidbody* body = _rigidbody.get()) {
        body->SetUseGravity(false);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetConstraints(platform::kFreezeAll);
    }
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BonusCube::UseAsPlaceholder(platform::Transform& parent, const glm::vec3& localPosition,
                                 const glm::vec3& localScale) {
    TakeComponents();
    if (platform::Rigidbody* body = _rigidbody.get()) body->SetEnabled(false);
    for (platform::Collider* collider : gameObject().GetComponents<platform::Collider>())
        collider->SetEnabled(false);
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(localScale);
    gameObject().SetActive(true);
}

void BonusCube::SetColor(const glm::vec4& color) {
    TakeComponents();
    if (platform::MeshRenderer* renderer = _renderer.get()) renderer->InstanceMaterial(0).color = color;
}

void BonusCube::OpenCubeCollision() {
    if (_returned || _isLoose) return;
    _isLoose = true;
    _baseHeight = transform().parent() ? transform().parent()->position().y : transform().position().y;
    gameObject().SetActive(true);
    if (platform::Rigidbody* body = _rigidbody.get()) {
        body->SetConstraints(platform::kFreezeNone);
        body->SetUseGravity(true);
    }
    // At rest in the wall: put to sleep once a physics step has placed the new body (placing
    // wakes it), until the push wakes it again.
    _restPending = true;
    _stepsSinceOpen = 0;
}

void BonusCube::PlayerBallHit(const glm::vec3& worldPoint, float explosionForce, float explosionRadius) {
    if (_returned) return;
    _isDebris = true;
    platform::Rigidbody* body = _rigidbody.get();
    if (!body || !gameObject().activeInHierarchy()) return;
    // Free of the wall from now on.
    if (BonusPiecePool* pool = BonusPiecePool::For(*this)) transform().SetParent(&pool->Holder(), true);
    body->AddExplosionForce(explosionForce, worldPoint - glm::vec3(0.0f, 0.0f, kExplosionDepthOffset),
                            explosionRadius, kExplosionUpwardsModifier, platform::ForceMode::VelocityChange);
}

void BonusCube::AdditionalGravity(float additionalGravity) {
    platform::Rigidbody* body = _rigidbody.get();
    if (!body || body->isKinematic() || !_isLoose || _returned) return;
    body->AddForce(glm::vec3(0.0f, -1.0f, 0.0f) * additionalGravity, platform::ForceMode::VelocityChange);
    body->AddForce(transform().forward() * additionalGravity, platform::ForceMode::VelocityChange);
}

void BonusCube::ReturnToThePool() {
    if (_returned) return;
    _returned = true;
    BonusWallDefault* wall = _bonusWallDefault.get();
    BonusPiecePool* pool = wall ? BonusPiecePool::For(*wall) : nullptr;
    if (wall) wall->RemoveCubeOnList(this);
    if (pool && !_templateName.empty()) {
        pool->Return(gameObject(), _templateName);
    } else {
        gameObject().SetActive(false);
    }
}

void BonusCube::SetDistance(const glm::vec3& localPosition) {
    transform().SetLocalPosition(localPosition);
}

void BonusCube::Update() {
    if (_restPending && (_isDebris || _stepsSinceOpen > 0)) {
        if (platform::Rigidbody* body = _rigidbody.get(); body && !_isDebris) body->Sleep();
        _restPending = false;
    }
    if (!_isDebris || _returned) return;
    _debrisSeconds += platform::Time::deltaTime();
    const platform::Rigidbody* body = _rigidbody.get();
    const bool asleep = body && _debrisSeconds > 0.1f && body->IsSleeping();
    const bool fallen = transform().position().y < _baseHeight - fallLimit;
    if (asleep || fallen || _debrisSeconds >= debrisLifetime) ReturnToThePool();
}

}  // namespace Game
