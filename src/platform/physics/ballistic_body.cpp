/*
 * Moves one box per Step and lets it collide with a single flat ground patch. Step integrates
 * velocity, then position and rotation, and hands the new pose to ResolveGroundContact, which
 * pushes the box out and changes both velocities. That contact pass also sets _touching, which
 * DampOnGround and UpdateRest read afterwards, so the three must run in that order. The
 * lowest-corner depth is cached between steps and must be invalidated whenever rotation, extents
 * or ground change.
 */
#include "platform/physics/ballistic_body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/explosion_force.h"
#include "platform/physics/simple_overlap.h"

namespace platform {

namespace {

// Inverse inertia about the box's own axes for a solid box of `mass`.
glm::vec3 InverseBoxInertia(float mass, const glm::vec3& half) {
    // Edges are twice the half extents, hence the 4 after squaring. A 12 kg unit cube gets inertia
    // 2 and inverse 0.5 on each axis.
    const glm::vec3 size2 = 4.0f * half * half;
    const glm::vec3 inertia =
        mass / 12.0f * glm::vec3(size2.y + size2.z, size2.x + size2.z, size2.x + size2.y);
    // An axis with zero inertia (a box with no width across it) gets inverse 0, so it takes no
    // spin instead of dividing by zero.
    return glm::vec3(inertia.x > 0.0f ? 1.0f / inertia.x : 0.0f, inertia.y > 0.0f ? 1.0f / inertia.y : 0.0f,
                     inertia.z > 0.0f ? 1.0f / inertia.z : 0.0f);
}

// World inverse inertia applied to `v`, for a box turned by `rotation`.
glm::vec3 ApplyInverseInertia(const glm::quat& rotation, const glm::vec3& inverseLocal, const glm::vec3& v) {
    // The inertia is diagonal only in the box's own axes, so the vector is turned into them,
    // scaled and turned back.
    const glm::vec3 local = glm::inverse(rotation) * v;
    return rotation * (inverseLocal * local);
}

// How hard it is to change the speed of the point `arm` (from the centre) along `direction`.
float EffectiveInverseMass(float inverseMass, const glm::quat& rotation, const glm::vec3& inverseLocal,
                           const glm::vec3& arm, const glm::vec3& direction) {
    // When the arm is parallel to the direction the cross product vanishes and only the plain
    // inverse mass remains.
    const glm::vec3 angular = ApplyInverseInertia(rotation, inverseLocal, glm::cross(arm, direction));
    return inverseMass + glm::dot(direction, glm::cross(angular, arm));
}

}  // namespace

void BallisticBody::Place(const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& halfExtents) {
    _position = position;
    _rotation = glm::normalize(rotation);
    _halfExtents = glm::abs(halfExtents);
    _reach = glm::length(_halfExtents);
    _lowestCornerKnown = false;
    _velocity = glm::vec3(0.0f);
    _angularVelocity = glm::vec3(0.0f);
    _restSeconds = 0.0f;
    _asleep = false;
    _touching = false;
}

// Unfreezing does not bring back the earlier velocity, and a sleeping body stays asleep.
void BallisticBody::SetFrozen(bool frozen) {
    _frozen = frozen;
    if (frozen) {
        _velocity = glm::vec3(0.0f);
        _angularVelocity = glm::vec3(0.0f);
    }
}

void BallisticBody::AddVelocityChange(const glm::vec3& change) {
    if (_frozen) return;
    _velocity += change;
    WakeUp();
}

void BallisticBody::AddExplosionVelocityChange(float force, const glm::vec3& centre, float radius,
                                               float upwardsModifier) {
    // Only the linear velocity changes: an off-centre blast adds no spin. An empty result leaves a
    // sleeping body asleep.
    const auto push = physics_detail::ExplosionPush(
        force, centre, radius, upwardsModifier, _position,
        physics_detail::ClosestPointOnBox(_position, _rotation, _halfExtents, centre));
    if (push) AddVelocityChange(*push);
}

void BallisticBody::Sleep() {
    _asleep = true;
    _velocity = glm::vec3(0.0f);
    _angularVelocity = glm::vec3(0.0f);
}

void BallisticBody::Step(float seconds, const glm::vec3& gravity) {
    // Written as a negated comparison so that a NaN step is rejected too.
    if (_frozen || _asleep || !(seconds > 0.0f)) return;
    if (_useGravity) _velocity += gravity * seconds;
    // The clamp keeps a large drag or a long step from reversing the motion; drag 0.5 over 0.02 s
    // scales by 0.99.
    _velocity *= std::max(0.0f, 1.0f - drag * seconds);
    _angularVelocity *= std::max(0.0f, 1.0f - angularDrag * seconds);
    _position += _velocity * seconds;
    // Skipping the turn without spin also keeps the cached corner depth valid.
    if (_angularVelocity != glm::vec3(0.0f)) {
        const glm::quat spin(0.0f, _angularVelocity.x, _angularVelocity.y, _angularVelocity.z);
        // The angular velocity is in world space, so it multiplies from the left. This first-order
        // step lengthens the quaternion, hence the normalize.
        _rotation = glm::normalize(_rotation + 0.5f * seconds * (spin * _rotation));
        _lowestCornerKnown = false;
    }
    ResolveGroundContact();
    DampOnGround(seconds);
    UpdateRest(seconds);
}

void BallisticBody::ResolveGroundContact() {
    // Cleared first, so every early return below reports no contact.
    _touching = false;
    const BallisticGround& g = _ground;
    if (g.halfSize.x <= 0.0f || g.halfSize.y <= 0.0f) return;
    const glm::vec3 offset = _position - g.centre;
    if (std::abs(glm::dot(offset, g.right)) > g.halfSize.x ||
        std::abs(glm::dot(offset, g.forward)) > g.halfSize.y)
        return;
    // Nothing can touch while the centre is higher than the box's reach.
    const float centreHeight = glm::dot(offset, g.up);
    if (centreHeight > _reach) return;
    // The lowest corner, without visiting the eight: a box clear of the plane ends here.
    if (centreHeight - LowestCornerDepth() > 1e-6f) return;
    // The corners under the plane: pushed out by the deepest, hit at their middle (so a box
    // landing flat takes no spin from its contact).
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const glm::vec3 axes[3] = {turn[0] * _halfExtents.x, turn[1] * _halfExtents.y, turn[2] * _halfExtents.z};
    const glm::vec3 axisHeights(glm::dot(axes[0], g.up), glm::dot(axes[1], g.up), glm::dot(axes[2], g.up));
    glm::vec3 arm(0.0f);
    float depth = 0.0f;
    int under = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        // Each corner is the centre plus or minus the three half axes; corner 5 (binary 101) takes
        // +x, -y, +z.
        const float height = centreHeight + glm::dot(sign, axisHeights);
        if (height >= 0.0f) continue;
        depth = std::min(depth, height);
        arm += sign.x * axes[0] + sign.y * axes[1] + sign.z * axes[2];
        ++under;
    }
    if (under == 0) return;
    arm /= static_cast<float>(under);
    _touching = true;
    // Depth is negative here, so subtracting it raises the box: -0.1 lifts it by 0.1.
    _position -= g.up * depth;

    const float inverseMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    const glm::vec3 inverseInertia = InverseBoxInertia(mass, _halfExtents);
    const glm::vec3 pointVelocity = _velocity + glm::cross(_angularVelocity, arm);
    const float intoGround = glm::dot(pointVelocity, g.up);
    // A point already leaving keeps its speed; an impulse here would pull it back down.
    if (intoGround >= 0.0f) return;
    // Slow landings do not bounce, so a box settles instead of chattering on the ground.
    const float bounce = intoGround < -kBounceSpeed ? restitution : 0.0f;
    // With mass 1, restitution 0.2 and a flat landing at 2 units/s, the impulse is 2.4 and the box
    // leaves at 0.4.
    const float normalImpulse = -(1.0f + bounce) * intoGround /
                                EffectiveInverseMass(inverseMass, _rotation, inverseInertia, arm, g.up);
    glm::vec3 impulse = g.up * normalImpulse;
    const glm::vec3 sliding = pointVelocity - g.up * intoGround;
    const float slidingSpeed = glm::length(sliding);
    if (slidingSpeed > 1e-5f) {
        const glm::vec3 direction = sliding / slidingSpeed;
        // The impulse that would just halt the sliding. Capping friction at it keeps friction from
        // driving the point backwards.
        const float stop =
            slidingSpeed / EffectiveInverseMass(inverseMass, _rotation, inverseInertia, arm, direction);
        impulse -= direction * std::min(stop, friction * normalImpulse);
    }
    _velocity += impulse * inverseMass;
    _angularVelocity += ApplyInverseInertia(_rotation, inverseInertia, glm::cross(arm, impulse));
}

float BallisticBody::LowestCornerDepth() {
    if (_lowestCornerKnown) return _lowestCorner;
    const glm::vec3& up = _ground.up;
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const glm::vec3 axes[3] = {turn[0] * _halfExtents.x, turn[1] * _halfExtents.y, turn[2] * _halfExtents.z};
    // The lowest corner takes the downward sign on each axis, so the absolute heights add up. A
    // unit cube gives 0.5 upright and about 0.707 tipped 45 degrees onto an edge.
    const glm::vec3 reachDown = glm::abs(glm::vec3(glm::dot(axes[0], up), glm::dot(axes[1], up), glm::dot(axes[2], up)));
    _lowestCorner = reachDown.x + reachDown.y + reachDown.z;
    _lowestCornerKnown = true;
    return _lowestCorner;
}

void BallisticBody::DampOnGround(float seconds) {
    if (_touching) _angularVelocity *= std::max(0.0f, 1.0f - kGroundAngularDamping * seconds);
}

void BallisticBody::UpdateRest(float seconds) {
    // Compared as squares to avoid roots. Speeds are read after the contact, which has already
    // cancelled this step's gravity for a resting box.
    const float slow = kSleepSpeed * kSleepSpeed;
    if (_touching && glm::dot(_velocity, _velocity) < slow &&
        glm::dot(_angularVelocity, _angularVelocity) < slow) {
        _restSeconds += seconds;
        if (_restSeconds >= kSecondsToSleep) Sleep();
    } else {
        // One fast or airborne step restarts the count, so the rest must be unbroken.
        _restSeconds = 0.0f;
    }
}

}  // namespace platform
