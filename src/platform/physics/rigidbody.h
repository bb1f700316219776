#pragma once
// Rigidbody: makes a scene object a moving physics body. Its colliders are those on its
// object and on descendants without a rigidbody of their own.
//
// Dynamic (not kinematic): moved by gravity, forces and contacts; after each physics
// step its transform is set to the body's pose. Setting the transform yourself teleports
// the body there (no sweep).
// Kinematic: follows its transform; each physics step it travels from where it was to
// where the transform now is, sweeping the space in between, so a fast kinematic ball
// still meets every trigger it passes. It pushes dynamic bodies and is not pushed.
//
// Values set while the rigidbody takes part in no physics world are kept and applied when
// it joins one; forces and impulses given then are dropped. Units: world units, seconds,
// kilograms, radians/s for angular velocity.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;
class PhysicsSystem;

class Rigidbody final : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    // Becoming dynamic starts the body at rest; becoming kinematic stops it.
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float mass() const { return _mass; }
    // A mass that is not positive and finite is refused with a warning.
    void SetMass(float mass);
    // Fraction of linear / angular speed lost per second, 0..1.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    // RigidbodyConstraints flags.
    uint32_t constraints() const { return _constraints; }
    void SetConstraints(uint32_t constraints);

    // The body's pose (the transform's while in no world). Setting it teleports body and
    // transform together, without sweeping: for re-placing a kinematic body that would
    // otherwise travel there.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);

    // Units/s. A kinematic body reports the velocity of its last move; setting the
    // velocity of a kinematic body does nothing.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // See ForceMode (physics_types.h). Ignored on kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // See explosion_force.h: linear fall-off within the radius, the centre lowered by
    // `upwardsModifier` for the direction.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    // Matches the body with its transform at once.
    void Teleported();

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    uint32_t _constraints = kFreezeNone;
    glm::vec3 _velocity{0.0f};  // kept while not in a world
    glm::vec3 _angularVelocity{0.0f};

    PhysicsSystem* _system = nullptr;  // set while registered
    BodyId _bodyId;
    std::vector<Collider*> _attached;
    glm::vec3 _syncedPosition{0.0f};  // transform pose the body was last matched with
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t _syncedVersion = 0;  // the transform's world version when last matched
    int _syncedLayer = 0;         // the body's layer in the world
    bool _fresh = true;           // not yet matched with its transform after joining
    size_t _index = 0;            // in the system's rigidbody list
};

}  // namespace platform
