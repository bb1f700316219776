/*
 * Routes each call to the physics world while `_system` is set and falls back on the object's own
 * fields or transform otherwise. OnEnable registers with the current physics system and OnDisable
 * leaves it, so between the two the world holds the live pose and velocity. Settings such as mass
 * and drag are stored in a field first and then forwarded, while a velocity is written to one
 * place only. Pose setters write the transform and then call Teleported, which copies the
 * transform's pose to the body.
 */
#include "platform/physics/rigidbody.h"
#include "platform/physics/finite.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/physics_system.h"

namespace platform {

using physics_detail::Finite;

namespace {


// Clamps to 0..1, so 1.5 becomes 1 and -0.2 becomes 0. NaN and both infinities become 0, so an
// infinite drag ends as no drag, not full drag.
float Fraction(float value) {
    return std::isfinite(value) ? std::fmin(std::fmax(value, 0.0f), 1.0f) : 0.0f;
}

}  // namespace

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    // These are the velocities kept for joining a world later; clearing them means a switch made
    // outside a world also leaves the body at rest.
    _velocity = glm::vec3(0.0f);
    _angularVelocity = glm::vec3(0.0f);
    if (_system) {
        _system->world().SetBodyType(_bodyId, isKinematic ? BodyType::Kinematic : BodyType::Dynamic);
        // The body is where the transform is now; from here on it either follows the
        // transform or writes it.
        Teleported();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_system) _system->world().SetUseGravity(_bodyId, useGravity);
}

void Rigidbody::SetMass(float mass) {
    if (!(std::isfinite(mass) && mass > 0.0f)) {
        log::Warning("rigidbody mass " + std::to_string(mass) + " refused on '" + gameObject().name() +
                     "': must be positive and finite");
        return;
    }
    // Reached only by accepted values, so a refused mass leaves both the field and the body as
    // they were.
    _mass = mass;
    if (_system) _system->world().SetMass(_bodyId, mass);
}

void Rigidbody::SetDrag(float drag) {
    _drag = Fraction(drag);
    // The world takes both damping values in one call, so the unchanged angular one is sent again.
    if (_system) _system->world().SetDamping(_bodyId, _drag, _angularDrag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = Fraction(angularDrag);
    if (_system) _system->world().SetDamping(_bodyId, _drag, _angularDrag);
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    // Bits outside kFreezeAll are dropped, so constraints() may return less than was passed in.
    _constraints = constraints & kFreezeAll;
    if (_system) _system->world().SetConstraints(_bodyId, _constraints);
}

glm::vec3 Rigidbody::position() const {
    return _system ? _system->world().position(_bodyId) : transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    if (!Finite(position)) return;
    // The transform must be written first, because Teleported reads the pose back from it.
    transform().SetPosition(position);
    Teleported();
}

glm::quat Rigidbody::rotation() const {
    return _system ? _system->world().rotation(_bodyId) : transform().rotation();
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    transform().SetRotation(glm::normalize(rotation));
    Teleported();
}

void Rigidbody::Teleported() {
    if (!_system) return;
    // The synced pose is recorded together with the push, so it matches what the body was last
    // given.
    _syncedPosition = transform().position();
    _syncedRotation = transform().rotation();
    _system->world().SetPose(_bodyId, _syncedPosition, _syncedRotation);
}

glm::vec3 Rigidbody::velocity() const {
    return _system ? _system->world().velocity(_bodyId) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity) || _isKinematic) return;
    if (_system) {
        _system->world().SetVelocity(_bodyId, velocity);
    } else {
        // Only the out-of-world value lands in the field; while registered the field is not
        // updated and velocity() reads the body.
        _velocity = velocity;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return _system ? _system->world().angularVelocity(_bodyId) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (!Finite(radiansPerSecond) || _isKinematic) return;
    if (_system) {
        _system->world().SetAngularVelocity(_bodyId, radiansPerSecond);
    } else {
        _angularVelocity = radiansPerSecond;
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_system) _system->world().AddForce(_bodyId, force, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (_system) {
        _system->world().AddExplosionForce(_bodyId, explosionForce, explosionPosition, explosionRadius,
                                           upwardsModifier, mode);
    }
}

void Rigidbody::Sleep() {
    if (_system) _system->world().Sleep(_bodyId);
}

void Rigidbody::WakeUp() {
    if (_system) _system->world().WakeUp(_bodyId);
}

bool Rigidbody::IsSleeping() const {
    return _system && _system->world().IsSleeping(_bodyId);
}

void Rigidbody::OnEnable() {
    // Without a current system the rigidbody stays out of any world and its setters just fill the
    // fields.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Rigidbody::OnDisable() {
    // Leaves the system it actually joined, which need not be the one Current() returns by now.
    if (_system) _system->Unregister(*this);
}

}  // namespace platform
