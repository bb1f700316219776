// PhysicsWorld: raycasts.

#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/finite.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

using physics_detail::ColliderRecord;
using physics_detail::Finite;
using physics_detail::ObjectLink;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Caps the ray length so that an infinite maxDistance still gives a finite end point.
constexpr float kLongestRay = 1e7f;

// Nearest hit on a body whose layer is in the mask. The library's own group/mask test is
// replaced: only the ray's mask against the body's layer counts.
struct NearestHit : btCollisionWorld::RayResultCallback {
    NearestHit(LayerMask mask, TriggerQuery triggers) : _mask(mask), _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectLink* link =
            PhysicsWorld::Impl::LinkOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!link) return false;
        // A link without a collider stands for the body's own object, which has nothing to hit
        // when the body holds no solid colliders.
        if (!link->collider && link->body->solids.empty()) return false;
        if (_triggers == TriggerQuery::Ignore && PhysicsWorld::Impl::IsTriggerLink(*link)) return false;
        return (_mask & LayerBit(link->body->desc.layer)) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A hit no nearer than the best so far is ignored, so of two equally near hits the first
        // one delivered wins.
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // Lowering the fraction also lets the library skip whatever lies beyond this hit.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        // Local normals are turned by the object's rotation, so `normal` is in world space
        // whichever form the library delivers.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Identifies the part of a compound that was hit; -1 says the library gave no part, and
        // ResolveCollider receives it as such.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }

    btVector3 normal{0, 0, 0};
    int childIndex = -1;

private:
    LayerMask _mask;
    TriggerQuery _triggers;
};


}  // namespace

std::optional<WorldRayHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask mask,
                                                 TriggerQuery triggers) const {
    // The distance may be infinite, but the origin and direction may not. Zero or negative
    // distances find nothing.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0.0f))
        return std::nullopt;
    const float length = glm::length(direction);
    // The direction need not be of unit length, but one of almost no length cannot be normalised.
    if (!(length > 1e-9f)) return std::nullopt;
    const float distance = std::fmin(maxDistance, kLongestRay);
    const glm::vec3 unit = direction / length;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * distance);

    NearestHit nearest(mask, triggers);
    // Selects the library's GJK convex cast for rays against convex shapes in place of its default
    // sub-simplex cast.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // FinishMotion may leave bodies with outdated bounds, and the ray would miss them at their new
    // place. Passing false refreshes the awake ones too.
    _impl->RefreshStaleBounds(false);
    _impl->world->rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    const ObjectLink* link = Impl::LinkOf(nearest.m_collisionObject);
    const ColliderRecord* collider = link ? Impl::ResolveCollider(*link, nearest.childIndex) : nullptr;
    if (!collider) return std::nullopt;

    WorldRayHit hit;
    // The fraction refers to the capped distance that `to` was built from: 0.3 of a 50 unit ray is
    // 15 units.
    hit.distance = nearest.m_closestHitFraction * distance;
    hit.point = origin + unit * hit.distance;
    // A zero normal is passed on as it is, since normalising it would divide by zero.
    hit.normal = ToGlm(nearest.normal.length2() > 0 ? nearest.normal.normalized() : nearest.normal);
    hit.body = link->body->id;
    hit.bodyUser = link->body->desc.user;
    hit.collider = collider->id;
    hit.colliderUser = collider->desc.user;
    return hit;
}

}  // namespace platform
