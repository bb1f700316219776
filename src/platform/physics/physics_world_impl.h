#pragma once
// Inside of PhysicsWorld: the records kept per body and collider and the physics-library
// objects built from them. Internal to the physics module.
//
// How bodies map onto library objects:
//   dynamic body   one btRigidBody carrying all its solid colliders (the single shape, or
//                  a compound when there are several or one is offset);
//   static and kinematic bodies: one mass-less btRigidBody per solid collider;
//   every trigger collider: a btCollisionObject of its own without contact response,
//                  placed from its body's pose by the world;
//   a trigger met by spheres only (ColliderDesc::metBySpheresOnly), a box or sphere on a
//                  static body: no library object; its world shape and bounds sit in the
//                  world's SimpleTriggerSet, and the world tests it against the spheres
//                  beside it with its own exact tests (the same the library objects get).
// Every library object's user pointer is the ObjectLink of what it stands for. Any change
// of a body's structure (colliders, type, layer) rebuilds its library objects (Rebuild).

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/broadphase_settling.h"
#include "platform/physics/bullet_shapes.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/handle_slots.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simple_overlap.h"
#include "platform/physics/simple_trigger_set.h"

namespace platform::physics_detail {

struct BodyRecord;
struct ColliderRecord;

// What a library object stands for: one collider, or (collider null) the solids of a
// dynamic body.
struct ObjectLink {
    BodyRecord* body = nullptr;
    ColliderRecord* collider = nullptr;
};

struct ColliderRecord {
    ColliderId id;
    BodyRecord* body = nullptr;
    ColliderDesc desc;
    btTransform local;  // pose relative to the body
    BuiltShape built;
    std::unique_ptr<btCollisionObject> object;  // own library object, when it has one
    ObjectLink link;
    // Kept out of the library (see above): its shape in world space, the bounds of that
    // shape, and its place in the set.
    bool outOfLibrary = false;
    SimpleShape worldShape;
    glm::vec3 shapeLow{0.0f}, shapeHigh{0.0f};
    size_t simpleSlot = SIZE_MAX;
};

struct BodyRecord {
    BodyId id;
    BodyDesc desc;
    btTransform pose;             // current pose (dynamic: read from the rigid body)
    btTransform poseAtStepStart;  // for sweeps
    bool hasMoveTarget = false;
    btTransform moveTarget;
    glm::vec3 kinematicVelocity{0.0f};
    uint64_t movedStamp = 0;  // step number in which the body moved or changed
    bool changed = false;     // pose or structure changed since the last step
    bool inDirtyList = false;
    size_t nonStaticIndex = SIZE_MAX;
    std::vector<ColliderRecord*> colliders;  // in the order they were added
    // Dynamic bodies only.
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> solids;  // by child index of the rigid body's shape
    ObjectLink link;
};

// The library's world, except that sleeping bodies cost nothing in the motion prediction
// (the library damps and predicts every dynamic body, asleep or not).
class SleepAwareWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

// Records by handle (HandleSlots: found by their place, no hashing). A removed record's
// memory is kept for the next Add (a few dozen at most), so the colliders of walls that come
// and go cost no allocation.
template <class Record>
class RecordTable {
public:
    Record* Find(uint32_t id) const {
        const std::unique_ptr<Record>* slot = _slots.Find(id);
        return slot ? slot->get() : nullptr;
    }
    // A fresh record for `id`, which is above every handle added before.
    Record& Add(uint32_t id) {
        std::unique_ptr<Record>& slot = _slots.Add(id);
        if (_spare.empty()) {
            slot = std::make_unique<Record>();
        } else {
            slot = std::move(_spare.back());
            _spare.pop_back();
        }
        ++_count;
        return *slot;
    }
    void Remove(uint32_t id) {
        std::unique_ptr<Record>* slot = _slots.Find(id);
        if (!slot || !*slot) return;
        std::unique_ptr<Record> record = std::move(*slot);
        _slots.Clear(id);
        --_count;
        if (_spare.size() >= kMaxSpare) return;
        // Starts over as a fresh record, its memory kept.
        record->~Record();
        new (record.get()) Record();
        _spare.push_back(std::move(record));
    }
    size_t size() const { return _count; }
    // Calls visit(record) for every record, in the order of their handles.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        _slots.ForEach([&](const std::unique_ptr<Record>& slot) { visit(*slot); });
    }

private:
    static constexpr size_t kMaxSpare = 64;
    HandleSlots<std::unique_ptr<Record>> _slots;
    std::vector<std::unique_ptr<Record>> _spare;
    size_t _count = 0;
};

// The shape of `shape` placed at `pose` when it is one sphere or one box, in world space.
std::optional<SimpleShape> SimpleShapeOf(const btCollisionShape& shape, const btTransform& pose);

// Interaction rule shared by the broadphase filter and the sweeps.
bool PairCanInteract(BodyType a, BodyType b, bool aTrigger, bool bTrigger);

}  // namespace platform::physics_detail

namespace platform {

class PhysicsWorld::Impl {
public:
    using BodyRecord = physics_detail::BodyRecord;
    using ColliderRecord = physics_detail::ColliderRecord;
    using ObjectLink = physics_detail::ObjectLink;

    explicit Impl(const PhysicsWorldSettings& settings);
    ~Impl();

    BodyRecord& Body(BodyId id) const;
    ColliderRecord& Collider(ColliderId id) const;

    // Structure.
    void Detach(BodyRecord& body);
    void Attach(BodyRecord& body);
    // Rebuilds the body's library objects around `change` (which may alter its colliders,
    // type or layer), keeping pose and velocities; the body wakes up.
    void Rebuild(BodyRecord& body, const std::function<void()>& change = {});
    // Adds a collider kept out of the library to a body that has no library objects, as
    // Rebuild would; false (nothing done) when the collider or the body is of another kind.
    bool AddWithoutRebuild(BodyRecord& body, ColliderRecord& collider);
    void MarkChanged(BodyRecord& body);
    void TrackNonStatic(BodyRecord& body);
    void ForgetNonStatic(BodyRecord& body);
    void EndContacts(const std::function<bool(uint32_t)>& isGone);

    // Pose.
    btTransform CurrentPose(const BodyRecord& body) const;
    void PlaceObjects(BodyRecord& body, const btTransform& pose, bool teleport);
    // Brings the broadphase bounds of the bodies listed in staleBounds up to date: all of
    // them (before a raycast), or those the library will not refresh itself at the start of
    // its next step (asleep).
    void RefreshStaleBounds(bool sleepingOnly);
    // Places a collider kept out of the library at the body's pose (into the set when new):
    // as it enters the world (`moved` false) or as the world moves it.
    void PlaceOutOfLibrary(ColliderRecord& collider, const btTransform& bodyPose, bool moved);
    void ApplyGravity(BodyRecord& body);
    void ApplyConstraints(BodyRecord& body);

    // Step phases (world_step.cpp).
    void Step();
    void StartStep();
    void FinishMotion();
    void GatherTriggerOverlaps();
    // A trigger pair of one sphere and one sphere or box (`shapeA` is a's simple shape, if
    // it has one), tested exactly without the library's convex solver and reported when
    // touching; false (nothing done) for any other pair of shapes.
    bool ReportSimpleOverlap(const std::optional<physics_detail::SimpleShape>& shapeA, const ObjectLink& linkA,
                             const btCollisionObject& b, const ObjectLink& linkB, bool reportStay);
    // The sweep of a sphere collider from `start` to `end`: spheres and boxes in its way are
    // met exactly, other shapes through the library's convex cast.
    void SweepSphere(const btSphereShape& sphere, const btTransform& start, const btTransform& end,
                     btCollisionWorld::ConvexResultCallback& collector);
    // The same tests for the triggers kept out of the library: a sphere of `link` at the end
    // of the step (`bounds` its library bounds) against those beside it; one of them that
    // changed against the library's spheres beside it; a sphere's sweep through them.
    void TestSphereAgainstSimpleTriggers(const BodyRecord& body, const ObjectLink& link,
                                         const physics_detail::SimpleShape& sphere, const btVector3& low,
                                         const btVector3& high);
    void TestSimpleTrigger(const BodyRecord& body, ColliderRecord& trigger);
    // Two static bodies never interact, so the neighbour tests of a static body report only
    // pairs with the library objects of non-static bodies. ListNonStaticProxies (at the start
    // of the trigger tests, once every bound of the step is in place) lists those objects;
    // NonStaticMayMeet is false when none of them is among the objects a broadphase test over
    // the bounds would report (then a static body's test there reports nothing). With more
    // than kMaxListedNonStatic of them every test runs.
    void ListNonStaticProxies();
    bool NonStaticMayMeet(const btVector3& low, const btVector3& high) const;
    void SweepSphereThroughSimpleTriggers(ColliderRecord& mover, float radius, const btVector3& from,
                                          const btVector3& to);
    void GatherSweeps();
    void GatherSolidContacts();
    void EmitEvents(const std::vector<physics_detail::TrackedEvent>& tracked);

    // Link helpers.
    static const ObjectLink* LinkOf(const btCollisionObject* object);
    static bool IsTriggerLink(const ObjectLink& link);
    static ColliderRecord* ResolveCollider(const ObjectLink& link, int childIndex);
    bool LinksInteract(const ObjectLink& a, const ObjectLink& b) const;
    bool NeedsRetest(const BodyRecord& body) const { return body.movedStamp == stepCounter; }
    static bool IsAwake(const BodyRecord& body);
    // True for a collider that stays out of the library on `body` (see above).
    static bool KeptOutOfLibrary(const ColliderRecord& collider, const BodyRecord& body);
    // False when no trigger collider sits on a layer that the body's layer meets: then the
    // body's solid colliders can start or end no trigger contact and need no trigger tests.
    bool MayMeetTrigger(const BodyRecord& body) const {
        return (layers.MaskOf(body.desc.layer) & triggerLayers) != 0;
    }
    // Keeps triggerLayers in step with the trigger objects in the library's world.
    void CountTrigger(int layer, int delta);

    PhysicsWorldSettings settings;
    LayerMatrix layers;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<physics_detail::OrderedBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;  // a physics_detail::SleepAwareWorld
    std::unique_ptr<btOverlapFilterCallback> filter;
    btEmptyShape emptyShape;

    physics_detail::RecordTable<BodyRecord> bodies;
    physics_detail::RecordTable<ColliderRecord> colliders;
    std::vector<BodyRecord*> nonStatic;
    std::vector<uint32_t> dirtyBodies;     // ids of bodies with a move target or a change
    std::vector<BodyRecord*> movedBodies;  // during a step: bodies that moved or changed in it
    // Ids of dynamic bodies that moved in the last step without their bounds being refreshed:
    // bodies that can meet no trigger need them only for raycasts and the library's next step.
    std::vector<uint32_t> staleBounds;
    // Library objects of removed trigger colliders, fresh again, for the next ones (the
    // colliders of walls come and go as the ball passes).
    static constexpr size_t kMaxSpareTriggerObjects = 64;
    std::vector<std::unique_ptr<btCollisionObject>> spareTriggerObjects;
    // Box shapes of removed colliders, for the next boxes built.
    static constexpr size_t kMaxSpareBoxShapes = 64;
    physics_detail::SpareBoxShapes spareBoxShapes;
    std::vector<btCollisionObject*> neighbours;
    static constexpr size_t kMaxListedNonStatic = 64;
    std::vector<const btBroadphaseProxy*> nonStaticProxies;
    bool nonStaticListed = false;  // nonStaticProxies holds every one of them
    physics_detail::SimpleTriggerSet simpleTriggers;
    std::array<int, kPhysicsLayerCount> triggersOnLayer{};
    LayerMask triggerLayers = 0;  // layers with at least one trigger object
    uint32_t nextBodyId = 1;
    uint32_t nextColliderId = 1;

    physics_detail::ContactTracker tracker;
    std::vector<physics_detail::TrackedEvent> trackedScratch;
    struct CarriedPair {
        uint32_t a, b;
        physics_detail::ContactSample sample;
    };
    std::vector<CarriedPair> carryScratch;
    std::vector<ContactEvent> pending;

    uint64_t stepCounter = 0;
};

}  // namespace platform
