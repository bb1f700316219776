// PhysicsSystem: registration of rigidbodies and colliders, pose exchange with the scene
// around each step, and contact delivery.

#include "platform/physics/physics_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Set by the newest system's constructor, which keeps the value it replaced in _previous; the
// destructor puts that value back. Code elsewhere reads it through Current(), which also checks
// the runtime.
PhysicsSystem* g_current = nullptr;

// Applied to the shape before scaling. The scale travels separately in the ColliderDesc and is not
// raised by this limit.
constexpr float kSmallestSize = 1e-4f;
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Goes through uint32_t so that a negative id keeps its 32 bits without sign extension: -2 becomes
// 4294967294, and InstanceIdOf turns that back into -2.
PhysicsUserHandle HandleOf(const GameObject& object) {
    return static_cast<uint32_t>(object.GetInstanceID());
}
// The inverse of HandleOf. Contact delivery uses the result as the key into _parties.
int32_t InstanceIdOf(PhysicsUserHandle handle) {
    return static_cast<int32_t>(static_cast<uint32_t>(handle));
}

// Zero sizes are allowed on components; the world needs a positive size.
ColliderShape AtLeastSmallest(ColliderShape shape) {
    // The shape is a by-value copy, so the component keeps the size it was given. A triangle mesh
    // matches none of the three cases and passes through unchanged.
    if (auto* sphere = std::get_if<SphereShape>(&shape))
        sphere->radius = std::max(sphere->radius, kSmallestSize);
    // glm::max works per axis, so a flat box of (2, 0, 3) becomes (2, 0.0001, 3) and its other
    // sides stay as they are.
    if (auto* box = std::get_if<BoxShape>(&shape)) box->size = glm::max(box->size, glm::vec3(kSmallestSize));
    if (auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        capsule->radius = std::max(capsule->radius, kSmallestSize);
        capsule->height = std::max(capsule->height, kSmallestSize);
    }
    return shape;
}

// Compares sizes exactly, so the slightest change counts. Meshes are compared by pointer: another
// mesh object with equal contents is a different shape.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    // With the indices known to be equal, the std::get calls below cannot throw.
    if (a.index() != b.index()) return false;
    if (auto* s = std::get_if<SphereShape>(&a)) return s->radius == std::get<SphereShape>(b).radius;
    if (auto* x = std::get_if<BoxShape>(&a)) return x->size == std::get<BoxShape>(b).size;
    if (auto* c = std::get_if<CapsuleShape>(&a)) {
        const auto& d = std::get<CapsuleShape>(b);
        return c->radius == d.radius && c->height == d.height;
    }
    return std::get<TriangleMeshShape>(a).mesh == std::get<TriangleMeshShape>(b).mesh;
}

// Covers what Describe fills in except user, which comes from the collider's own object and not
// from its settings.
bool SameDesc(const ColliderDesc& a, const ColliderDesc& b) {
    return a.isTrigger == b.isTrigger && a.metBySpheresOnly == b.metBySpheresOnly && a.center == b.center &&
           a.rotation == b.rotation && a.scale == b.scale && SameShape(a.shape, b.shape);
}

}  // namespace

// Null while another runtime is current, even though a system exists.
PhysicsSystem* PhysicsSystem::Current() {
    return g_current && g_current->_runtime == Runtime::Current() ? g_current : nullptr;
}

PhysicsSystem::PhysicsSystem(const PhysicsWorldSettings& settings)
    : _world(settings), _previous(g_current), _runtime(Runtime::Current()) {
    g_current = this;
    if (Scene* scene = Scene::Current()) {
        // Rigidbodies go first so that OwnerOf can already find them when the colliders attach. In
        // the other order the colliders would get static bodies and then have to be moved over.
        for (Rigidbody* body : scene->FindAll<Rigidbody>()) {
            if (body->isActiveAndEnabled()) Register(*body);
        }
        for (Collider* collider : scene->FindAll<Collider>()) {
            if (collider->isActiveAndEnabled()) Register(*collider);
        }
    }
}

// Clears the components' fields directly instead of calling Unregister, which would re-attach a
// rigidbody's colliders to static bodies on the way out. The bodies in the world go with the
// _world member.
PhysicsSystem::~PhysicsSystem() {
    // The scene may outlive the system (a runtime drops its systems first): leave the
    // components unregistered so they never reach back.
    for (Collider* c : _colliders) {
        c->_system = nullptr;
        c->_worldId = ColliderId{};
        c->_ownerBody = nullptr;
        c->_staticOwner = 0;
        c->_nextWatched = nullptr;
    }
    for (Rigidbody* body : _rigidbodies) {
        body->_system = nullptr;
        body->_bodyId = BodyId{};
        body->_attached.clear();
    }
    // Free records have a null transform and are skipped. Polled transforms are not in this
    // vector, and their watch belongs to another list, so it is left alone.
    for (const WatchedTransform& watched : _watchedRecords) {
        if (watched.transform) _changedTransforms.Unwatch(*watched.transform);
    }
    // If a newer system has taken over since, its entry stays.
    if (g_current == this) g_current = _previous;
}

void PhysicsSystem::OnFixedStep(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    if (seconds != _world.fixedTimeStep()) _world.SetFixedTimeStep(seconds);
    // The order matters: the world must see the scene's poses and layers before it steps, and the
    // new poses must be in the transforms before contact callbacks read them.
    PullPosesFromScene();
    _world.Step();
    PushPosesToScene();
    DeliverContacts();
}

// --- registration -----------------------------------------------------------------------

void PhysicsSystem::Register(Rigidbody& body) {
    // Registering twice does nothing, which keeps _index and the watch record single.
    if (body._system) return;
    Transform& transform = body.transform();
    BodyDesc desc;
    desc.type = body._isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    desc.position = transform.position();
    desc.rotation = transform.rotation();
    desc.mass = body._mass;
    desc.useGravity = body._useGravity;
    desc.layer = BodyLayerOf(body.gameObject());
    desc.linearDamping = body._drag;
    desc.angularDamping = body._angularDrag;
    desc.constraints = body._constraints;
    desc.user = HandleOf(body.gameObject());
    body._bodyId = _world.CreateBody(desc);
    body._system = this;
    // The body's place in _rigidbodies, kept so that Unregister can remove it without a search.
    body._index = _rigidbodies.size();
    body._syncedPosition = desc.position;
    body._syncedRotation = desc.rotation;
    body._syncedLayer = desc.layer;
    // Makes the next PullBody place the body whatever its version says; _syncedVersion is not set
    // here.
    body._fresh = true;
    _rigidbodies.push_back(&body);
    Watch(transform, &body, nullptr);
    // Restores the velocities that Unregister saved on the component, so a dynamic body that is
    // disabled and enabled again carries on moving. Kinematic bodies are given none.
    if (!body._isKinematic) {
        _world.SetVelocity(body._bodyId, body._velocity);
        _world.SetAngularVelocity(body._bodyId, body._angularVelocity);
    }
    // Colliders below that were static (or moved with a rigidbody further up) now move
    // with this one.
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (collider->_system != this || collider->_ownerBody == &body) continue;
        // A nearer rigidbody keeps its colliders: if a child object has its own registered
        // rigidbody, OwnerOf returns that one and the collider stays where it is.
        if (OwnerOf(*collider) != &body) continue;
        DetachCollider(*collider);
        AttachCollider(*collider);
    }
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (body._system != this) return;
    // A copy, because DetachCollider erases from body._attached while this loop runs.
    const std::vector<Collider*> attached = body._attached;
    const BodyId id = body._bodyId;
    // Read while the world body still exists, and kept on the component for the next Register.
    body._velocity = _world.velocity(id);
    body._angularVelocity = _world.angularVelocity(id);
    body._system = nullptr;  // no longer an owner for the colliders below
    for (Collider* collider : attached) {
        DetachCollider(*collider);
        // A collider going away with its object needs no new home.
        const GameObject& object = collider->gameObject();
        if (!object.destroyPending() && object.activeInHierarchy() && collider->enabled())
            AttachCollider(*collider);
    }
    // Only after the loop has taken the attached colliders off the body, since each DetachCollider
    // removes its collider from the world by id.
    _world.DestroyBody(id);
    body._bodyId = BodyId{};
    body._attached.clear();
    Unwatch(body.transform(), &body, nullptr);
    // Constant-time removal: the last entry moves into the gap and learns its new index. If the
    // body is itself the last entry, it is written over itself and then popped. The order of
    // _rigidbodies is therefore not stable.
    Rigidbody* last = _rigidbodies.back();
    _rigidbodies[body._index] = last;
    last->_index = body._index;
    _rigidbodies.pop_back();
}

// A collider counts as registered even when AttachCollider leaves it out of the world, for example
// a mesh collider without a mesh. Its _worldId is then empty, and a later Refresh tries to attach
// it again.
void PhysicsSystem::Register(Collider& collider) {
    if (collider._system) return;
    collider._system = this;
    collider._index = _colliders.size();
    _colliders.push_back(&collider);
    // Must come before AttachCollider: StaticOwnerFor stores the static body in the watch record
    // and returns null if there is none.
    Watch(collider.transform(), nullptr, &collider);
    AttachCollider(collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (collider._system != this) return;
    // Must come before Unwatch, because detaching finds the static owner through the watch record,
    // which Unwatch may free.
    DetachCollider(collider);
    Collider* last = _colliders.back();
    _colliders[collider._index] = last;
    last->_index = collider._index;
    _colliders.pop_back();
    collider._system = nullptr;
    Unwatch(collider.transform(), nullptr, &collider);
}

// Looks by tag first and falls back to the map of polled transforms. The pointer may refer into
// _watchedRecords, so do not keep it across a Watch call that can grow that vector.
PhysicsSystem::WatchedTransform* PhysicsSystem::FindWatched(Transform& transform) {
    const uint32_t tag = _changedTransforms.TagOf(transform);
    if (tag != TransformChangeList::kNoTag) return &_watchedRecords[tag];
    auto found = _polledWatched.find(&transform);
    return found == _polledWatched.end() ? nullptr : &found->second;
}

// One record serves the rigidbody and all colliders of a transform. The first of them to arrive
// creates the record, and later ones join it.
void PhysicsSystem::Watch(Transform& transform, Rigidbody* body, Collider* collider) {
    WatchedTransform* watched = FindWatched(transform);
    const bool added = !watched;
    if (!added) {
        _changedTransforms.List(transform);  // the newcomer's first match comes with the next step
    } else if (_changedTransforms.Watch(transform)) {
        // The tag is an index into _watchedRecords. With five records and none free, the new
        // record lands at index 5, which is the size read here before it grows.
        uint32_t tag = static_cast<uint32_t>(_watchedRecords.size());
        if (_freeWatchedRecords.empty()) {
            _watchedRecords.emplace_back();
        } else {
            tag = _freeWatchedRecords.back();
            _freeWatchedRecords.pop_back();
        }
        _changedTransforms.SetTag(transform, tag);
        watched = &_watchedRecords[tag];
    } else {
        // Watch returned false, so this transform cannot carry a tag of ours. Its record lives in
        // the map, and PullPosesFromScene adds it to the changed transforms each time.
        watched = &_polledWatched[&transform];
        watched->polled = true;
        _polled.push_back(&transform);
    }
    if (added) watched->transform = &transform;
    if (body) watched->body = body;
    if (collider) {
        // Walks to the null link at the end, which may be the record's own head pointer, so an
        // empty list needs no special case and arrival order is kept.
        Collider** last = &watched->colliders;
        while (*last) last = &(*last)->_nextWatched;
        *last = collider;
        collider->_nextWatched = nullptr;
    }
}

void PhysicsSystem::Unwatch(Transform& transform, Rigidbody* body, Collider* collider) {
    WatchedTransform* watched = FindWatched(transform);
    if (!watched) return;
    if (body && watched->body == body) watched->body = nullptr;
    if (collider) {
        // Steps over the links instead of the colliders, so that removing the first one updates
        // the record's head in the same way as removing a later one.
        for (Collider** link = &watched->colliders; *link; link = &(*link)->_nextWatched) {
            if (*link != collider) continue;
            *link = collider->_nextWatched;
            collider->_nextWatched = nullptr;
            break;
        }
    }
    // The record stays while a body or a collider still uses it. The static owner needs no test
    // here, because DetachCollider has released it with the object's last attached collider.
    if (watched->body || watched->colliders) return;
    if (watched->polled) {
        // Erasing the map entry ends the life of the record, so watched must not be used after
        // this.
        std::erase(_polled, &transform);
        _polledWatched.erase(&transform);
        return;
    }
    // Read while the transform is still watched, since this index is needed below to hand the
    // record back for reuse.
    const uint32_t tag = _changedTransforms.TagOf(transform);
    _changedTransforms.Unwatch(transform);
    *watched = WatchedTransform{};
    _freeWatchedRecords.push_back(tag);
}

// Brings the world in line with the component: attaches a collider that is not in the world,
// detaches one that no longer has a shape, and otherwise updates it if its description differs.
void PhysicsSystem::Refresh(Collider& collider) {
    if (collider._system != this) return;
    if (!collider._worldId) {
        AttachCollider(collider);
        return;
    }
    ColliderDesc desc;
    if (!Describe(collider, desc)) {
        DetachCollider(collider);
        return;
    }
    // Noted even when nothing else changed, so the next pull can skip this collider by its
    // version.
    collider._syncedVersion = collider.transform().worldVersion();
    if (SameDesc(desc, collider._applied)) return;
    // A description the world refuses takes the collider out of the world but leaves it
    // registered, so a later Refresh starts again from the attach path.
    try {
        _world.UpdateCollider(collider._worldId, desc);
        collider._applied = desc;
    } catch (const std::invalid_argument& e) {
        log::Error("collider on '" + collider.gameObject().name() + "' left out of physics: " + e.what());
        DetachCollider(collider);
    }
}

// Returns the nearest registered rigidbody, starting at the collider's own object and going up
// through its parents. Null means the collider is static.
Rigidbody* PhysicsSystem::OwnerOf(const Collider& collider) const {
    // Only an object that holds a rigidbody of this system can answer. While they are few,
    // the walk up asks only such objects (a level's pickups have none above them); else it
    // asks each object, which remembers its GetComponent answers (no cast per component).
    const bool few = _rigidbodies.size() <= kFewRigidbodies;
    // Compares the object with at most kFewRigidbodies entries, which is 16.
    const auto holdsOne = [this](const GameObject& object) {
        return std::any_of(_rigidbodies.begin(), _rigidbodies.end(),
                           [&](const Rigidbody* body) { return &body->gameObject() == &object; });
    };
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (few && !holdsOne(object)) continue;
        Rigidbody* body = object.GetComponent<Rigidbody>();
        // A rigidbody that is not registered here is passed over and the walk goes on upwards.
        // Unregister relies on this: it clears _system first, so its colliders find an owner
        // further up or become static.
        if (body && body->_system == this) return body;
    }
    return nullptr;
}

// Returns the object's static body, making it on first use; all static colliders on one object
// share it. A new owner starts with colliderCount 0, and AttachCollider raises it once the world
// has accepted the collider.
PhysicsSystem::StaticOwner* PhysicsSystem::StaticOwnerFor(GameObject& object) {
    WatchedTransform* watched = FindWatched(object.transform());
    if (!watched) return nullptr;
    if (watched->staticOwner) return watched->staticOwner;
    StaticOwner owner;
    owner.object = &object;
    owner.layer = BodyLayerOf(object);
    owner.position = object.transform().position();
    owner.rotation = object.transform().rotation();
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.position = owner.position;
    desc.rotation = owner.rotation;
    desc.layer = owner.layer;
    desc.user = HandleOf(object);
    owner.body = _world.CreateBody(desc);
    owner.index = _staticList.size();
    StaticOwner* added = nullptr;
    // Adding at the end of a deque does not move its elements, so the StaticOwner pointers held by
    // records and by _staticList stay valid.
    if (_freeStatics.empty()) {
        added = &_staticPool.emplace_back(owner);
    } else {
        added = _freeStatics.back();
        _freeStatics.pop_back();
        *added = owner;
    }
    watched->staticOwner = added;
    _staticList.push_back(added);
    // Its first match (a teleport) comes with the next step.
    _changedTransforms.List(object.transform());
    return added;
}

void PhysicsSystem::ReleaseStaticOwner(WatchedTransform& watched) {
    StaticOwner* owner = watched.staticOwner;
    if (!owner) return;
    _world.DestroyBody(owner->body);
    // Same removal as for rigidbodies: the last owner fills the gap and takes over its index. The
    // pool entry is then reset and kept for reuse.
    StaticOwner* last = _staticList.back();
    _staticList[owner->index] = last;
    last->index = owner->index;
    _staticList.pop_back();
    *owner = StaticOwner{};
    _freeStatics.push_back(owner);
    watched.staticOwner = nullptr;
}

// Puts a registered collider into the world, under its rigidbody or a static body. On failure
// _worldId stays empty, which the other methods read as "not in the world".
void PhysicsSystem::AttachCollider(Collider& collider) {
    if (collider._worldId) return;
    GameObject& object = collider.gameObject();
    Rigidbody* owner = OwnerOf(collider);
    // Set before Describe, which reads _ownerBody to choose the space in which centre and rotation
    // are given.
    collider._ownerBody = owner;
    ColliderDesc desc;
    if (!Describe(collider, desc)) {
        collider._ownerBody = nullptr;
        return;
    }
    StaticOwner* holder = owner ? nullptr : StaticOwnerFor(object);
    if (!owner && !holder) {
        log::Error("collider on '" + object.name() + "' left out of physics: its object is not watched");
        return;
    }
    try {
        collider._worldId = _world.AddCollider(owner ? owner->_bodyId : holder->body, desc);
    } catch (const std::invalid_argument& e) {
        log::Error("collider on '" + object.name() + "' left out of physics: " + e.what());
        collider._ownerBody = nullptr;
        // Releases the static body only if it was made for this collider. One that already holds
        // other colliders has a count above 0 and stays.
        if (holder && holder->colliderCount == 0) ReleaseStaticOwner(*FindWatched(object.transform()));
        return;
    }
    collider._applied = desc;
    collider._syncedVersion = collider.transform().worldVersion();
    if (owner) {
        owner->_attached.push_back(&collider);
    } else {
        ++holder->colliderCount;
        // Marks the collider as static; 0 means it has no static owner. DetachCollider and the
        // pull test this field.
        collider._staticOwner = object.GetInstanceID();
    }
    _colliderByWorldId.Add(collider._worldId.value) = &collider;
    // One party per object, counting its colliders in the world. If the party was retired but not
    // yet erased, the count rises above 0 again and DeliverContacts keeps it.
    ContactParty& party = _parties[object.GetInstanceID()];
    party.object.Reset(&object);
    ++party.colliders;
}

// Undoes AttachCollider but leaves the collider registered and watched, so it can be attached
// again at once, as both rigidbody registration paths do.
void PhysicsSystem::DetachCollider(Collider& collider) {
    if (!collider._worldId) return;
    Rigidbody* owner = collider._ownerBody;
    WatchedTransform* watched = owner || !collider._staticOwner ? nullptr : FindWatched(collider.transform());
    StaticOwner* holder = watched ? watched->staticOwner : nullptr;
    // (A collider with a static owner is counted there.)
    const bool lastOfHolder = holder && holder->colliderCount == 1;
    // A static holder's last collider goes with the holder's body (the same contact ends as
    // removing it first, without rebuilding the body in between).
    if (!lastOfHolder) _world.RemoveCollider(collider._worldId);
    // Clears the slot so that Raycast can no longer reach the component through the old id.
    _colliderByWorldId.Clear(collider._worldId.value);
    collider._worldId = ColliderId{};
    if (owner) {
        std::erase(owner->_attached, &collider);
    } else if (holder) {
        --holder->colliderCount;
        if (holder->colliderCount == 0) ReleaseStaticOwner(*watched);
    }
    collider._ownerBody = nullptr;
    collider._staticOwner = 0;
    const int32_t id = collider.gameObject().GetInstanceID();
    if (auto party = _parties.find(id); party != _parties.end() && --party->second.colliders == 0) {
        _retiredParties.push_back(id);  // kept until its last contacts are delivered
    }
}

// Fills desc from the component and its transform, and returns false without a shape. The
// collider's _ownerBody must already be right.
bool PhysicsSystem::Describe(const Collider& collider, ColliderDesc& desc) const {
    const auto shape = collider.LocalShape();
    if (!shape) return false;
    const Transform& transform = collider.transform();
    const glm::vec3 scale = transform.lossyScale();
    desc.shape = AtLeastSmallest(*shape);
    desc.scale = scale;
    desc.isTrigger = collider.isTrigger();
    desc.metBySpheresOnly = collider.metBySpheresOnly();
    desc.user = HandleOf(collider.gameObject());
    const Rigidbody* owner = collider._ownerBody;
    // In its own object's space a collider's description changes only with the scale (the
    // pull skips colliders whose scale stayed).
    if (!owner || &owner->gameObject() == &collider.gameObject()) {
        // The centre is scaled here because it is an offset in the object's space: centre (0, 1,
        // 0) at scale (2, 2, 2) gives (0, 2, 0). Position and rotation come from the body itself.
        desc.center = scale * collider.center();
        desc.rotation = kIdentity;
        return true;
    }
    // On a child of the rigidbody's object: the pose relative to the rigidbody's object.
    const Transform& ownerTransform = owner->transform();
    // Takes the collider's centre to world space and then into the rigidbody's space. With an
    // unrotated rigidbody at (10, 0, 0) and a child at (12, 1, 0) whose centre is zero,
    // desc.center becomes (2, 1, 0).
    const glm::quat toOwner = glm::inverse(ownerTransform.rotation());
    const glm::quat rotation = transform.rotation();
    const glm::vec3 worldCenter = transform.position() + rotation * (scale * collider.center());
    desc.center = toOwner * (worldCenter - ownerTransform.position());
    desc.rotation = glm::normalize(toOwner * rotation);
    return true;
}

// A layer outside the matrix's range is treated as layer 0.
int PhysicsSystem::BodyLayerOf(const GameObject& object) const {
    const int layer = object.layer();
    return LayerMatrix::IsValidLayer(layer) ? layer : 0;
}

// --- around the step --------------------------------------------------------------------

void PhysicsSystem::SyncLayers() {
    // Layers are plain values on the objects: every body's object is looked at, on a step
    // after some object's layer changed. Bodies and owners made since take their layer then.
    const uint64_t changes = GameObject::LayerChangeCount();
    if (changes == _layerChangesSeen) return;
    _layerChangesSeen = changes;
    for (Rigidbody* body : _rigidbodies) {
        // Asks the rigidbody's own object. Colliders on child objects follow the body's layer, not
        // the layer of their own object.
        const int layer = BodyLayerOf(body->gameObject());
        if (layer == body->_syncedLayer) continue;
        _world.SetLayer(body->_bodyId, layer);
        body->_syncedLayer = layer;
    }
    for (StaticOwner* owner : _staticList) {
        const int layer = BodyLayerOf(*owner->object);
        if (layer == owner->layer) continue;
        owner->layer = layer;
        _world.SetLayer(owner->body, layer);
    }
}

void PhysicsSystem::PullPosesFromScene() {
    SyncLayers();
    // Only watched transforms set since the last step (or new to the system) are looked at;
    // of those, only ones whose world version moved on since their last match are read.
    // Colliders whose size or offset may have changed are refreshed after the walk, since a
    // refresh that fails takes the collider out.
    _changedScratch.clear();
    _changedTransforms.TakeChanged(_changedScratch);
    _changedScratch.insert(_changedScratch.end(), _polled.begin(), _polled.end());
    _refreshScratch.clear();
    for (Transform* transform : _changedScratch) {
        const WatchedTransform* found = FindWatched(*transform);
        // A transform that no longer has a record is skipped.
        if (!found) continue;
        const WatchedTransform& watched = *found;
        if (watched.body) PullBody(*watched.body);
        bool staticPulled = false;
        const uint64_t version = transform->worldVersion();
        for (Collider* collider = watched.colliders; collider; collider = collider->_nextWatched) {
            if (!collider->_worldId) continue;
            // The colliders of one object share its static body, so it is matched once, at the
            // first static collider met.
            if (collider->_staticOwner && !staticPulled) {
                if (watched.staticOwner) PullStatic(*watched.staticOwner);
                staticPulled = true;
            }
            if (version == collider->_syncedVersion) continue;
            // A collider described in its own object's space changes only with the scale.
            const Rigidbody* owner = collider->_ownerBody;
            const bool ownSpace = !owner || &owner->gameObject() == &collider->gameObject();
            // A moved or turned object of unchanged scale ends here: its body has been given the
            // new pose above, and the collider's own description still holds.
            if (ownSpace && transform->lossyScale() == collider->_applied.scale) {
                collider->_syncedVersion = version;
                continue;
            }
            // Reached when the scale changed, or when the collider sits on a child of the
            // rigidbody's object, whose offset may have changed. Refresh compares descriptions and
            // leaves the world alone if they are equal.
            _refreshScratch.push_back(collider);
        }
    }
    for (Collider* collider : _refreshScratch) Refresh(*collider);
}

void PhysicsSystem::PullBody(Rigidbody& body) {
    const Transform& transform = body.transform();
    const uint64_t version = transform.worldVersion();
    // An unchanged version means the pose was already matched, so it is not read again.
    if (!body._fresh && version == body._syncedVersion) return;
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    // The version can move on without a new pose, for instance after a scale change; then neither
    // world call below is made.
    const bool moved = position != body._syncedPosition || rotation != body._syncedRotation;
    // A fresh body or a moved dynamic one is placed at once, while a moved kinematic one travels.
    // A kinematic platform set from x = 0 to x = 1 therefore sweeps through the space between.
    if (body._fresh || (moved && !body._isKinematic)) {
        _world.SetPose(body._bodyId, position, rotation);
    } else if (moved) {
        _world.MoveTo(body._bodyId, position, rotation);
    }
    body._fresh = false;
    body._syncedPosition = position;
    body._syncedRotation = rotation;
    body._syncedVersion = version;
}

void PhysicsSystem::PullStatic(StaticOwner& owner) {
    const Transform& transform = owner.object->transform();
    const uint64_t version = transform.worldVersion();
    // StaticOwnerFor records no version, so fresh forces the first look at the transform.
    if (!owner.fresh && version == owner.syncedVersion) return;
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    // A new owner was built at the pose it had then (owner.position, owner.rotation): it is
    // placed again only if its object moved since.
    if (position != owner.position || rotation != owner.rotation) _world.SetPose(owner.body, position, rotation);
    owner.fresh = false;
    owner.position = position;
    owner.rotation = rotation;
    owner.syncedVersion = version;
}

void PhysicsSystem::PushPosesToScene() {
    for (Rigidbody* body : _rigidbodies) {
        // The scene drives kinematic bodies, so their transforms are not written back.
        if (body->_isKinematic) continue;
        glm::vec3 position;
        glm::quat rotation;
        if (!_world.PoseIfMoved(body->_bodyId, position, rotation)) continue;
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(position, rotation);
        // What the transform reads back, so that only a change by game code counts as a
        // teleport at the next step.
        body->_syncedPosition = transform.position();
        // With pose and version recorded after the write, PullBody finds nothing new at the next
        // step and does not teleport the body to where it already is.
        body->_syncedRotation = transform.rotation();
        body->_syncedVersion = transform.worldVersion();
        _changedTransforms.Settle(transform);
        // Every collider was described at this step's pull; moving with the body changes
        // neither its scale nor its offset from the body.
        for (Collider* collider : body->_attached) {
            // Without this, the version moved on by the body's own motion would send child
            // colliders through Refresh at the next step.
            collider->_syncedVersion = collider->transform().worldVersion();
            _changedTransforms.Settle(collider->transform());
        }
    }
}

void PhysicsSystem::DeliverContacts() {
    // Parties retired before this delivery have their last contacts in this batch.
    std::vector<int32_t> retiring;
    // Swapped out so that parties retired by the callbacks below go into the emptied list and wait
    // for the next delivery.
    retiring.swap(_retiredParties);
    _world.TakeEvents(_events);

    // Looks the object up by id at each use instead of keeping a pointer, because a callback can
    // destroy objects while the batch is being delivered.
    auto objectOf = [&](PhysicsUserHandle handle) -> GameObject* {
        auto found = _parties.find(InstanceIdOf(handle));
        return found == _parties.end() ? nullptr : found->second.object.get();
    };
    auto notify = [](GameObject& object, const ContactEvent& event, const Contact& contact) {
        // The phase chooses Enter, Stay or Exit, and isTrigger chooses between the trigger and the
        // collision callback.
        object.scene().ForEachLiveComponent(object, [&](Component& component) {
            switch (event.phase) {
                case ContactPhase::Enter:
                    event.isTrigger ? component.OnTriggerEnter(contact) : component.OnCollisionEnter(contact);
                    break;
                case ContactPhase::Stay:
                    event.isTrigger ? component.OnTriggerStay(contact) : component.OnCollisionStay(contact);
                    break;
                case ContactPhase::Exit:
                    event.isTrigger ? component.OnTriggerExit(contact) : component.OnCollisionExit(contact);
                    break;
            }
        });
    };
    for (const ContactEvent& event : _events) {
        GameObject* a = objectOf(event.colliderUserA);
        GameObject* b = objectOf(event.colliderUserB);
        const int32_t idA = InstanceIdOf(event.colliderUserA);
        const int32_t idB = InstanceIdOf(event.colliderUserB);
        // The contact is told from a's side. b may be null here, and idB still tells the component
        // which object it was.
        if (a) notify(*a, event, Contact{b, idB, event.point, event.normal, event.relativeVelocity});
        // A callback above may have destroyed b's object at once.
        b = objectOf(event.colliderUserB);
        // The same contact seen from b: normal and relative velocity change sign, so (0, 1, 0) for
        // a is (0, -1, 0) for b. Object a is looked up again, as its own callbacks may have
        // destroyed it.
        if (b)
            notify(*b, event,
                   Contact{objectOf(event.colliderUserA), idA, event.point, -event.normal,
                           -event.relativeVelocity});
    }

    for (int32_t id : retiring) {
        // An id can be listed twice, or have gained colliders again since it was retired. Checking
        // both the entry and its count covers these cases.
        auto party = _parties.find(id);
        if (party != _parties.end() && party->second.colliders == 0) _parties.erase(party);
    }
}

// --- queries ----------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 TriggerQuery triggers) const {
    const auto found = _world.Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!found) return std::nullopt;
    const uint32_t id = found->collider.value;
    // Turns the world's collider id back into the component that AttachCollider stored under it.
    Collider* const* slot = _colliderByWorldId.Find(id);
    Collider* collider = slot ? *slot : nullptr;
    // If the nearest hit has no component behind it, for example a collider added directly through
    // world(), the query reports no hit.
    if (!collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = collider;
    hit.rigidbody = collider->attachedRigidbody();
    hit.transform = &collider->transform();
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    return hit;
}

}  // namespace platform
