#pragma once
// PhysicsSystem: the physics world of one runtime, bridged to the scene. Add it with
// `runtime.AddSystem<PhysicsSystem>()`; Rigidbody and Collider components join it when
// enabled and leave it when disabled (components enabled before it was added join when
// it is constructed).
//
// Each fixed step (after the components' FixedUpdate):
//   1. bodies take their poses from the scene: kinematic rigidbodies travel (swept) to
//      their transform, dynamic ones whose transform was set are teleported, static
//      colliders are re-placed; collider sizes and centres follow scale changes. The
//      transforms of bodies and colliders are watched (TransformChangeList): only those
//      set since the last step, directly or through a parent, are read;
//   2. the world advances one fixed step;
//   3. dynamic rigidbodies that moved in the step write their pose to their transform;
//   4. contacts are delivered: OnTriggerEnter/Stay/Exit for trigger pairs,
//      OnCollisionEnter/Stay/Exit for solid pairs, to every live, enabled component of
//      both collider objects, each told the other object and its instance id. A side
//      whose object was destroyed is not called; its partner still gets the Exit.
// A rigidbody or static collider's first match with its transform after joining is a
// teleport, so objects created at the origin and placed in the same frame do not sweep.

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/handle_slots.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform {

class Collider;
class Rigidbody;
class Runtime;

class PhysicsSystem final : public System {
public:
    explicit PhysicsSystem(const PhysicsWorldSettings& settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of the current runtime (the one current when the system was made), or null.
    static PhysicsSystem* Current();

    // Direct access for engine code (layer matrix, gravity). Bodies and colliders that
    // belong to components are managed by the system; do not remove them here.
    PhysicsWorld& world() { return _world; }
    const PhysicsWorld& world() const { return _world; }

    void OnFixedStep(float seconds) override;

    // See Physics::Raycast.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      LayerMask layerMask, TriggerQuery triggers) const;

    size_t rigidbodyCount() const { return _rigidbodies.size(); }
    size_t colliderCount() const { return _colliders.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct StaticOwner {
        BodyId body;
        GameObject* object = nullptr;
        int colliderCount = 0;  // the object's colliders in the world (theirs is _staticOwner)
        int layer = 0;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool fresh = true;
        uint64_t syncedVersion = 0;  // the transform's world version last matched
        size_t index = 0;            // in _staticList
    };
    // What of this system sits on one watched transform.
    struct WatchedTransform {
        Transform* transform = nullptr;  // null in a free record
        Rigidbody* body = nullptr;
        // The first of its colliders, the others linked through Collider::_nextWatched in the
        // order they came (no allocation of its own: colliders come and go with bonus walls).
        Collider* colliders = nullptr;
        StaticOwner* staticOwner = nullptr;  // the static body of the transform's object, if any
        bool polled = false;  // watched by another system's list: looked at every step
    };
    // An object that can take part in contacts, by instance id.
    struct ContactParty {
        Ref<GameObject> object;
        int colliders = 0;
    };

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // Re-describes a collider after its size, centre or trigger flag changed.
    void Refresh(Collider& collider);

    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    static constexpr size_t kFewRigidbodies = 16;
    Rigidbody* OwnerOf(const Collider& collider) const;
    // The static body of a registered collider's object (its record is the one of the
    // object's transform, which the collider's registration watches).
    StaticOwner* StaticOwnerFor(GameObject& object);
    void ReleaseStaticOwner(WatchedTransform& watched);
    bool Describe(const Collider& collider, ColliderDesc& desc) const;

    // The record of a watched transform, or null.
    WatchedTransform* FindWatched(Transform& transform);
    void Watch(Transform& transform, Rigidbody* body, Collider* collider);
    void Unwatch(Transform& transform, Rigidbody* body, Collider* collider);

    void SyncLayers();
    void PullPosesFromScene();
    void PullBody(Rigidbody& body);
    void PullStatic(StaticOwner& owner);
    void PushPosesToScene();
    void DeliverContacts();
    int BodyLayerOf(const GameObject& object) const;

    PhysicsWorld _world;
    std::vector<Rigidbody*> _rigidbodies;
    std::vector<Collider*> _colliders;
    // Static owners live here (at fixed places; freed ones are taken again), each found
    // through the record of its object's transform.
    std::deque<StaticOwner> _staticPool;
    std::vector<StaticOwner*> _freeStatics;
    std::vector<StaticOwner*> _staticList;  // the owners in use, for the layer check of each step
    TransformChangeList _changedTransforms;
    // Records of the watched transforms: those _changedTransforms watches at the place their
    // tag names (free places are taken again), the few that another list holds by a search.
    std::vector<WatchedTransform> _watchedRecords;
    std::vector<uint32_t> _freeWatchedRecords;
    std::unordered_map<Transform*, WatchedTransform> _polledWatched;
    std::vector<Transform*> _polled;  // watched transforms that another list holds
    std::vector<Transform*> _changedScratch;
    // By world collider handle (handles count up from 1 and are never reused); null where none.
    physics_detail::HandleSlots<Collider*> _colliderByWorldId;
    std::unordered_map<int32_t, ContactParty> _parties;
    std::vector<int32_t> _retiredParties;
    std::vector<ContactEvent> _events;
    std::vector<Collider*> _refreshScratch;
    uint64_t _layerChangesSeen = 0;  // GameObject::LayerChangeCount() at the last layer sync
    PhysicsSystem* _previous = nullptr;  // Current() before this one
    const Runtime* _runtime = nullptr;   // the runtime this system belongs to
};

}  // namespace platform
