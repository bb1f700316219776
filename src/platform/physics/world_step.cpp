// PhysicsWorld::Impl: one fixed step and the gathering of its contacts.
//
// Order within Step:
//   1. StartStep        remember where every moving body starts; apply the caller's moves
//   2. simulate         the library integrates one fixed step
//   3. FinishMotion     find the bodies that moved; carry their triggers along; refresh
//                       the broadphase with the new bounds
//   4. gather           trigger overlaps at the end of the step (fresh tests), trigger
//                       pairs swept through during it, solid contacts from the solver
//   5. emit             the tracker's enter/stay/exit events, decorated with handles

#include <algorithm>
#include <optional>

#include "platform/physics/broadphase_settling.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/simple_overlap.h"

namespace platform {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::ContactSample;
using physics_detail::ObjectLink;
using physics_detail::SamePose;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace physics_detail {

std::optional<SimpleShape> SimpleShapeOf(const btCollisionShape& shape, const btTransform& pose) {
    SimpleShape simple;
    simple.centre = ToGlm(pose.getOrigin());
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            simple.kind = SimpleShape::Kind::Sphere;
            simple.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return simple;
        case BOX_SHAPE_PROXYTYPE:
            simple.kind = SimpleShape::Kind::Box;
            simple.halfExtents = ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            simple.rotation = ToGlm(pose.getRotation());
            return simple;
        default:
            return std::nullopt;
    }
}

}  // namespace physics_detail

namespace {

// Shapes closer than this count as overlapping, so that a shape resting exactly on
// another (a ball on the road) does not flicker in and out with rounding.
constexpr btScalar kOverlapTolerance = 1e-3f;

// The shape of a library object that is one sphere or one box, in world space.
std::optional<physics_detail::SimpleShape> SimpleShapeOf(const btCollisionObject& object) {
    return physics_detail::SimpleShapeOf(*object.getCollisionShape(), object.getWorldTransform());
}

bool IsSphere(const std::optional<physics_detail::SimpleShape>& shape) {
    return shape && shape->kind == physics_detail::SimpleShape::Kind::Sphere;
}

// Collects the collider pairs of a fresh overlap test of two library objects.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(physics_detail::ContactTracker& tracker, bool reportStay)
        : _tracker(tracker), _reportStay(reportStay) {
        // Lets the library report points across a small gap; at the default threshold of zero,
        // shapes resting just apart would give none.
        m_closestDistanceThreshold = kOverlapTolerance;
    }

    // GatherTriggerOverlaps has already filtered the pair before starting the test.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > kOverlapTolerance) return 0.0f;
        const ObjectLink* link0 = PhysicsWorld::Impl::LinkOf(wrap0->getCollisionObject());
        const ObjectLink* link1 = PhysicsWorld::Impl::LinkOf(wrap1->getCollisionObject());
        if (!link0 || !link1) return 0.0f;
        // The index names the child within a compound, so one test of two objects can report
        // several collider pairs.
        ColliderRecord* first = PhysicsWorld::Impl::ResolveCollider(*link0, index0);
        ColliderRecord* second = PhysicsWorld::Impl::ResolveCollider(*link1, index1);
        if (!first || !second) return 0.0f;
        const ContactSample sample{ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB)};
        _tracker.ReportTouching(first->id.value, second->id.value, true, sample, _reportStay);
        return 0.0f;
    }

private:
    physics_detail::ContactTracker& _tracker;
    bool _reportStay;
};

// Collects every trigger pair that a moving collider passes through.
// Collects the library objects whose bounds overlap a box.
struct NeighbourCollector : btBroadphaseAabbCallback {
    explicit NeighbourCollector(std::vector<btCollisionObject*>& found) : _found(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        _found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<btCollisionObject*>& _found;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const PhysicsWorld::Impl& impl, ColliderRecord& mover,
                   physics_detail::ContactTracker& tracker)
        : _impl(impl), _mover(mover), _tracker(tracker) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectLink* other = PhysicsWorld::Impl::LinkOf(object);
        if (!other) return false;
        // A trigger kept out of the library meets spheres only, on its way as where it stands.
        if (_mover.outOfLibrary && !IsSphere(SimpleShapeOf(*object))) return false;
        if (!_mover.desc.isTrigger && !PhysicsWorld::Impl::IsTriggerLink(*other)) return false;
        if (!_impl.LinksInteract(_mover.link, *other)) return false;
        // A pair found touching at the end of the step needs no cast (a ball rolling on the road).
        const bool singleCollider = other->collider || !other->body->compound;
        const ColliderRecord* target =
            singleCollider ? PhysicsWorld::Impl::ResolveCollider(*other, -1) : nullptr;
        return !target || !_tracker.TouchesAtStepEnd(_mover.id.value, target->id.value);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ObjectLink* other = PhysicsWorld::Impl::LinkOf(result.m_hitCollisionObject);
        if (!other) return 1.0f;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* target = PhysicsWorld::Impl::ResolveCollider(*other, child);
        if (!target) return 1.0f;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace)
            normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // The hit normal points from the target towards the mover.
        _tracker.ReportSwept(_mover.id.value, target->id.value,
                             ContactSample{ToGlm(result.m_hitPointLocal), ToGlm(normal)});
        // Leave the closest fraction alone so that every object along the way is reported.
        return 1.0f;
    }

private:
    const PhysicsWorld::Impl& _impl;
    ColliderRecord& _mover;
    physics_detail::ContactTracker& _tracker;
};

}  // namespace

void PhysicsWorld::Impl::Step() {
    ++stepCounter;
    StartStep();
    const float seconds = settings.fixedTimeStep;
    broadphase->SettleRestingObjects();
    world->stepSimulation(seconds, 0, seconds);
    FinishMotion();
    GatherTriggerOverlaps();
    GatherSweeps();
    for (BodyRecord* body : movedBodies) body->poseAtStepStart = CurrentPose(*body);
    GatherSolidContacts();
    trackedScratch.clear();
    tracker.FinishStep(trackedScratch);
    EmitEvents(trackedScratch);
}

void PhysicsWorld::Impl::RefreshStaleBounds(bool sleepingOnly) {
    for (uint32_t id : staleBounds) {
        BodyRecord* found = bodies.Find(id);
        if (!found || !found->rigid) continue;
        btRigidBody& rigid = *found->rigid;
        if (!sleepingOnly || !rigid.isActive()) world->updateSingleAabb(&rigid);
    }
    staleBounds.clear();
}

void PhysicsWorld::Impl::StartStep() {
    movedBodies.clear();
    // The library refreshes the bounds of every awake body as its step begins.
    RefreshStaleBounds(true);
    // Every body's poseAtStepStart is its pose already: bodies that moved in the last step
    // took their new pose as the start of this one (see Step), and teleports set both.
    for (BodyRecord* body : nonStatic) {
        if (body->desc.type == BodyType::Kinematic) body->kinematicVelocity = glm::vec3(0.0f);
    }
    const float seconds = settings.fixedTimeStep;
    for (uint32_t id : dirtyBodies) {
        BodyRecord* found = bodies.Find(id);
        if (!found) continue;
        BodyRecord& body = *found;
        body.inDirtyList = false;
        body.poseAtStepStart = CurrentPose(body);
        if (body.changed || body.hasMoveTarget) body.movedStamp = stepCounter;
        body.changed = false;
        if (body.hasMoveTarget) {
            body.hasMoveTarget = false;
            if (body.desc.type == BodyType::Kinematic) {
                body.kinematicVelocity = ToGlm(body.moveTarget.getOrigin() - body.pose.getOrigin()) / seconds;
            }
            PlaceObjects(body, body.moveTarget, false);
        }
        // Static bodies are listed here; moving bodies after the simulation.
        if (body.desc.type == BodyType::Static && body.movedStamp == stepCounter)
            movedBodies.push_back(&body);
    }
    dirtyBodies.clear();
}

void PhysicsWorld::Impl::FinishMotion() {
    for (BodyRecord* body : nonStatic) {
        // Kinematic bodies were placed and stamped in StartStep, and sleeping ones have not been
        // moved by the simulation.
        if (body->desc.type == BodyType::Dynamic && body->rigid->isActive()) {
            const btTransform& now = body->rigid->getWorldTransform();
            // An awake body that did not actually shift is left unstamped, which spares it the
            // trigger tests.
            if (!SamePose(now, body->poseAtStepStart)) {
                body->movedStamp = stepCounter;
                body->pose = now;
                // Equal counts mean that all the body's colliders are solid, so it has no trigger
                // objects to carry. If it cannot meet anyone else's trigger either, recording the
                // pose is enough and its bounds can wait for RefreshStaleBounds.
                if (body->solids.size() == body->colliders.size() && !MayMeetTrigger(*body)) {
                    // No trigger test below can involve the body.
                    staleBounds.push_back(body->id.value);
                } else {
                    // Carry the body's triggers along and refresh its bounds for the queries below.
                    PlaceObjects(*body, now, false);
                }
            }
        }
        // Also picks up bodies stamped in StartStep. Static ones were listed there, since this
        // loop does not visit them.
        if (body->movedStamp == stepCounter) movedBodies.push_back(body);
    }
}

void PhysicsWorld::Impl::ListNonStaticProxies() {
    nonStaticProxies.clear();
    nonStaticListed = false;
    const auto list = [this](const btCollisionObject& object) {
        if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) nonStaticProxies.push_back(proxy);
    };
    for (const BodyRecord* body : nonStatic) {
        if (body->rigid) list(*body->rigid);
        for (const ColliderRecord* c : body->colliders) {
            if (c->object) list(*c->object);
        }
        if (nonStaticProxies.size() > kMaxListedNonStatic) return;
    }
    nonStaticListed = true;
}

bool PhysicsWorld::Impl::NonStaticMayMeet(const btVector3& low, const btVector3& high) const {
    if (!nonStaticListed) return true;
    for (const btBroadphaseProxy* proxy : nonStaticProxies) {
        if (physics_detail::OrderedBroadphase::TestMeets(*proxy, low, high)) return true;
    }
    return false;
}

void PhysicsWorld::Impl::GatherTriggerOverlaps() {
    ListNonStaticProxies();
    // Only pairs with a side that moved or changed can have started or stopped touching.
    for (BodyRecord* body : movedBodies) {
        const bool isStatic = body->desc.type == BodyType::Static;
        auto testAgainstNeighbours = [&](btCollisionObject& object) {
            const ObjectLink& link = *LinkOf(&object);
            const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
            if (!proxy) return;
            // A level's new pickups on their first step, far from anything that moves.
            if (isStatic && !NonStaticMayMeet(proxy->m_aabbMin, proxy->m_aabbMax)) return;
            const auto simpleShape = SimpleShapeOf(object);
            neighbours.clear();
            NeighbourCollector collect(neighbours);
            broadphase->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collect);
            for (btCollisionObject* other : neighbours) {
                const ObjectLink* otherLink = LinkOf(other);
                if (!otherLink || otherLink->body == body) continue;
                if (!IsTriggerLink(link) && !IsTriggerLink(*otherLink)) continue;
                // When both sides moved, the pair is tested from the lower body only.
                if (NeedsRetest(*otherLink->body) && otherLink->body->id.value < body->id.value) continue;
                if (!LinksInteract(link, *otherLink)) continue;
                const bool reportStay = IsAwake(*body) || IsAwake(*otherLink->body);
                if (ReportSimpleOverlap(simpleShape, link, *other, *otherLink, reportStay)) continue;
                OverlapCollector collector(tracker, reportStay);
                world->contactPairTest(&object, other, collector);
            }
            if (IsSphere(simpleShape) &&
                simpleTriggers.MayMeet(ToGlm(proxy->m_aabbMin), ToGlm(proxy->m_aabbMax)))
                TestSphereAgainstSimpleTriggers(*body, link, *simpleShape, proxy->m_aabbMin,
                                                proxy->m_aabbMax);
        };
        const bool solidsMayMeetTriggers = MayMeetTrigger(*body);
        if (body->rigid && !body->solids.empty() && solidsMayMeetTriggers)
            testAgainstNeighbours(*body->rigid);
        for (ColliderRecord* c : body->colliders) {
            if (c->outOfLibrary) {
                TestSimpleTrigger(*body, *c);
            } else if (c->object && (c->desc.isTrigger || solidsMayMeetTriggers)) {
                testAgainstNeighbours(*c->object);
            }
        }
    }

    // Touching trigger pairs of which neither side moved still touch.
    carryScratch.clear();
    tracker.ForEachTouching([&](uint32_t a, uint32_t b, bool isTrigger, const ContactSample& sample) {
        if (isTrigger) carryScratch.push_back(CarriedPair{a, b, sample});
    });
    for (const auto& [a, b, sample] : carryScratch) {
        const ColliderRecord* first = colliders.Find(a);
        const ColliderRecord* second = colliders.Find(b);
        if (!first || !second) continue;
        const BodyRecord& bodyA = *first->body;
        const BodyRecord& bodyB = *second->body;
        if (NeedsRetest(bodyA) || NeedsRetest(bodyB)) continue;
        if (!LinksInteract(first->link, second->link)) continue;
        tracker.ReportTouching(a, b, true, sample, IsAwake(bodyA) || IsAwake(bodyB));
    }
}

// Settles a pair by formula where both shapes allow it. The result says whether the question was
// answered, not whether they touch: false sends the caller to the library's test.
bool PhysicsWorld::Impl::ReportSimpleOverlap(const std::optional<physics_detail::SimpleShape>& shapeA,
                                             const ObjectLink& linkA, const btCollisionObject& b,
                                             const ObjectLink& linkB, bool reportStay) {
    using Kind = physics_detail::SimpleShape::Kind;
    if (!shapeA) return false;
    const auto shapeB = SimpleShapeOf(b);
    // Two boxes have to be refused here, since SimpleShapesTouch answers false for them even when
    // they overlap.
    if (!shapeB || (shapeA->kind == Kind::Box && shapeB->kind == Kind::Box)) return false;
    // An object with a single sphere or box has no child parts, hence the index -1.
    ColliderRecord* first = ResolveCollider(linkA, -1);
    ColliderRecord* second = ResolveCollider(linkB, -1);
    if (!first || !second) return false;
    ContactSample sample;
    if (physics_detail::SimpleShapesTouch(*shapeA, *shapeB, kOverlapTolerance, sample))
        tracker.ReportTouching(first->id.value, second->id.value, true, sample, reportStay);
    return true;
}

void PhysicsWorld::Impl::TestSphereAgainstSimpleTriggers(const BodyRecord& body, const ObjectLink& link,
                                                         const physics_detail::SimpleShape& sphere,
                                                         const btVector3& low, const btVector3& high) {
    ColliderRecord* first = ResolveCollider(link, -1);
    if (!first) return;
    // Farther than touching (with a millimetre to spare for rounding) from the bounds of a
    // trigger's shape, the sphere cannot touch the shape: the exact test need not run.
    const float reach = sphere.radius + 2.0f * kOverlapTolerance;
    simpleTriggers.ForEachMeeting(ToGlm(low), ToGlm(high), [&](ColliderRecord& trigger) {
        const glm::vec3 apart =
            sphere.centre - glm::min(glm::max(sphere.centre, trigger.shapeLow), trigger.shapeHigh);
        if (glm::dot(apart, apart) > reach * reach) return;
        const BodyRecord& other = *trigger.body;
        if (&other == &body) return;
        // The same rules as for library neighbours (a trigger kept out is always a trigger).
        if (NeedsRetest(other) && other.id.value < body.id.value) return;
        if (!LinksInteract(link, trigger.link)) return;
        ContactSample sample;
        if (physics_detail::SimpleShapesTouch(sphere, trigger.worldShape, kOverlapTolerance, sample))
            tracker.ReportTouching(first->id.value, trigger.id.value, true, sample,
                                   IsAwake(body) || IsAwake(other));
    });
}

void PhysicsWorld::Impl::TestSimpleTrigger(const BodyRecord& body, ColliderRecord& trigger) {
    const auto [low, high] = simpleTriggers.BoundsOf(trigger);
    // The body is static (see KeptOutOfLibrary).
    if (!NonStaticMayMeet(ToBt(low), ToBt(high))) return;
    neighbours.clear();
    NeighbourCollector collect(neighbours);
    broadphase->aabbTest(ToBt(low), ToBt(high), collect);
    for (btCollisionObject* other : neighbours) {
        const ObjectLink* otherLink = LinkOf(other);
        if (!otherLink || otherLink->body == &body) continue;
        if (NeedsRetest(*otherLink->body) && otherLink->body->id.value < body.id.value) continue;
        if (!LinksInteract(trigger.link, *otherLink)) continue;
        // Only spheres meet it.
        if (!IsSphere(SimpleShapeOf(*other))) continue;
        ReportSimpleOverlap(trigger.worldShape, trigger.link, *other, *otherLink,
                            IsAwake(body) || IsAwake(*otherLink->body));
    }
}

void PhysicsWorld::Impl::SweepSphereThroughSimpleTriggers(ColliderRecord& mover, float radius,
                                                          const btVector3& from, const btVector3& to) {
    const btVector3 reach(radius, radius, radius);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    const glm::vec3 sweptLow = ToGlm(low - reach);
    const glm::vec3 sweptHigh = ToGlm(high + reach);
    if (!simpleTriggers.MayMeet(sweptLow, sweptHigh)) return;
    const glm::vec3 start = ToGlm(from);
    const glm::vec3 end = ToGlm(to);
    // The way lies within half its length of its middle: a trigger whose shape's bounds are
    // farther than that and touching from the middle is never met on the way.
    const glm::vec3 middle = 0.5f * (start + end);
    const float span = 0.5f * glm::length(end - start) + radius + 2.0f * kOverlapTolerance;
    simpleTriggers.ForEachMeeting(sweptLow, sweptHigh, [&](ColliderRecord& target) {
        const glm::vec3 apart = middle - glm::min(glm::max(middle, target.shapeLow), target.shapeHigh);
        if (glm::dot(apart, apart) > span * span) return;
        // As SweepCollector: interacting pairs not found touching at the end of the step.
        if (tracker.TouchesAtStepEnd(mover.id.value, target.id.value)) return;
        if (!LinksInteract(mover.link, target.link)) return;
        const auto hit = physics_detail::SweptSphereHit(start, end, radius, target.worldShape);
        if (hit) tracker.ReportSwept(mover.id.value, target.id.value, ContactSample{hit->point, hit->normal});
    });
}

void PhysicsWorld::Impl::GatherSweeps() {
    for (BodyRecord* body : movedBodies) {
        const btTransform& from = body->poseAtStepStart;
        const btTransform& to = CurrentPose(*body);
        if (SamePose(from, to)) continue;
        const bool solidsMayMeetTriggers = MayMeetTrigger(*body);
        for (ColliderRecord* c : body->colliders) {
            if (!c->built.convex || !(c->desc.isTrigger || solidsMayMeetTriggers)) continue;
            SweepCollector collector(*this, *c, tracker);
            const auto* shape = static_cast<const btConvexShape*>(c->built.shape.get());
            const btTransform start = from * c->local;
            const btTransform end = to * c->local;
            if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                const auto& sphere = *static_cast<const btSphereShape*>(shape);
                SweepSphere(sphere, start, end, collector);
                if (!simpleTriggers.empty())
                    SweepSphereThroughSimpleTriggers(*c, sphere.getRadius(), start.getOrigin(),
                                                     end.getOrigin());
            } else {
                world->convexSweepTest(shape, start, end, collector);
            }
        }
    }
}

void PhysicsWorld::Impl::SweepSphere(const btSphereShape& sphere, const btTransform& start,
                                     const btTransform& end,
                                     btCollisionWorld::ConvexResultCallback& collector) {
    const btScalar radius = sphere.getRadius();
    const btVector3 reach(radius, radius, radius);
    btVector3 low = start.getOrigin();
    btVector3 high = low;
    low.setMin(end.getOrigin());
    high.setMax(end.getOrigin());
    neighbours.clear();
    NeighbourCollector collect(neighbours);
    broadphase->aabbTest(low - reach, high + reach, collect);
    const glm::vec3 from = ToGlm(start.getOrigin());
    const glm::vec3 to = ToGlm(end.getOrigin());
    for (btCollisionObject* other : neighbours) {
        if (!collector.needsCollision(other->getBroadphaseHandle())) continue;
        const auto target = SimpleShapeOf(*other);
        if (!target) {
            btCollisionWorld::objectQuerySingle(&sphere, start, end, other, other->getCollisionShape(),
                                                other->getWorldTransform(), collector,
                                                world->getDispatchInfo().m_allowedCcdPenetration);
            continue;
        }
        const auto hit = physics_detail::SweptSphereHit(from, to, radius, *target);
        if (!hit) continue;
        btCollisionWorld::LocalConvexResult result(other, nullptr, ToBt(hit->normal), ToBt(hit->point),
                                                   hit->fraction);
        collector.addSingleResult(result, true);
    }
}

void PhysicsWorld::Impl::GatherSolidContacts() {
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // The library keeps a manifold while two objects are merely near each other, so one
        // without points is no contact.
        if (manifold->getNumContacts() == 0) continue;
        const ObjectLink* link0 = LinkOf(manifold->getBody0());
        const ObjectLink* link1 = LinkOf(manifold->getBody1());
        if (!link0 || !link1 || !LinksInteract(*link0, *link1)) continue;
        const bool reportStay = IsAwake(*link0->body) || IsAwake(*link1->body);
        // The points of one collider pair are reported once, with the last point's sample.
        ColliderRecord* pendingFirst = nullptr;
        ColliderRecord* pendingSecond = nullptr;
        const btManifoldPoint* pendingPoint = nullptr;
        // Reports the pair gathered so far; with nothing gathered it does nothing, so the final
        // call needs no check.
        auto reportPending = [&] {
            if (!pendingPoint) return;
            const ContactSample sample{ToGlm(pendingPoint->getPositionWorldOnB()),
                                       ToGlm(pendingPoint->m_normalWorldOnB)};
            tracker.ReportTouching(pendingFirst->id.value, pendingSecond->id.value, false, sample,
                                   reportStay);
        };
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderRecord* first = ResolveCollider(*link0, point.m_index0);
            ColliderRecord* second = ResolveCollider(*link1, point.m_index1);
            if (!first || !second) continue;
            // A change of pair closes the previous run. Points of pairs A-B, A-B, C-B give two
            // reports: A-B with the second point's sample, then C-B.
            if (pendingPoint && (first != pendingFirst || second != pendingSecond)) reportPending();
            pendingFirst = first;
            pendingSecond = second;
            pendingPoint = &point;
        }
        // The last run has no following point to close it.
        reportPending();
    }
}

void PhysicsWorld::Impl::EmitEvents(const std::vector<physics_detail::TrackedEvent>& tracked) {
    auto velocityOf = [](const BodyRecord& body) {
        return body.rigid ? ToGlm(body.rigid->getLinearVelocity()) : body.kinematicVelocity;
    };
    for (const auto& e : tracked) {
        ContactEvent event;
        event.phase = e.phase;
        event.isTrigger = e.isTrigger;
        event.endedByRemoval = e.endedByRemoval;
        event.colliderA = ColliderId{e.colliderA};
        event.colliderB = ColliderId{e.colliderB};
        event.point = e.sample.point;
        event.normal = e.sample.normal;
        const ColliderRecord* a = colliders.Find(e.colliderA);
        const ColliderRecord* b = colliders.Find(e.colliderB);
        glm::vec3 velocityA(0.0f), velocityB(0.0f);
        if (a) {
            const BodyRecord& body = *a->body;
            event.bodyA = body.id;
            event.bodyUserA = body.desc.user;
            event.colliderUserA = a->desc.user;
            velocityA = velocityOf(body);
        }
        if (b) {
            const BodyRecord& body = *b->body;
            event.bodyB = body.id;
            event.bodyUserB = body.desc.user;
            event.colliderUserB = b->desc.user;
            velocityB = velocityOf(body);
        }
        event.relativeVelocity = velocityA - velocityB;
        pending.push_back(event);
    }
}

}  // namespace platform
