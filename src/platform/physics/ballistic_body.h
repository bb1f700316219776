#pragma once
// BallisticBody: a light rigid box for short-lived effects (debris, flying pieces) that the
// physics world does not simulate. It flies under gravity and drag and lands on one
// rectangular ground patch; it meets nothing else (no other bodies, no triggers), so a
// hundred of them cost a few microseconds a step and nothing in the physics world.
//
// The owner steps it from its fixed-step callback (Step, with the step's seconds) and copies
// pose() to its transform. Units: world units, seconds, kilograms, radians/s.
//
// States: frozen (Step does nothing; velocities kept at zero), asleep (at rest: Step does
// nothing until a velocity change wakes it), awake. A body falls asleep by itself after
// resting on its ground for `kSecondsToSleep` with both speeds below `kSleepSpeed`.
//
// Ground contact: the deepest corner of the box below the ground's plane is pushed out and
// takes an impulse with restitution and Coulomb friction (so boxes bounce, slide and tip
// over); spin dies away while the box touches the ground. The ground reaches only over its
// rectangle: a body whose centre is outside it falls on past the plane.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// An oriented rectangle of ground, in world space.
struct BallisticGround {
    glm::vec3 centre{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};       // unit normal, pointing out of the ground
    glm::vec3 right{1.0f, 0.0f, 0.0f};    // unit, in the plane
    glm::vec3 forward{0.0f, 0.0f, 1.0f};  // unit, in the plane
    glm::vec2 halfSize{0.0f};             // along right and forward; 0 or less: no ground
};

class BallisticBody {
public:
    static constexpr float kSleepSpeed = 0.15f;  // units/s and radians/s
    static constexpr float kSecondsToSleep = 0.2f;
    static constexpr float kBounceSpeed = 1.0f;           // slower landings do not bounce
    static constexpr float kGroundAngularDamping = 4.0f;  // share of spin lost per second on the ground

    // Authored.
    float mass = 1.0f;  // kg, positive
    float drag = 0.0f;  // fraction of linear speed lost per second, 0..1
    float angularDrag = 0.05f;
    float restitution = 0.2f;  // of the speed into the ground
    float friction = 0.5f;     // Coulomb coefficient against the ground

    // Puts the body at a pose with the half extents of its box (world units), at rest.
    void Place(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& halfExtents);
    void SetGround(const BallisticGround& ground) {
        _ground = ground;
        _lowestCornerKnown = false;
    }
    const BallisticGround& ground() const { return _ground; }

    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool useGravity() const { return _useGravity; }
    // Frozen stops the body and keeps it where it is until unfrozen.
    void SetFrozen(bool frozen);
    bool frozen() const { return _frozen; }

    void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
    void SetAngularVelocity(const glm::vec3& radiansPerSecond) { _angularVelocity = radiansPerSecond; }
    const glm::vec3& velocity() const { return _velocity; }
    const glm::vec3& angularVelocity() const { return _angularVelocity; }

    // Adds `change` to the velocity at once (mass ignored) and wakes the body; ignored
    // while frozen.
    void AddVelocityChange(const glm::vec3& change);
    // The push of an explosion (see explosion_force.h) as a velocity change: reaches the body
    // when the closest point of its box lies within `radius` of `centre`.
    void AddExplosionVelocityChange(float force, const glm::vec3& centre, float radius,
                                    float upwardsModifier);

    void Sleep();
    void WakeUp() {
        _asleep = false;
        _restSeconds = 0.0f;
    }
    bool IsSleeping() const { return _asleep; }
    bool touchingGround() const { return _touching; }

    // Advances the body by `seconds` under `gravity` (units/s^2).
    void Step(float seconds, const glm::vec3& gravity);

    const glm::vec3& position() const { return _position; }
    const glm::quat& rotation() const { return _rotation; }

private:
    void ResolveGroundContact();
    // How far the box reaches below its centre along the ground's normal (its lowest corner).
    float LowestCornerDepth();
    void DampOnGround(float seconds);
    void UpdateRest(float seconds);

    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _halfExtents{0.5f};
    float _reach = 0.866f;  // centre to corner
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    BallisticGround _ground;
    float _restSeconds = 0.0f;
    bool _useGravity = true;
    bool _frozen = false;
    bool _asleep = false;
    bool _touching = false;
    // LowestCornerDepth's answer, kept while the rotation, the box and the ground stay (a box
    // flying without spin is looked at every step, its answer unchanged).
    float _lowestCorner = 0.0f;
    bool _lowestCornerKnown = false;
};

}  // namespace platform
