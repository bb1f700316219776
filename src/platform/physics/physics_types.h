#pragma once
// Value types of the physics world (physics_world.h): handles, body and collider
// descriptions, contact events and raycast hits. No physics-library type appears here.
// Units: world units (metres), seconds, kilograms; rotations as unit quaternions.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// Opaque handles issued by one PhysicsWorld. Zero is "none"; handles are never reused,
// so a handle kept after its body or collider was removed is simply unknown to the world.
struct BodyId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(BodyId, BodyId) = default;
};
struct ColliderId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

// A caller's own key for a body or collider (the scene layer stores its object keys here).
using PhysicsUserHandle = uint64_t;

inline constexpr int kPhysicsLayerCount = 32;
// Bit i set = layer i included.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kPhysicsLayerCount ? 1u << layer : 0u;
}

// Static: never moves by simulation (may be re-placed by the caller).
// Kinematic: moved only by the caller; pushes dynamic bodies, is not pushed.
// Dynamic: moved by forces, gravity and contacts.
enum class BodyType { Static, Kinematic, Dynamic };

// How AddForce and AddExplosionForce change a dynamic body's motion:
//   Force          newtons, acts over the next step (dv = F dt / m)
//   Acceleration   units/s^2, over the next step, mass ignored (dv = a dt)
//   Impulse        newton-seconds, at once (dv = J / m)
//   VelocityChange units/s, at once, mass ignored
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Motion locks of a dynamic body along or about the world axes.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Triangle soup in the collider's local space; shared so that many colliders can use one
// track mesh. Indices come in threes; every index must address a vertex.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};

struct SphereShape {
    float radius = 0.5f;
};
struct BoxShape {
    glm::vec3 size{1.0f};  // full edge lengths
};
// A capsule along its local Y axis; `height` is the full length including both caps
// (at least 2 x radius).
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};
// Concave triangle mesh: only on static or kinematic bodies.
struct TriangleMeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
};
using ColliderShape = std::variant<SphereShape, BoxShape, CapsuleShape, TriangleMeshShape>;

struct ColliderDesc {
    ColliderShape shape = SphereShape{};
    // Pose of the shape relative to its body's origin.
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // World scale applied to the shape's dimensions (a sphere takes the largest component).
    glm::vec3 scale{1.0f};
    // A trigger reports overlaps and never pushes or is pushed.
    bool isTrigger = false;
    // For a trigger box or sphere on a static body that only spheres can touch (the many
    // small triggers that wake and go while a ball runs among them): the world keeps it out
    // of the physics library and tests it itself, after each step, against the sphere
    // colliders beside it (a trigger sphere, a static or kinematic solid sphere, or a dynamic
    // body's only solid when that is a sphere at its centre). Those contacts are the ones a
    // library trigger gives, with the same handles, timing and order; any other shape never
    // meets it, and raycasts do not see it. On any other collider the flag changes nothing.
    bool metBySpheresOnly = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
    PhysicsUserHandle user = 0;
};

struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;  // dynamic bodies; must be positive and finite
    bool useGravity = true;
    int layer = 0;                 // 0 .. kPhysicsLayerCount - 1
    float linearDamping = 0.0f;    // fraction of speed lost per second, 0..1
    float angularDamping = 0.05f;  // the same for spin
    uint32_t constraints = kFreezeNone;
    PhysicsUserHandle user = 0;
};

enum class ContactPhase { Enter, Stay, Exit };

// One pair of colliders starting, continuing or ending contact during a step. Side A has
// the lower collider handle. A trigger pair is one where either collider is a trigger.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool isTrigger = false;
    // The exit was caused by removing a collider or body (or switching it off), not by
    // the bodies moving apart; the removed side may no longer exist.
    bool endedByRemoval = false;
    BodyId bodyA, bodyB;
    ColliderId colliderA, colliderB;
    PhysicsUserHandle bodyUserA = 0, bodyUserB = 0;
    PhysicsUserHandle colliderUserA = 0, colliderUserB = 0;
    glm::vec3 point{0.0f};             // world position of the contact (zero when unknown)
    glm::vec3 normal{0.0f};            // unit normal pointing from B towards A (zero when unknown)
    glm::vec3 relativeVelocity{0.0f};  // A's velocity minus B's, units/s
};

// Whether raycasts report trigger colliders.
enum class TriggerQuery { Ignore, Collide };

struct WorldRayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit surface normal at the hit, facing the ray's origin side
    float distance = 0.0f;   // from the ray's origin, world units
    BodyId body;
    ColliderId collider;
    PhysicsUserHandle bodyUser = 0;
    PhysicsUserHandle colliderUser = 0;
};

}  // namespace platform
