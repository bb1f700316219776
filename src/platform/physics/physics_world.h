#pragma once
// PhysicsWorld: rigid bodies, their colliders, contacts and raycasts, advanced in fixed
// steps by its owner. The physics library stays behind this interface.
//
// Index
//   stepping      Step, SetFixedTimeStep, TakeEvents, gravity
//   layers        SetLayerCollision, layerMatrix
//   bodies        CreateBody, DestroyBody, type, mass, gravity switch, layer, constraints
//   pose          SetPose (teleport), MoveTo (motion during the next step)
//   motion        velocity, forces, impulses, explosions, sleeping
//   colliders     AddCollider, UpdateCollider, RemoveCollider
//   queries       Raycast
//
// Bodies carry the motion; colliders carry the shapes. A body may have any number of
// colliders, solid or trigger; a dynamic body's solid colliders move and collide as one.
//
// Contacts. After each Step the world knows which collider pairs touch. Events come out
// in order through TakeEvents: Enter the step a pair starts touching, Stay each later
// step while it touches, Exit the step it stops. A pair only counts when its bodies'
// layers interact (LayerMatrix) and it can interact at all:
//   - never two colliders of one body, never two static bodies;
//   - a trigger pair (either collider a trigger) needs one non-static body;
//   - a solid pair needs one dynamic body.
// Shapes closer than a millimetre count as touching (for trigger pairs), so a ball
// resting exactly on the road does not flicker in and out of contact. Trigger pairs
// never tunnel: every collider that moved during a step is swept from its old pose to
// its new one, so passing through a thin trigger within one step still gives one Enter
// and one Exit, both on that step. (A solid collider on a layer that meets no layer
// holding a trigger is neither swept nor tested: it can have no trigger pair.) Stay is not
// reported while both bodies are asleep or static.
// Removing a collider or body (or changing whether a collider is a trigger) ends its
// contacts: an Exit with `endedByRemoval` is queued at once for every pair it touched, and
// handed out before the next step's events. The removed side's handles still appear in
// those events; it is up to the receiver not to call the removed side.
//
// Errors: an unknown handle, an out-of-range layer or an invalid description (mass not
// positive, non-finite pose, size not positive, a triangle mesh on a dynamic body)
// throws std::invalid_argument naming the fault; the world is unchanged.

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_types.h"

namespace platform {

struct PhysicsWorldSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float fixedTimeStep = 1.0f / 60.0f;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsWorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- stepping -------------------------------------------------------------------
    float fixedTimeStep() const;
    // Seconds per Step; must be positive and finite.
    void SetFixedTimeStep(float seconds);
    // Advances the simulation by one fixed step and queues the step's contact events.
    void Step();
    // Moves every queued event into `out` (its previous content is dropped), oldest first.
    // Swapping buffers keeps both allocations, so steady steps do not allocate.
    void TakeEvents(std::vector<ContactEvent>& out);
    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    uint64_t stepCount() const;

    // --- layers ---------------------------------------------------------------------
    const LayerMatrix& layerMatrix() const;
    // Ongoing contacts between the two layers end (with Exit) on the next step when
    // switched off.
    void SetLayerCollision(int layerA, int layerB, bool collide);

    // --- bodies ---------------------------------------------------------------------
    BodyId CreateBody(const BodyDesc& desc);
    // Removes the body and its colliders (see Contacts above).
    void DestroyBody(BodyId body);
    bool Contains(BodyId body) const;
    size_t bodyCount() const;
    PhysicsUserHandle userOf(BodyId body) const;

    BodyType bodyType(BodyId body) const;
    // Switching type keeps the pose; a body that becomes dynamic starts at rest.
    void SetBodyType(BodyId body, BodyType type);
    float mass(BodyId body) const;
    void SetMass(BodyId body, float mass);
    bool usesGravity(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    int layer(BodyId body) const;
    void SetLayer(BodyId body, int layer);
    uint32_t constraints(BodyId body) const;
    void SetConstraints(BodyId body, uint32_t constraints);
    void SetDamping(BodyId body, float linear, float angular);

    // --- pose -----------------------------------------------------------------------
    glm::vec3 position(BodyId body) const;
    glm::quat rotation(BodyId body) const;
    // Teleport: the body is there at once, without passing through anything in between
    // and (kinematic) without gaining velocity. Wakes a dynamic body.
    void SetPose(BodyId body, const glm::vec3& position, const glm::quat& rotation);
    // Static and kinematic bodies: the body travels to the pose during the next step,
    // sweeping the space in between; a kinematic body pushes dynamic ones on the way.
    // Dynamic bodies: the same as SetPose.
    void MoveTo(BodyId body, const glm::vec3& position, const glm::quat& rotation);
    // The pose of a dynamic body that moved, or was placed or rebuilt, in the last Step.
    // False (outputs untouched) for a body that stayed where it was (asleep or at rest) and
    // for static and kinematic bodies.
    bool PoseIfMoved(BodyId body, glm::vec3& position, glm::quat& rotation) const;

    // --- motion (dynamic bodies; ignored or zero for the others) ----------------------
    glm::vec3 velocity(BodyId body) const;  // kinematic: the velocity of its last move
    void SetVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 angularVelocity(BodyId body) const;  // radians/s
    void SetAngularVelocity(BodyId body, const glm::vec3& radiansPerSecond);
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // See explosion_force.h for the shape of the push. The body's closest point is taken
    // on the bounds of its solid colliders (its position when it has none).
    void AddExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    bool IsSleeping(BodyId body) const;
    // Puts a dynamic body to sleep at rest (velocities zeroed) until something touches it,
    // a force reaches it or WakeUp.
    void Sleep(BodyId body);
    void WakeUp(BodyId body);

    // --- colliders ------------------------------------------------------------------
    ColliderId AddCollider(BodyId body, const ColliderDesc& desc);
    // Replaces shape, pose, scale, material and trigger flag; contacts continue unless the
    // trigger flag changed.
    void UpdateCollider(ColliderId collider, const ColliderDesc& desc);
    void RemoveCollider(ColliderId collider);
    bool Contains(ColliderId collider) const;
    BodyId bodyOf(ColliderId collider) const;
    PhysicsUserHandle userOf(ColliderId collider) const;

    // --- queries --------------------------------------------------------------------
    // Nearest hit along the ray within `maxDistance` on a body whose layer is in `mask`.
    // A zero or non-finite direction, or a distance not above zero, hits nothing; an
    // infinite distance is taken as 1e7 units. Poses are those after the last step or
    // the last SetPose call (a MoveTo takes effect with the next step).
    std::optional<WorldRayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask mask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Ignore) const;

    // True when the two colliders touched after the last step.
    bool AreTouching(ColliderId a, ColliderId b) const;

    class Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
