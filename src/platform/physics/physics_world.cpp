// PhysicsWorld: construction, bodies, colliders, pose and motion. Stepping and contact
// gathering live in world_step.cpp, queries in world_query.cpp.

#include "platform/physics/physics_world.h"
#include "platform/physics/finite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/bullet_math.h"
#include "platform/physics/explosion_force.h"
#include "platform/physics/physics_world_impl.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace platform {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::Finite;
using physics_detail::ObjectLink;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace physics_detail {

// Replaces the library's pass so that sleeping bodies are skipped as well as static and kinematic
// ones: no damping and no new predicted transform. A sleeping body's interpolation transform
// therefore keeps its last value, which is why Impl code that puts a body to sleep or teleports it
// has to write that transform itself.
void SleepAwareWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

// Two static bodies never pair, even when one side is a trigger. After that a trigger pairs with
// anything, so a kinematic trigger meets a static wall, while a kinematic solid against a static
// or kinematic solid is turned down because neither side can be pushed.
bool PairCanInteract(BodyType a, BodyType b, bool aTrigger, bool bTrigger) {
    if (a == BodyType::Static && b == BodyType::Static) return false;
    if (aTrigger || bTrigger) return true;
    return a == BodyType::Dynamic || b == BodyType::Dynamic;
}

}  // namespace physics_detail

namespace {

// The length test rejects the all-zero quaternion, which is finite but has no direction to turn
// into a rotation. Lengths other than one are accepted here.
bool UsableRotation(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::length(q) > 1e-6f;
}

// Callers run this before touching any record, so a rejected pose leaves the body as it was.
void RequirePose(const glm::vec3& position, const glm::quat& rotation) {
    if (!Finite(position)) throw std::invalid_argument("physics: body position must be finite");
    if (!UsableRotation(rotation))
        throw std::invalid_argument("physics: body rotation must be a finite, non-zero quaternion");
}

void RequireLayer(int layer) {
    if (!LayerMatrix::IsValidLayer(layer)) {
        throw std::invalid_argument("physics: layer " + std::to_string(layer) + " is outside 0.." +
                                    std::to_string(kPhysicsLayerCount - 1));
    }
}

// Written as a negated "finite and positive" so that NaN, infinity, zero and negative values all
// end up in the throw.
void RequireMass(float mass) {
    if (!(std::isfinite(mass) && mass > 0.0f)) {
        throw std::invalid_argument("physics: mass must be positive and finite, got " + std::to_string(mass));
    }
}

// Keeps the library's broadphase pairs to those it simulates. Trigger pairs are left out:
// the world finds them with its own tests after each step.
class LinkFilter : public btOverlapFilterCallback {
public:
    // Keeps a reference to the Impl that owns it, so layer and type changes are seen by the next
    // query without updating the filter. Pairs formed earlier are not asked about again, which is
    // why such changes go through Rebuild.
    explicit LinkFilter(const PhysicsWorld::Impl& impl) : _impl(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectLink* a =
            PhysicsWorld::Impl::LinkOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const ObjectLink* b =
            PhysicsWorld::Impl::LinkOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        // An object without a link belongs to no record and is never paired. Both links must be
        // known before LinksInteract, which dereferences their bodies.
        if (!a || !b || PhysicsWorld::Impl::IsTriggerLink(*a) || PhysicsWorld::Impl::IsTriggerLink(*b))
            return false;
        return _impl.LinksInteract(*a, *b);
    }

    // True when needBroadphaseCollision turns down every pair with `proxy`.
    static bool PairsWithNothing(const btBroadphaseProxy* proxy) {
        const ObjectLink* link =
            PhysicsWorld::Impl::LinkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !link || PhysicsWorld::Impl::IsTriggerLink(*link);
    }

private:
    const PhysicsWorld::Impl& _impl;
};

// The library skips pairs of two resting objects; trigger objects rest by design (the
// world places them), yet their overlap tests must always run.
class TriggerAwareDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // A missing contact response is what marks a trigger object here; Attach sets that flag on
        // the trigger objects it makes. The base class would refuse a pair in which both objects
        // are inactive, and trigger objects are held in the sleeping state.
        if (!a->hasContactResponse() || !b->hasContactResponse()) return true;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Trigger pairs never reach the solver: their overlaps are tested fresh after each step.
void SkipTriggersNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two inactive objects keep whatever contact they had; one active side is enough for the pair
    // to be worked on. This check is needed because the dispatcher's needsCollision answers true
    // for trigger pairs whatever their activation.
    if (!a->isActive() && !b->isActive()) return;
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Turns lock bits into the per-axis multipliers Bullet applies to forces and impulses: 0 for a
// locked axis, 1 for a free one. With only kFreezePositionY set the result is (1, 0, 1).
btVector3 LinearFactor(uint32_t constraints) {
    return btVector3((constraints & kFreezePositionX) ? 0.0f : 1.0f,
                     (constraints & kFreezePositionY) ? 0.0f : 1.0f,
                     (constraints & kFreezePositionZ) ? 0.0f : 1.0f);
}
btVector3 AngularFactor(uint32_t constraints) {
    return btVector3((constraints & kFreezeRotationX) ? 0.0f : 1.0f,
                     (constraints & kFreezeRotationY) ? 0.0f : 1.0f,
                     (constraints & kFreezeRotationZ) ? 0.0f : 1.0f);
}

// Throws before anything is built or changed. AddCollider and UpdateCollider call it ahead of
// their first write for that reason.
btTransform LocalPose(const ColliderDesc& desc) {
    if (!Finite(desc.center) || !UsableRotation(desc.rotation)) {
        throw std::invalid_argument("physics: collider centre and rotation must be finite");
    }
    return ToBt(desc.center, desc.rotation);
}

// Contact manifolds and pair algorithms kept in pools. The library's default of 4096 each
// takes about 4.4 MiB, every page written when the pools are made; the game's busiest scene
// (a bonus stage's falling wall pieces) has about 35 pairs at once. Pairs beyond a full pool
// are allocated one by one, so the size bounds nothing.
constexpr int kContactPoolSize = 256;

// Attach uses this to decide whether a single solid can serve as the body's shape without a
// compound around it.
bool IsIdentity(const btTransform& t) {
    return physics_detail::SamePose(t, btTransform::getIdentity());
}

}  // namespace

// --- Impl: construction and structure ---------------------------------------------------

PhysicsWorld::Impl::Impl(const PhysicsWorldSettings& s) : settings(s) {
    // Construction follows dependency order: the dispatcher takes the configuration, and the world
    // takes dispatcher, broadphase, solver and configuration as raw pointers. This Impl owns all
    // of them, so they must outlive the world.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<TriggerAwareDispatcher>(configuration.get());
    dispatcher->setNearCallback(SkipTriggersNearCallback);
    broadphase = std::make_unique<physics_detail::OrderedBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<physics_detail::SleepAwareWorld>(dispatcher.get(), broadphase.get(),
                                                              solver.get(), configuration.get());
    // The filter and the pairless test are installed while the world is still empty, so no pair
    // can form without having passed them.
    filter = std::make_unique<LinkFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    broadphase->SetPairless(&LinkFilter::PairsWithNothing);
    world->setGravity(ToBt(settings.gravity));
    // Sleeping and static objects keep their bounds; the world refreshes what it moves.
    world->setForceUpdateAllAabbs(false);
}

// The library world holds raw pointers to objects owned by the body and collider records.
// Detaching every body first takes those objects out while both sides are still alive.
PhysicsWorld::Impl::~Impl() {
    bodies.ForEach([&](BodyRecord& body) { Detach(body); });
}

// Shared lookup for methods that take a body handle. A handle that was removed or never issued
// throws here, before the caller changes anything; Contains uses Find directly because it has to
// answer false instead. The record is returned mutable even from a const Impl.
BodyRecord& PhysicsWorld::Impl::Body(BodyId id) const {
    BodyRecord* found = bodies.Find(id.value);
    if (!found) throw std::invalid_argument("physics: unknown body " + std::to_string(id.value));
    return *found;
}

ColliderRecord& PhysicsWorld::Impl::Collider(ColliderId id) const {
    ColliderRecord* found = colliders.Find(id.value);
    if (!found) throw std::invalid_argument("physics: unknown collider " + std::to_string(id.value));
    return *found;
}

// Attach stores the address of a record's own link as the user pointer, so body and collider
// records must not move in memory while attached. Gives null for a null object or one without a
// user pointer.
const ObjectLink* PhysicsWorld::Impl::LinkOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectLink*>(object->getUserPointer()) : nullptr;
}

// The rigid body of a dynamic body carries a link with no collider and so never counts as a
// trigger. Trigger colliders on that same body have objects and links of their own.
bool PhysicsWorld::Impl::IsTriggerLink(const ObjectLink& link) {
    return link.collider && link.collider->desc.isTrigger;
}

// Finds which collider a library hit belongs to. Objects made for one collider name it in their
// link. A dynamic body's rigid names none, so the child index picks the solid: Attach adds
// compound children in the order of `solids`, and child 2 is solids[2]. Without a compound, or
// with an index out of range, the first solid is the answer; a body with no solids gives null.
ColliderRecord* PhysicsWorld::Impl::ResolveCollider(const ObjectLink& link, int childIndex) {
    if (link.collider) return link.collider;
    const auto& solids = link.body->solids;
    if (solids.empty()) return nullptr;
    if (link.body->compound && childIndex >= 0 && childIndex < static_cast<int>(solids.size())) {
        return solids[static_cast<size_t>(childIndex)];
    }
    return solids.front();
}

// Colliders of one body never meet each other. A link without a collider stands for a dynamic
// body's solids together, so with none of them it touches nothing although its placeholder shape
// is in the world. Layers are checked next, then body types and trigger flags.
bool PhysicsWorld::Impl::LinksInteract(const ObjectLink& a, const ObjectLink& b) const {
    if (a.body == b.body) return false;
    if (!a.collider && a.body->solids.empty()) return false;
    if (!b.collider && b.body->solids.empty()) return false;
    if (!layers.Collides(a.body->desc.layer, b.body->desc.layer)) return false;
    return physics_detail::PairCanInteract(a.body->desc.type, b.body->desc.type, IsTriggerLink(a),
                                           IsTriggerLink(b));
}

// The decision reads the built Bullet shape, not desc.shape, because that is the geometry the own
// tests run on. It also depends on the body's type, so it is evaluated again at each Attach: the
// same collider goes into the library once its body stops being static.
bool PhysicsWorld::Impl::KeptOutOfLibrary(const ColliderRecord& collider, const BodyRecord& body) {
    if (!collider.desc.metBySpheresOnly || !collider.desc.isTrigger || body.desc.type != BodyType::Static)
        return false;
    const int shapeType = collider.built.shape->getShapeType();
    return shapeType == SPHERE_SHAPE_PROXYTYPE || shapeType == BOX_SHAPE_PROXYTYPE;
}

// Requires a collider accepted by KeptOutOfLibrary, since only a box or sphere has a simple shape
// to store. `moved` selects the wider bounds. With Bullet's default threshold of 0.02, a sphere of
// radius 0.5 at the origin is registered as -0.5..0.5 on entering and as -0.52..0.52 after being
// placed again.
void PhysicsWorld::Impl::PlaceOutOfLibrary(ColliderRecord& collider, const btTransform& bodyPose,
                                           bool moved) {
    const btTransform placed = bodyPose * collider.local;
    collider.worldShape = *physics_detail::SimpleShapeOf(*collider.built.shape, placed);
    // The bounds the library gives a trigger object: its shape's when it enters the world,
    // widened by the contact threshold whenever the world places it.
    btVector3 low, high;
    collider.built.shape->getAabb(placed, low, high);
    // These keep the bounds of the shape itself and are stored before the widening below, so they
    // are the same whether or not the collider was moved.
    collider.shapeLow = ToGlm(low);
    collider.shapeHigh = ToGlm(high);
    if (moved) {
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                                  gContactBreakingThreshold);
        low -= threshold;
        high += threshold;
    }
    simpleTriggers.Place(collider, ToGlm(low), ToGlm(high));
}

// Kinematic bodies count as awake even when they stand still, static ones never do, and a dynamic
// body follows the library's activation state.
bool PhysicsWorld::Impl::IsAwake(const BodyRecord& body) {
    if (body.desc.type == BodyType::Kinematic) return true;
    return body.desc.type == BodyType::Dynamic && body.rigid && body.rigid->isActive();
}

// While a dynamic body is attached the library owns its pose and body.pose may lag behind; the
// other types have no `rigid` and are described by body.pose alone.
btTransform PhysicsWorld::Impl::CurrentPose(const BodyRecord& body) const {
    return body.rigid ? body.rigid->getWorldTransform() : body.pose;
}

// Takes everything of the body out of the library but keeps its collider list, so that Attach can
// build it again. The body's desc must still hold the values it was attached with: trigger counts
// are taken off desc.layer, and a layer changed too early would lower the wrong count.
void PhysicsWorld::Impl::Detach(BodyRecord& body) {
    if (body.rigid) {
        // The simulated pose is saved before the rigid body goes; Attach starts the next one from
        // body.pose, and without this line each rebuild would throw the body back to an old place.
        body.pose = body.rigid->getWorldTransform();
        world->removeRigidBody(body.rigid.get());
        body.rigid.reset();
    }
    // Released only after the rigid body, which points at the compound as its shape.
    body.compound.reset();
    body.solids.clear();
    for (ColliderRecord* c : body.colliders) {
        if (c->outOfLibrary) {
            simpleTriggers.Remove(*c);
            c->outOfLibrary = false;
            CountTrigger(body.desc.layer, -1);
            continue;
        }
        if (!c->object) continue;
        // Solids of static and kinematic bodies are rigid bodies and triggers are plain collision
        // objects, so a null upcast identifies a trigger. Each kind has its own removal call, and
        // only triggers are counted per layer.
        if (auto* rigid = btRigidBody::upcast(c->object.get())) {
            world->removeRigidBody(rigid);
        } else {
            world->removeCollisionObject(c->object.get());
            CountTrigger(body.desc.layer, -1);
            if (spareTriggerObjects.size() < kMaxSpareTriggerObjects) {
                // Kept, as a fresh object, for the next trigger collider.
                btCollisionObject* object = c->object.get();
                // Destroying and constructing in place keeps the allocation but drops the old
                // flags, link, shape and activation state, so a spare behaves like a newly made
                // object. It relies on the object being exactly a btCollisionObject, which holds
                // because rigid bodies took the other branch.
                object->~btCollisionObject();
                new (object) btCollisionObject();
                spareTriggerObjects.push_back(std::move(c->object));
            }
        }
        // Frees the solids and the triggers that found the spare list full. For a trigger just
        // moved to the spare list the pointer is already empty and this does nothing.
        c->object.reset();
    }
}

// Builds the library side of a body from its desc, pose and collider list, and expects it
// detached, with `solids` empty. A dynamic body gets one rigid body that carries all its solids;
// its triggers, and every collider of a static or kinematic body, get an object each or are kept
// with the simple triggers.
void PhysicsWorld::Impl::Attach(BodyRecord& body) {
    const BodyDesc& d = body.desc;
    const bool dynamic = d.type == BodyType::Dynamic;
    body.link = ObjectLink{&body, nullptr};

    if (dynamic) {
        for (ColliderRecord* c : body.colliders) {
            if (!c->desc.isTrigger) body.solids.push_back(c);
        }
        btCollisionShape* shape = &emptyShape;
        float smallest = 0.0f;
        // One solid at the body's origin is used as it is, which spares the compound. Any offset
        // or turn needs the compound, because a rigid body's shape has no local pose of its own.
        if (body.solids.size() == 1 && IsIdentity(body.solids.front()->local)) {
            shape = body.solids.front()->built.shape.get();
            smallest = body.solids.front()->built.smallestHalfExtent;
        } else if (!body.solids.empty()) {
            body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
            smallest = body.solids.front()->built.smallestHalfExtent;
            for (ColliderRecord* c : body.solids) {
                body.compound->addChildShape(c->local, c->built.shape.get());
                // The thinnest solid sets the sweep values below. With half extents 0.5 and 0.1
                // the body uses 0.1.
                smallest = std::min(smallest, c->built.smallestHalfExtent);
            }
            shape = body.compound.get();
        }
        btVector3 inertia(0, 0, 0);
        if (shape == &emptyShape) {
            // With no solid to derive inertia from, the body turns like a solid sphere of radius 1
            // (2/5 m r²): a mass of 2 gives 0.8 about each axis. SetMass repeats the same rule.
            inertia = btVector3(1, 1, 1) * (0.4f * d.mass);
        } else {
            shape->calculateLocalInertia(d.mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(d.mass, nullptr, shape, inertia);
        info.m_startWorldTransform = body.pose;
        // A rigid body has one friction and one bounciness, so the first solid in the collider
        // list decides for the whole body.
        if (!body.solids.empty()) {
            info.m_friction = body.solids.front()->desc.friction;
            info.m_restitution = body.solids.front()->desc.bounciness;
        }
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setUserPointer(&body.link);
        // Set before the body is added, as the world would otherwise give it the world gravity on
        // entry and again on each setGravity. Gravity comes from ApplyGravity alone, which is what
        // lets a body opt out of it.
        body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.rigid->setDamping(std::clamp(d.linearDamping, 0.0f, 1.0f),
                               std::clamp(d.angularDamping, 0.0f, 1.0f));
        if (smallest > 0.0f) {
            // Fast bodies are swept against solids so they cannot pass through thin walls.
            body.rigid->setCcdMotionThreshold(smallest);
            // With a smallest half extent of 0.5, a body that moves more than 0.5 in one step is
            // swept with a sphere of radius 0.45. The sphere is slightly smaller than the solid so
            // that it fits inside it.
            body.rigid->setCcdSweptSphereRadius(smallest * 0.9f);
        }
        world->addRigidBody(body.rigid.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        ApplyGravity(body);
        ApplyConstraints(body);
    }

    for (ColliderRecord* c : body.colliders) {
        c->link = ObjectLink{&body, c};
        // Solids of a dynamic body already live in body.rigid. Their link was still refreshed
        // above, so it names the right body and collider.
        if (dynamic && !c->desc.isTrigger) continue;
        if (KeptOutOfLibrary(*c, body)) {
            c->outOfLibrary = true;
            // Entering counts as a fresh placement, so the bounds are not widened. The collider is
            // counted on its layer like a library trigger, and Detach undoes both.
            PlaceOutOfLibrary(*c, body.pose, false);
            CountTrigger(d.layer, +1);
            continue;
        }
        const btTransform placed = body.pose * c->local;
        if (c->desc.isTrigger) {
            std::unique_ptr<btCollisionObject> object;
            if (spareTriggerObjects.empty()) {
                object = std::make_unique<btCollisionObject>();
            } else {
                object = std::move(spareTriggerObjects.back());
                spareTriggerObjects.pop_back();
            }
            object->setCollisionShape(c->built.shape.get());
            object->setWorldTransform(placed);
            object->setInterpolationWorldTransform(placed);
            // Static even on a moving body: the library must neither integrate the object nor push
            // with it, since PlaceObjects sets its transform.
            object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                      btCollisionObject::CF_STATIC_OBJECT);
            object->setUserPointer(&c->link);
            world->addCollisionObject(object.get(), btBroadphaseProxy::AllFilter,
                                      btBroadphaseProxy::AllFilter);
            // The world moves trigger objects itself; the library need not refresh them.
            object->forceActivationState(ISLAND_SLEEPING);
            c->object = std::move(object);
            CountTrigger(d.layer, +1);
        } else {
            // Zero mass makes this a body that no force moves. It needs no motion state because
            // poses are written to it directly.
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c->built.shape.get());
            info.m_startWorldTransform = placed;
            info.m_friction = c->desc.friction;
            info.m_restitution = c->desc.bounciness;
            auto rigid = std::make_unique<btRigidBody>(info);
            rigid->setUserPointer(&c->link);
            const bool kinematic = d.type == BodyType::Kinematic;
            // Flags must be right before addRigidBody, which reads them to sort the body among the
            // static or the non-static ones. The activation state is forced afterwards, since
            // adding a static body also sets it.
            rigid->setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                               : btCollisionObject::CF_STATIC_OBJECT);
            world->addRigidBody(rigid.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
            // A kinematic object must stay active, or pairs of it with a sleeping body would be
            // skipped when the caller moves it. Static ones sleep and rely on the other side being
            // awake.
            rigid->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            c->object = std::move(rigid);
        }
    }
}

// The one way to change something the library fixed when the body was added, such as shape, layer,
// type or filtered pairs. Detach sees the old state, `change` edits the records while nothing is
// in the library, and Attach reads the new state. An empty `change` just forms the pairs anew.
// Pose and velocities carry over, and a dynamic body comes out awake.
void PhysicsWorld::Impl::Rebuild(BodyRecord& body, const std::function<void()>& change) {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    const bool keepMotion = body.rigid != nullptr;
    if (keepMotion) {
        linear = body.rigid->getLinearVelocity();
        angular = body.rigid->getAngularVelocity();
    }
    Detach(body);
    if (change) change();
    Attach(body);
    if (keepMotion && body.rigid) {
        // The new factors are applied so that a locked axis gets no velocity back. A body that was
        // not dynamic before has nothing to restore, and one that is no longer dynamic has nowhere
        // to put it.
        body.rigid->setLinearVelocity(linear * body.rigid->getLinearFactor());
        body.rigid->setAngularVelocity(angular * body.rigid->getAngularFactor());
    }
    if (body.rigid) body.rigid->activate(true);
    MarkChanged(body);
}

// Shortcut for AddCollider when the new trigger and all the body's present colliders stay outside
// the library; a body without colliders qualifies too. Returns false with nothing changed if it
// does not apply, and the caller must then use Rebuild. On success it has added the collider to
// the body's list itself.
bool PhysicsWorld::Impl::AddWithoutRebuild(BodyRecord& body, ColliderRecord& collider) {
    if (!KeptOutOfLibrary(collider, body)) return false;
    const auto inLibrary = [](const ColliderRecord* c) { return !c->outOfLibrary; };
    if (std::any_of(body.colliders.begin(), body.colliders.end(), inLibrary)) return false;
    // What Rebuild leaves: every collider placed as it enters, the body changed.
    for (ColliderRecord* c : body.colliders) PlaceOutOfLibrary(*c, body.pose, false);
    body.colliders.push_back(&collider);
    collider.link = ObjectLink{&body, &collider};
    collider.outOfLibrary = true;
    PlaceOutOfLibrary(collider, body.pose, false);
    CountTrigger(body.desc.layer, +1);
    MarkChanged(body);
    return true;
}

// Keeps triggerLayers in step with the counts: a bit is set while at least one trigger is on that
// layer. With two triggers on layer 3, removing one leaves a count of 1 and bit 3 set; removing
// the second clears it. Each +1 in Attach or AddWithoutRebuild needs its -1 in Detach.
void PhysicsWorld::Impl::CountTrigger(int layer, int delta) {
    int& count = triggersOnLayer[static_cast<size_t>(layer)];
    count += delta;
    if (count > 0) {
        triggerLayers |= LayerBit(layer);
    } else {
        triggerLayers &= ~LayerBit(layer);
    }
}

// The inDirtyList flag keeps a body from being listed twice however often it changes. The list
// stores handle values and not pointers, so an entry may outlive its body; handles are never
// reused, so it cannot name another one.
void PhysicsWorld::Impl::MarkChanged(BodyRecord& body) {
    body.changed = true;
    if (!body.inDirtyList) {
        body.inDirtyList = true;
        dirtyBodies.push_back(body.id.value);
    }
}

// Ends the tracked contacts of every collider for which `isGone` is true and queues their events
// at once, outside a step. Callers run it before they remove or alter the collider records the
// contacts refer to.
void PhysicsWorld::Impl::EndContacts(const std::function<bool(uint32_t)>& isGone) {
    trackedScratch.clear();
    tracker.EndContactsOf(isGone, trackedScratch);
    if (!trackedScratch.empty()) EmitEvents(trackedScratch);
}

// SIZE_MAX means "not in the list", which makes a second call harmless. The type is read here, so
// it has to be final before the call.
void PhysicsWorld::Impl::TrackNonStatic(BodyRecord& body) {
    if (body.desc.type == BodyType::Static || body.nonStaticIndex != SIZE_MAX) return;
    body.nonStaticIndex = nonStatic.size();
    nonStatic.push_back(&body);
}

// Removes in constant time by moving the last entry into the gap: forgetting A in [A, B, C] leaves
// [C, B] with C at index 0. The order of the list is not kept. The body's own index is cleared
// last, because when the body is itself the last entry the line above has just written to it.
void PhysicsWorld::Impl::ForgetNonStatic(BodyRecord& body) {
    if (body.nonStaticIndex == SIZE_MAX) return;
    BodyRecord* last = nonStatic.back();
    nonStatic[body.nonStaticIndex] = last;
    last->nonStaticIndex = body.nonStaticIndex;
    nonStatic.pop_back();
    body.nonStaticIndex = SIZE_MAX;
}

// Writes a pose to every object of the body, including triggers carried by a dynamic one.
// `teleport` says that the change of place is not motion.
void PhysicsWorld::Impl::PlaceObjects(BodyRecord& body, const btTransform& pose, bool teleport) {
    body.pose = pose;
    if (body.rigid) {
        body.rigid->setWorldTransform(pose);
        if (teleport) body.rigid->setInterpolationWorldTransform(pose);
        // Bounds must be refreshed by hand after each placement because the constructor turned off
        // the library's update of all bounds; a resting object would otherwise be looked for at
        // its old place.
        world->updateSingleAabb(body.rigid.get());
    }
    for (ColliderRecord* c : body.colliders) {
        if (c->outOfLibrary) {
            PlaceOutOfLibrary(*c, pose, true);
            continue;
        }
        if (!c->object) continue;
        const btTransform placed = pose * c->local;
        c->object->setWorldTransform(placed);
        // Bullet derives a kinematic body's velocity from the difference between its interpolation
        // and world transforms. A teleport sets both and so gives none; an ordinary move leaves
        // the old one in place, so that the body pushes what it meets.
        if (teleport || body.desc.type == BodyType::Static) c->object->setInterpolationWorldTransform(placed);
        world->updateSingleAabb(c->object.get());
    }
}

// Does nothing for bodies without a rigid body, and does not wake a sleeping one. The library
// keeps gravity as a force scaled by mass, so the mass must be set first.
void PhysicsWorld::Impl::ApplyGravity(BodyRecord& body) {
    if (!body.rigid) return;
    body.rigid->setGravity(body.desc.useGravity ? ToBt(settings.gravity) : btVector3(0, 0, 0));
}

// The factors only filter later forces and impulses. Velocity the body already has along a locked
// axis would carry it on, so that part is removed here as well.
void PhysicsWorld::Impl::ApplyConstraints(BodyRecord& body) {
    if (!body.rigid) return;
    body.rigid->setLinearFactor(LinearFactor(body.desc.constraints));
    body.rigid->setAngularFactor(AngularFactor(body.desc.constraints));
    body.rigid->setLinearVelocity(body.rigid->getLinearVelocity() * body.rigid->getLinearFactor());
    body.rigid->setAngularVelocity(body.rigid->getAngularVelocity() * body.rigid->getAngularFactor());
}

// --- PhysicsWorld: stepping and layers -------------------------------------------------

PhysicsWorld::PhysicsWorld(const PhysicsWorldSettings& settings) {
    if (!(std::isfinite(settings.fixedTimeStep) && settings.fixedTimeStep > 0.0f)) {
        throw std::invalid_argument("physics: fixed time step must be positive and finite");
    }
    if (!Finite(settings.gravity)) throw std::invalid_argument("physics: gravity must be finite");
    _impl = std::make_unique<Impl>(settings);
}

// Defined here because Impl must be a complete type where the unique_ptr deletes it.
PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::fixedTimeStep() const {
    return _impl->settings.fixedTimeStep;
}

void PhysicsWorld::SetFixedTimeStep(float seconds) {
    if (!(std::isfinite(seconds) && seconds > 0.0f)) {
        throw std::invalid_argument("physics: fixed time step must be positive and finite, got " +
                                    std::to_string(seconds));
    }
    _impl->settings.fixedTimeStep = seconds;
}

void PhysicsWorld::Step() {
    _impl->Step();
}

// Hands over the queued events by swapping buffers. Whatever the caller had in `out` is dropped,
// and its storage becomes the world's next queue, so passing the same vector each time avoids new
// allocations.
void PhysicsWorld::TakeEvents(std::vector<ContactEvent>& out) {
    out.clear();
    out.swap(_impl->pending);
}

glm::vec3 PhysicsWorld::gravity() const {
    return _impl->settings.gravity;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!Finite(gravity)) throw std::invalid_argument("physics: gravity must be finite");
    _impl->settings.gravity = gravity;
    _impl->world->setGravity(ToBt(gravity));
    // Bodies ignore the library's world gravity, so each is given the new value here. Kinematic
    // bodies are in this list too, and ApplyGravity passes over them.
    for (BodyRecord* body : _impl->nonStatic) _impl->ApplyGravity(*body);
}

uint64_t PhysicsWorld::stepCount() const {
    return _impl->stepCounter;
}

const LayerMatrix& PhysicsWorld::layerMatrix() const {
    return _impl->layers;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    // Leaving early matters because a rebuild detaches every body on both layers and wakes the
    // dynamic ones.
    if (_impl->layers.Collides(layerA, layerB) == collide) return;
    _impl->layers.Set(layerA, layerB, collide);
    // Pairs were filtered when they formed: rebuild the bodies on either layer.
    _impl->bodies.ForEach([&](BodyRecord& body) {
        if (body.desc.layer == layerA || body.desc.layer == layerB) _impl->Rebuild(body);
    });
}

// --- bodies -----------------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // All checks come before the handle is taken and the record added, so a rejected desc leaves
    // no half-made body behind.
    RequirePose(desc.position, desc.rotation);
    RequireLayer(desc.layer);
    if (desc.type == BodyType::Dynamic) RequireMass(desc.mass);
    const BodyId id{_impl->nextBodyId++};
    BodyRecord& body = _impl->bodies.Add(id.value);
    body.id = id;
    body.desc = desc;
    // Mass is not checked for static and kinematic bodies, but SetBodyType may make them dynamic
    // later. An unusable value becomes 1, so Attach finds a valid mass then.
    if (desc.type != BodyType::Dynamic && !(std::isfinite(desc.mass) && desc.mass > 0.0f))
        body.desc.mass = 1.0f;
    body.pose = ToBt(desc.position, desc.rotation);
    body.poseAtStepStart = body.pose;
    _impl->Attach(body);
    _impl->TrackNonStatic(body);
    _impl->MarkChanged(body);
    return body.id;
}

// The order matters: contacts end while the records they name still exist, Detach takes the
// objects out of the library, and the pointer in the non-static list goes before the record it
// points to. Only then are the shapes free to be kept as spares and the records removed.
void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord& body = _impl->Body(id);
    // The body's own list names its colliders (a few), cheaper to search than the world's.
    _impl->EndContacts([&](uint32_t collider) {
        return std::any_of(body.colliders.begin(), body.colliders.end(),
                           [collider](const ColliderRecord* c) { return c->id.value == collider; });
    });
    _impl->Detach(body);
    _impl->ForgetNonStatic(body);
    for (ColliderRecord* c : body.colliders) {
        physics_detail::KeepSpareBox(c->built, _impl->spareBoxShapes, Impl::kMaxSpareBoxShapes);
        _impl->colliders.Remove(c->id.value);
    }
    _impl->bodies.Remove(id.value);
}

bool PhysicsWorld::Contains(BodyId body) const {
    return _impl->bodies.Find(body.value) != nullptr;
}
size_t PhysicsWorld::bodyCount() const {
    return _impl->bodies.size();
}
PhysicsUserHandle PhysicsWorld::userOf(BodyId body) const {
    return _impl->Body(body).desc.user;
}
BodyType PhysicsWorld::bodyType(BodyId body) const {
    return _impl->Body(body).desc.type;
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    BodyRecord& body = _impl->Body(id);
    if (body.desc.type == type) return;
    // Taken off the list under the old type and put back under the new one at the end.
    // TrackNonStatic ignores static bodies, so a body that turns static stays off the list.
    _impl->ForgetNonStatic(body);
    _impl->Rebuild(body, [&] {
        body.desc.type = type;
        // A target or velocity from its time as a kinematic body must not act on the body under
        // its new type.
        body.hasMoveTarget = false;
        body.kinematicVelocity = glm::vec3(0.0f);
    });
    // A body that becomes dynamic starts at rest.
    if (body.rigid) {
        body.rigid->setLinearVelocity(btVector3(0, 0, 0));
        body.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    _impl->TrackNonStatic(body);
}

float PhysicsWorld::mass(BodyId body) const {
    return _impl->Body(body).desc.mass;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    RequireMass(mass);
    BodyRecord& body = _impl->Body(id);
    // Stored for every body type, so a static body given a mass uses it when it turns dynamic; the
    // rest applies only to a body that is dynamic now.
    body.desc.mass = mass;
    if (!body.rigid) return;
    btVector3 inertia(1, 1, 1);
    btCollisionShape* shape = body.rigid->getCollisionShape();
    if (shape == &_impl->emptyShape) {
        inertia *= 0.4f * mass;
    } else {
        shape->calculateLocalInertia(mass, inertia);
    }
    body.rigid->setMassProps(mass, inertia);
    // Mass properties change the inertia in the body's own axes; the world-space tensor has to be
    // recomputed for its present rotation. Gravity and axis factors are then applied again for the
    // new mass.
    body.rigid->updateInertiaTensor();
    _impl->ApplyGravity(body);
    _impl->ApplyConstraints(body);
}

bool PhysicsWorld::usesGravity(BodyId body) const {
    return _impl->Body(body).desc.useGravity;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord& body = _impl->Body(id);
    if (body.desc.useGravity == useGravity) return;
    body.desc.useGravity = useGravity;
    _impl->ApplyGravity(body);
    // A body asleep in mid-air would not start to fall by itself. Turning gravity off needs no
    // wake-up, since a resting body stays where it is.
    if (body.rigid && useGravity) body.rigid->activate(true);
}

int PhysicsWorld::layer(BodyId body) const {
    return _impl->Body(body).desc.layer;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    RequireLayer(layer);
    BodyRecord& body = _impl->Body(id);
    if (body.desc.layer == layer) return;
    // The layer must change inside the rebuild: Detach takes the triggers off the old layer's
    // count and Attach adds them to the new one, with pairs filtered anew.
    _impl->Rebuild(body, [&] { body.desc.layer = layer; });
}

uint32_t PhysicsWorld::constraints(BodyId body) const {
    return _impl->Body(body).desc.constraints;
}

void PhysicsWorld::SetConstraints(BodyId id, uint32_t constraints) {
    BodyRecord& body = _impl->Body(id);
    // Bits beyond the six locks are dropped: 0x48 is stored as 0x08, which is kFreezeRotationX.
    // Bodies that are not dynamic keep the value for the time they become so.
    body.desc.constraints = constraints & kFreezeAll;
    _impl->ApplyConstraints(body);
    if (body.rigid) body.rigid->activate(true);
}

void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
    BodyRecord& body = _impl->Body(id);
    // Out-of-range values are clamped and non-finite ones become 0 instead of throwing: 1.5 is
    // stored as 1, NaN as 0.
    body.desc.linearDamping = std::isfinite(linear) ? std::clamp(linear, 0.0f, 1.0f) : 0.0f;
    body.desc.angularDamping = std::isfinite(angular) ? std::clamp(angular, 0.0f, 1.0f) : 0.0f;
    if (body.rigid) body.rigid->setDamping(body.desc.linearDamping, body.desc.angularDamping);
}

// --- pose -------------------------------------------------------------------------------

glm::vec3 PhysicsWorld::position(BodyId body) const {
    return ToGlm(_impl->CurrentPose(_impl->Body(body)).getOrigin());
}

glm::quat PhysicsWorld::rotation(BodyId body) const {
    return ToGlm(_impl->CurrentPose(_impl->Body(body)).getRotation());
}

// Puts the body there at once and cancels a pending MoveTo. The pose at the start of the step is
// overwritten too, so the jump does not read as movement. Velocities are left as they are.
void PhysicsWorld::SetPose(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    RequirePose(position, rotation);
    BodyRecord& body = _impl->Body(id);
    body.hasMoveTarget = false;
    const btTransform pose = ToBt(position, rotation);
    _impl->PlaceObjects(body, pose, true);
    body.poseAtStepStart = pose;
    if (body.rigid) body.rigid->activate(true);
    _impl->MarkChanged(body);
}

// For static and kinematic bodies this only records a target, and position() keeps giving the old
// pose until it is applied; a second call before that replaces the first. A dynamic body is
// teleported immediately.
void PhysicsWorld::MoveTo(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    RequirePose(position, rotation);
    BodyRecord& body = _impl->Body(id);
    if (body.desc.type == BodyType::Dynamic) {
        SetPose(id, position, rotation);
        return;
    }
    body.hasMoveTarget = true;
    body.moveTarget = ToBt(position, rotation);
    _impl->MarkChanged(body);
}

// Answers for dynamic bodies only, and only when the body was stamped as moved in the latest step.
// On false both outputs are left untouched. The zero test covers the time before the first step,
// when a stamp of zero would match the counter.
bool PhysicsWorld::PoseIfMoved(BodyId id, glm::vec3& position, glm::quat& rotation) const {
    const BodyRecord& body = _impl->Body(id);
    if (!body.rigid || body.movedStamp != _impl->stepCounter || _impl->stepCounter == 0) return false;
    const btTransform& pose = body.rigid->getWorldTransform();
    position = ToGlm(pose.getOrigin());
    rotation = ToGlm(pose.getRotation());
    return true;
}

// --- motion -----------------------------------------------------------------------------

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
    const BodyRecord& body = _impl->Body(id);
    if (body.rigid) return ToGlm(body.rigid->getLinearVelocity());
    return body.kinematicVelocity;
}

void PhysicsWorld::SetVelocity(BodyId id, const glm::vec3& velocity) {
    BodyRecord& body = _impl->Body(id);
    // Unlike an unknown handle, a body that is not dynamic or a non-finite value is ignored
    // without an exception. Setting zero does not wake a sleeping body, and locked axes stay at
    // zero.
    if (!body.rigid || !Finite(velocity)) return;
    body.rigid->setLinearVelocity(ToBt(velocity) * body.rigid->getLinearFactor());
    if (velocity != glm::vec3(0.0f)) body.rigid->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
    const BodyRecord& body = _impl->Body(id);
    return body.rigid ? ToGlm(body.rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& radiansPerSecond) {
    BodyRecord& body = _impl->Body(id);
    if (!body.rigid || !Finite(radiansPerSecond)) return;
    body.rigid->setAngularVelocity(ToBt(radiansPerSecond) * body.rigid->getAngularFactor());
    if (radiansPerSecond != glm::vec3(0.0f)) body.rigid->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    BodyRecord& body = _impl->Body(id);
    if (!body.rigid || !Finite(force)) return;
    btRigidBody& rigid = *body.rigid;
    rigid.activate(true);
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // The library divides by mass when it integrates, so multiplying first cancels it: 5
            // units/s² on a mass of 2 is applied as 10 N and again yields 5.
            rigid.applyCentralForce(f * body.desc.mass);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // setLinearVelocity does not look at the axis factors as the force and impulse calls
            // do, so they are applied by hand to the added part.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + f * rigid.getLinearFactor());
            break;
    }
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, const glm::vec3& centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
    BodyRecord& body = _impl->Body(id);
    if (!body.rigid || !std::isfinite(force) || !Finite(centre)) return;
    const glm::vec3 bodyCentre = ToGlm(body.rigid->getWorldTransform().getOrigin());
    glm::vec3 closest = bodyCentre;
    if (!body.solids.empty()) {
        btVector3 low, high;
        body.rigid->getAabb(low, high);
        // Clamping the centre to the body's world bounds gives their nearest point: for bounds of
        // -1..1 and a centre at (3, 0, 0) it is (1, 0, 0). A centre inside the bounds is its own
        // nearest point. Without solids there are no useful bounds, and the body's origin is used.
        closest = glm::clamp(centre, ToGlm(low), ToGlm(high));
    }
    const auto push = physics_detail::ExplosionPush(force, centre, std::isfinite(radius) ? radius : 0.0f,
                                                    std::isfinite(upwardsModifier) ? upwardsModifier : 0.0f,
                                                    bodyCentre, closest);
    // No push means AddForce is not called, so a body the explosion does not affect is not woken.
    if (push) AddForce(id, *push, mode);
}

// False for static and kinematic bodies, which have no sleep state of their own here.
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRecord& body = _impl->Body(id);
    return body.rigid && !body.rigid->isActive();
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRecord& body = _impl->Body(id);
    if (!body.rigid) return;
    body.rigid->setLinearVelocity(btVector3(0, 0, 0));
    body.rigid->setAngularVelocity(btVector3(0, 0, 0));
    body.rigid->clearForces();
    // SleepAwareWorld no longer predicts for a sleeping body, so its interpolation transform is
    // brought to the actual pose now and not left at the last prediction. Velocities and forces
    // were cleared first so that nothing resumes on waking.
    body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
    body.rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    BodyRecord& body = _impl->Body(id);
    if (body.rigid) body.rigid->activate(true);
}

// --- colliders --------------------------------------------------------------------------

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderDesc& desc) {
    BodyRecord& body = _impl->Body(bodyId);
    // A mesh is allowed on a dynamic body as a trigger, since that gets its own object and takes
    // no part in the body's inertia.
    if (body.desc.type == BodyType::Dynamic && std::holds_alternative<TriangleMeshShape>(desc.shape) &&
        !desc.isTrigger) {
        throw std::invalid_argument("physics: a triangle mesh cannot be a solid collider of a dynamic body");
    }
    const btTransform local = LocalPose(desc);
    // Built before the handle is issued and the record added, so an exception up to this point
    // leaves the body's colliders unchanged. A spare box shape may be used again here.
    physics_detail::BuiltShape built = physics_detail::BuildShape(desc, &_impl->spareBoxShapes);
    const ColliderId id{_impl->nextColliderId++};
    ColliderRecord& collider = _impl->colliders.Add(id.value);
    collider.local = local;
    collider.built = std::move(built);
    collider.id = id;
    collider.body = &body;
    collider.desc = desc;
    // Either path ends with the collider in the body's list: AddWithoutRebuild appends it itself,
    // otherwise the callback does so between Detach and Attach. Doing both would list it twice.
    if (!_impl->AddWithoutRebuild(body, collider))
        _impl->Rebuild(body, [&] { body.colliders.push_back(&collider); });
    return collider.id;
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    ColliderRecord& collider = _impl->Collider(id);
    BodyRecord& body = *collider.body;
    if (body.desc.type == BodyType::Dynamic && std::holds_alternative<TriangleMeshShape>(desc.shape) &&
        !desc.isTrigger) {
        throw std::invalid_argument("physics: a triangle mesh cannot be a solid collider of a dynamic body");
    }
    const btTransform local = LocalPose(desc);
    physics_detail::BuiltShape built = physics_detail::BuildShape(desc, &_impl->spareBoxShapes);
    // A contact that turns from solid to trigger, or back, is a different kind of pair, so the old
    // one is ended. Other changes keep the tracked contacts, as the handle stays the same.
    if (collider.desc.isTrigger != desc.isTrigger) {
        _impl->EndContacts([&](uint32_t c) { return c == id.value; });
    }
    _impl->Rebuild(body, [&] {
        collider.local = local;
        // Inside the callback the body is detached and no library object uses the old shape any
        // more, so it can go to the spares before the new one takes its place.
        physics_detail::KeepSpareBox(collider.built, _impl->spareBoxShapes, Impl::kMaxSpareBoxShapes);
        collider.built = std::move(built);
        collider.desc = desc;
    });
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    ColliderRecord& collider = _impl->Collider(id);
    BodyRecord& body = *collider.body;
    _impl->EndContacts([&](uint32_t c) { return c == id.value; });
    _impl->Rebuild(body, [&] {
        // Detach has already walked the list and released the collider's object. The pointer
        // leaves the list before the record is removed, so Attach cannot meet a dead collider;
        // `collider` must not be used after the removal.
        std::erase(body.colliders, &collider);
        physics_detail::KeepSpareBox(collider.built, _impl->spareBoxShapes, Impl::kMaxSpareBoxShapes);
        _impl->colliders.Remove(id.value);
    });
}

bool PhysicsWorld::Contains(ColliderId collider) const {
    return _impl->colliders.Find(collider.value) != nullptr;
}
BodyId PhysicsWorld::bodyOf(ColliderId collider) const {
    return _impl->Collider(collider).body->id;
}
PhysicsUserHandle PhysicsWorld::userOf(ColliderId collider) const {
    return _impl->Collider(collider).desc.user;
}

// Asks the contact tracker by handle value alone. The handles are not looked up first, so unlike
// userOf this does not throw from the collider lookup.
bool PhysicsWorld::AreTouching(ColliderId a, ColliderId b) const {
    return _impl->tracker.IsTouching(a.value, b.value);
}

}  // namespace platform
