/*
 * Drives the life of game objects and components, from creation through per-frame callbacks to
 * deferred destruction. An attached component waits in _pending until JoinPending gives it a join
 * order; from then on SyncPhaseLists and SyncDeferred keep it in just the phase lists whose
 * callbacks it needs. RefreshComponent compares the active and enabled flags with _enableCalled
 * and runs Awake, OnEnable or OnDisable to match. Destroy marks and queues, FlushDestroyed runs
 * the last callbacks, and CompactRemoved drops the raw pointers before freeing the objects.
 * Component callbacks go through Guard, so one that throws is counted and the frame goes on.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/hierarchy_revision.h"

namespace platform {
namespace {
Scene* g_currentScene = nullptr;

// Lists a parent before its children, so callbacks run over the result reach the root's components
// first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Teardown without callbacks: components may refer to each other in any order.
    _updateList.clear();
    _startList.clear();
    _fixedUpdateList.clear();
    _frameUpdateList.clear();
    _lateUpdateList.clear();
    _syncLater.clear();
    _pending.clear();
    // Child lists are raw pointers into other objects of _objects. Emptying them all first leaves
    // no transform pointing at a child that was freed before it.
    for (auto& object : _objects) object->transform()._children.clear();
    _objects.clear();
    if (g_currentScene == this) g_currentScene = nullptr;
}

Scene* Scene::Current() { return g_currentScene; }
void Scene::SetCurrent(Scene* scene) { g_currentScene = scene; }

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }

// Only the outermost scope ends the build. With one scope nested in another the depth goes 2, 1,
// 0, and the lifecycle of both batches runs at 0, when every object of either exists.
Scene::BuildScope::~BuildScope() {
    if (--_scene._buildDepth == 0) _scene.EndBuild();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent) ref.transform().SetParent(parent, false);
    // The object is queued so that Awake and OnEnable of its components wait for EndBuild; outside
    // a scope they run as each component is attached.
    if (_buildDepth > 0) {
        ref._inBuild = true;
        _buildQueue.push_back(&ref);
    }
    _objects.push_back(std::move(object));
    return ref;
}

void Scene::EndBuild() {
    // The callbacks may destroy objects of the batch: a destroyed one is skipped, and one freed
    // meanwhile (CompactRemoved) is taken off the batch before its memory goes.
    std::vector<GameObject*> built;
    // Taking the queue away first lets a callback open a build of its own, which fills and ends a
    // fresh queue.
    built.swap(_buildQueue);
    // The flag is cleared on the whole batch before any callback runs. Otherwise an Awake that
    // switches on a later object of the batch would have no effect on its components, since
    // RefreshComponent ignores objects still in a build.
    for (GameObject* object : built) object->_inBuild = false;
    // CompactRemoved reaches this local vector through the pointer and nulls the entries of freed
    // objects. Nested builds push and pop in stack order.
    _buildsRunning.push_back(&built);
    for (GameObject* object : built) {
        if (!object || object->_removed) continue;
        // An index with a fresh size each round, not an iterator: an Awake may add components to
        // the same object and make the vector reallocate.
        for (size_t i = 0; i < object->_components.size(); ++i) RefreshComponent(*object->_components[i]);
    }
    _buildsRunning.pop_back();
}

void Scene::OnComponentAttached(GameObject& object, Component& component) {
    // Queued before Awake runs, so a component that this one adds from its Awake gets a later join
    // order.
    _pending.push_back(&component);
    if (!object._inBuild) RefreshComponent(component);
}

void Scene::RefreshActivation(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) RefreshComponent(*object._components[i]);
    if (object.transform().children().empty()) return;
    // The child list is copied because the callbacks may re-parent objects and so change the
    // original. The empty test above spares leaves the copy.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        // A child switched off itself stays inactive whatever its parent does: nothing under it
        // changes.
        if (child->gameObject().activeSelf()) RefreshActivation(child->gameObject());
    }
}

// Brings one component's callbacks in line with its flags. It may be called at any time and does
// nothing when they already agree, so callers need not know what changed. For a disabled component
// on an active object it runs Awake but not OnEnable.
void Scene::RefreshComponent(Component& c) {
    GameObject& object = *c._gameObject;
    if (object._inBuild || c._destroyPending) return;
    bool active = object.activeInHierarchy();
    if (active && !c._awakeCalled) {
        // Set before the call so that a nested refresh cannot run Awake twice. If Awake calls
        // SetEnabled(false), the nested refresh finds nothing to do, and the test below then sees
        // _enabled false and skips OnEnable.
        c._awakeCalled = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        active = object.activeInHierarchy();  // Awake may have changed it
    }
    const bool shouldEnable = !c._destroyPending && active && c._enabled && c._awakeCalled;
    if (shouldEnable && !c._enableCalled) {
        c._enableCalled = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldEnable && c._enableCalled) {
        c._enableCalled = false;
        // Routines stop before OnDisable, so none of them can resume after the component has
        // cleaned up.
        RoutineScheduler::Current()->StopAllOwnedBy(&c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // A component that has not joined yet is in no phase list; JoinPending syncs it when it does.
    if (c._joinOrder != 0) SyncPhaseLists(c);
}

void Scene::Destroy(GameObject& object) {
    // Marking covers the whole subtree, so destroying a child after its parent ends here and
    // queues nothing.
    if (object._destroyPending) return;
    MarkDestroy(object);
    _destroyQueue.push_back(&object);
}

// Sets only the objects' flags. Their components keep their own _destroyPending clear, so they
// still receive frame callbacks until the tree is taken down.
void Scene::MarkDestroy(GameObject& object) {
    NoteHierarchyChanged();
    object._destroyPending = true;
    for (Transform* child : object.transform().children()) MarkDestroy(child->gameObject());
}

void Scene::Destroy(Component& component) {
    // This test keeps a component from being queued twice; FlushDestroyed would read a freed
    // pointer at the second entry.
    if (component._destroyPending) return;
    _componentDestroyQueue.push_back(&component);
    component._destroyPending = true;
    // GetComponent stops finding the component from here on, though its OnDisable and OnDestroy
    // wait for FlushDestroyed.
    component._gameObject->ForgetComponentLookups();
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // The flag goes on the root because DestroyAllButPersistent looks at roots only; the whole
    // tree is kept with it.
    Transform* root = object.transform().root();
    root->gameObject()._persistent = true;
}

// Runs OnDisable and OnDestroy and frees the tree before returning, so references to its objects
// and components are dead afterwards.
void Scene::DestroyImmediate(GameObject& object) {
    if (object._removed) return;
    MarkDestroy(object);
    DestroyTree(object);
    CompactRemoved();
}

// Runs the last callbacks of a whole tree in two passes: every OnDisable comes before the first
// OnDestroy, so an OnDestroy finds the rest of the tree already disabled. Memory stays allocated;
// the objects are only flagged for CompactRemoved.
void Scene::DestroyTree(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<Component>> components;
    NoteHierarchyChanged();
    for (GameObject* object : subtree) {
        object->_destroyPending = true;
        for (auto& c : object->_components) components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        Component* c = ref.get();
        if (c && c->_enableCalled) {
            c->_enableCalled = false;
            RoutineScheduler::Current()->StopAllOwnedBy(c);
            Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    for (auto& ref : components) {
        Component* c = ref.get();
        if (c && c->_awakeCalled) {
            // Stopped a second time because OnDisable may have started a routine: the component's
            // own _destroyPending need not be set here, so StartRoutine can still accept one.
            RoutineScheduler::Current()->StopAllOwnedBy(c);
            Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Detached only after the callbacks, which can therefore still look up through the parents.
    root.transform().DetachFromParent();
    for (GameObject* object : subtree) {
        object->_removed = true;
        object->EndLife();
        for (auto& c : object->_components) c->EndLife();
    }
    _removedObjects += subtree.size();
}

void Scene::CompactRemoved() {
    if (_removedObjects == 0) return;
    auto removed = [](const Component* c) { return c->_gameObject->_removed; };
    // The raw pointer lists are purged while the objects still exist, since the test reads each
    // component's object. Freeing from _objects has to come last.
    for (auto* list : {&_updateList, &_startList, &_fixedUpdateList, &_frameUpdateList, &_lateUpdateList, &_pending,
                       &_componentDestroyQueue, &_syncLater})
        std::erase_if(*list, removed);
    std::erase_if(_destroyQueue, [](const GameObject* o) { return o->_removed; });
    for (std::vector<GameObject*>* built : _buildsRunning) {
        // Entries are nulled, not erased, because EndBuild is iterating over this vector further
        // up the stack.
        for (GameObject*& object : *built) {
            if (object && object->_removed) object = nullptr;
        }
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_removed; });
    _removedObjects = 0;
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until both queues are empty.
    size_t nextObject = 0;
    size_t nextComponent = 0;
    while (nextObject < _destroyQueue.size() || nextComponent < _componentDestroyQueue.size()) {
        if (nextObject < _destroyQueue.size()) {
            GameObject* object = _destroyQueue[nextObject++];
            if (!object->_removed) DestroyTree(*object);  // else gone with an earlier tree
            continue;
        }
        Component* c = _componentDestroyQueue[nextComponent++];
        if (c->_gameObject->_removed) continue;  // went with its object
        if (c->_enableCalled) {
            c->_enableCalled = false;
            RoutineScheduler::Current()->StopAllOwnedBy(c);
            Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        if (c->_awakeCalled) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        // Catches a routine that OnDestroy started with this component as owner; nothing may
        // resume on it once it is freed.
        RoutineScheduler::Current()->StopAllOwnedBy(c);
        // These lists hold plain pointers, so the component leaves all of them before the erase
        // below frees it.
        for (auto* list : {&_updateList, &_startList, &_fixedUpdateList, &_frameUpdateList, &_lateUpdateList, &_pending,
                           &_syncLater})
            std::erase(*list, c);
        c->_gameObject->ForgetComponentLookups();
        auto& owned = c->_gameObject->_components;
        std::erase_if(owned, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        // Later entries may name the freed component only if it was queued twice, which
        // Destroy prevents.
    }
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    CompactRemoved();
}

void Scene::DestroyAllButPersistent() {
    std::vector<GameObject*> roots;
    for (auto& object : _objects) {
        if (!object->transform().parent() && !object->_persistent) roots.push_back(object.get());
    }
    // Every tree is marked before the first is taken down, so callbacks of one tree no longer find
    // objects of the others by name. The flush afterwards handles whatever those callbacks queued.
    for (GameObject* root : roots) MarkDestroy(*root);
    for (GameObject* root : roots) DestroyTree(*root);
    FlushDestroyed();
}

void Scene::JoinPending() {
    // Room for every joiner at once (a level's build joins hundreds of thousands together); the
    // phase lists take most of them too until their first walk.
    if (_pending.size() > 1024) {
        for (auto* list : {&_updateList, &_startList, &_fixedUpdateList, &_frameUpdateList, &_lateUpdateList})
            list->reserve(list->size() + _pending.size());
    }
    for (Component* c : _pending) {
        if (c->_destroyPending) continue;
        // Counted up before use, so the first joiner gets 1 and 0 keeps its meaning of not joined.
        // Disabled components get their place too and return to it when they are enabled.
        c->_joinOrder = ++_joinCounter;
        _updateList.push_back(c);
        SyncPhaseLists(*c);
    }
    _pending.clear();
}

std::vector<Component*>& Scene::PhaseList(unsigned char phase) {
    switch (phase) {
        case Component::kStartPhase: return _startList;
        case Component::kIdleFixedUpdate: return _fixedUpdateList;
        case Component::kIdleUpdate: return _frameUpdateList;
        default: return _lateUpdateList;
    }
}

// Puts the component into, or takes it out of, each phase list so that membership matches its
// state. Lists stay sorted by _joinOrder, which the binary search relies on, and _listedIn mirrors
// membership. During a walk the change is queued, because editing a list would shift the entries
// being visited.
void Scene::SyncPhaseLists(Component& c) {
    if (_walkDepth > 0) {
        _syncLater.push_back(&c);
        return;
    }
    const bool live = c._joinOrder != 0 && c._enableCalled && !c._destroyPending;
    for (unsigned char phase : {Component::kStartPhase, Component::kIdleFixedUpdate, Component::kIdleUpdate,
                                Component::kIdleLateUpdate}) {
        const bool wanted = live && (phase == Component::kStartPhase ? !c._startCalled
                                                                    : (c._idleCallbacks & phase) == 0);
        const bool listed = (c._listedIn & phase) != 0;
        if (wanted == listed) continue;
        std::vector<Component*>& list = PhaseList(phase);
        if (wanted && (list.empty() || list.back()->_joinOrder < c._joinOrder)) {
            list.push_back(&c);  // the usual case: a component that has just joined
            c._listedIn |= phase;
            continue;
        }
        // With join orders 3, 7, 9 listed and 5 enabled again, this finds the 7, and the insert
        // gives 3, 5, 7, 9.
        auto at = std::lower_bound(list.begin(), list.end(), c._joinOrder,
                                   [](const Component* e, uint64_t order) { return e->_joinOrder < order; });
        if (wanted) {
            list.insert(at, &c);
            c._listedIn |= phase;
        } else {
            if (at != list.end() && *at == &c) list.erase(at);
            c._listedIn &= static_cast<unsigned char>(~phase);
        }
    }
}

void Scene::SyncDeferred() {
    if (_walkDepth > 0 || _syncLater.empty()) return;
    // Syncing runs no callbacks, so nothing is added to the queue while it is worked off. The
    // whole queue is applied at once, in time linear in the lists' length: after a frame in
    // which many components started or went idle (a level with 100k objects), one pass over
    // the queue (each component visited once for all phases) and one pass per list, instead
    // of one insertion or removal each.
    constexpr unsigned char kPhases[kPhaseCount] = {Component::kStartPhase, Component::kIdleFixedUpdate,
                                                    Component::kIdleUpdate, Component::kIdleLateUpdate};
    size_t removed[kPhaseCount] = {};
    for (auto& added : _syncAdded) added.clear();
    for (Component* c : _syncLater) {
        const bool live = c->_joinOrder != 0 && c->_enableCalled && !c->_destroyPending;
        for (size_t p = 0; p < kPhaseCount; ++p) {
            const unsigned char phase = kPhases[p];
            const bool wanted = live && (phase == Component::kStartPhase ? !c->_startCalled
                                                                        : (c->_idleCallbacks & phase) == 0);
            const bool listed = (c->_listedIn & phase) != 0;
            // A component queued several times is handled once: the first visit updates _listedIn,
            // so later ones find nothing to change.
            if (wanted == listed) continue;
            if (wanted) {
                _syncAdded[p].push_back(c);
                c->_listedIn |= phase;
            } else {
                ++removed[p];
                c->_listedIn &= static_cast<unsigned char>(~phase);
            }
        }
    }
    for (size_t p = 0; p < kPhaseCount; ++p) {
        const unsigned char phase = kPhases[p];
        std::vector<Component*>& list = PhaseList(phase);
        // Each component counted as removed was in the list once: when all went, no search.
        if (removed[p] == list.size()) {
            list.clear();
        } else if (removed[p] > 0) {
            std::erase_if(list, [phase](const Component* c) { return (c->_listedIn & phase) == 0; });
        }
        std::vector<Component*>& added = _syncAdded[p];
        if (added.empty()) continue;
        const auto byJoinOrder = [](const Component* a, const Component* b) { return a->_joinOrder < b->_joinOrder; };
        std::sort(added.begin(), added.end(), byJoinOrder);
        const auto middle = static_cast<std::ptrdiff_t>(list.size());
        list.insert(list.end(), added.begin(), added.end());
        // For example, from 2, 4, 6 with 4 gone idle and 5, 3 enabled: the erase leaves 2, 6, the
        // sorted additions make it 2, 6, 3, 5, and merging at middle 2 gives 2, 3, 5, 6.
        std::inplace_merge(list.begin(), list.begin() + middle, list.end(), byJoinOrder);
    }
    _syncLater.clear();
}

template <class Call>
void Scene::WalkPhase(std::vector<Component*>& list, unsigned char phase, const char* what, Call call) {
    ++_walkDepth;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->_enableCalled || c->_destroyPending) continue;  // changed earlier in this walk
        if (phase == Component::kStartPhase) {
            if (c->_startCalled) continue;
            // Set before the call, so a Start that throws is not tried again.
            c->_startCalled = true;
            Guard(*c, what, [&] { call(*c); });
            _syncLater.push_back(c);
        } else if (c->_startCalled && (c->_idleCallbacks & phase) == 0) {
            Guard(*c, what, [&] { call(*c); });
            // The base form has just set its idle bit, so the component leaves this list after the
            // walk.
            if (c->_idleCallbacks & phase) _syncLater.push_back(c);
        }
    }
    --_walkDepth;
    SyncDeferred();
}

void Scene::RunFixedUpdate() {
    WalkPhase(_fixedUpdateList, Component::kIdleFixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunStartAndUpdate() {
    WalkPhase(_startList, Component::kStartPhase, "Start", [](Component& c) { c.Start(); });
    WalkPhase(_frameUpdateList, Component::kIdleUpdate, "Update", [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    WalkPhase(_lateUpdateList, Component::kIdleLateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool focused) {
    // _updateList holds every joined component, enabled or not, hence the _enableCalled test.
    // Components still pending are not told.
    for (size_t i = 0; i < _updateList.size(); ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled) Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

void Scene::BroadcastPause(bool paused) {
    for (size_t i = 0; i < _updateList.size(); ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled) Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void Scene::BroadcastQuit() {
    for (size_t i = 0; i < _updateList.size(); ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled) Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

void Scene::ForEachLiveComponent(GameObject& object, const std::function<void(Component&)>& call) {
    // No copy of the list (this runs for every contact): while a callback runs, components are
    // only appended (those added now wait for the next contact) or marked for destruction; they
    // are freed by FlushDestroyed or with their object, whose life token ends the walk.
    const std::shared_ptr<const bool> objectLife = object.LifeToken();
    const size_t count = object._components.size();
    // The life flag is tested first: once it reads false the object may be gone, and its list must
    // not be touched.
    for (size_t i = 0; *objectLife && i < count && i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_enableCalled && !c->_destroyPending) Guard(*c, "contact", [&] { call(*c); });
    }
}

GameObject* Scene::FindByName(const std::string& name) const {
    // Goes through the objects in creation order and includes inactive ones; the first match wins
    // when names repeat.
    for (const auto& object : _objects) {
        if (!object->_destroyPending && object->name() == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindByInstanceId(int32_t instanceId) const {
    for (const auto& object : _objects) {
        // Unlike the search by name, this still finds an object marked for destruction until its
        // tree has been taken down.
        if (!object->_removed && object->GetInstanceID() == instanceId) return object.get();
    }
    return nullptr;
}

template <class F>
void Scene::Guard(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportError(component, what, &e);
    } catch (...) {
        ReportError(component, what, nullptr);
    }
}

void Scene::ReportError(Component& component, const char* what, const std::exception* e) {
    ++_callbackErrors;
    const std::string message = e ? e->what() : "unknown error";
    // The first fatal error is the program's one line when it stops (fatalError()); logging it
    // here too would say it twice.
    if (dynamic_cast<const FatalError*>(e) && _fatalError.empty()) {
        _fatalError = message;
        return;
    }
    log::Error(std::string(what) + " of a component on '" + component.gameObject().name() + "' failed: " + message);
}

// --- GameObject --------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _transform(*this) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

const std::string GameObject::kUntagged = "Untagged";

void GameObject::SetTag(std::string tag) {
    static std::mutex guard;
    static std::unordered_set<std::string> tags;
    const std::lock_guard<std::mutex> lock(guard);
    // Elements of an unordered_set keep their address when it rehashes, and none is erased here,
    // so the pointer stays valid. Equal tags share one string.
    _tag = tag == kUntagged ? &kUntagged : &*tags.insert(std::move(tag)).first;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (active == _activeInHierarchy) return;  // nothing below changes either
    _activeInHierarchy = active;
    for (Transform* child : _transform.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    NoteHierarchyChanged();
    // Flags are settled over the whole subtree before the first callback, so an OnEnable or
    // OnDisable sees the final state of objects below. Under an inactive parent only _activeSelf
    // changes and no callback runs.
    RefreshActiveInHierarchy();
    _scene->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Both back pointers, the list entry and the cleared lookups must be in place before
    // OnComponentAttached, since it may run Awake, which can ask for its object or for this
    // component.
    ref._gameObject = this;
    ref._transform = &_transform;
    // Room for two at the first (the allocator's smallest block holds two pointers as well as one).
    if (_components.capacity() == 0) _components.reserve(2);
    _components.push_back(std::move(component));
    ForgetComponentLookups();
    _scene->OnComponentAttached(*this, ref);
}

bool GameObject::IsComponentDestroyPending(const Component& c) { return c._destroyPending; }

// --- Component ---------------------------------------------------------------------------

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // OnEnable or OnDisable runs inside this call if the object is active and not in a build. The
    // component must already be attached.
    _gameObject->scene().RefreshComponent(*this);
}

// Reads the flags, not _enableCalled, so it is already true during the Awake of an enabled
// component and routines can start there.
bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled() || _destroyPending) {
        log::Warning("a routine cannot start on the inactive object '" + _gameObject->name() + "'");
        // The same 0 that Start gives for a routine finished in its first run, so callers cannot
        // tell the two apart.
        return 0;
    }
    return RoutineScheduler::Current()->Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { RoutineScheduler::Current()->Stop(id); }

void Component::StopAllRoutines() { RoutineScheduler::Current()->StopAllOwnedBy(this); }

RoutineId Component::Invoke(std::function<void()> call, float seconds, bool realtime) {
    // The delay is a routine owned by this component: disabling it first drops the call, and on an
    // inactive component the call is never scheduled.
    return StartRoutine(DelayedCall(seconds, std::move(call), realtime));
}

}  // namespace platform
