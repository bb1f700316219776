#include "platform/scene/scene.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace platform {
namespace {
Scene* g_current = nullptr;

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Teardown without callbacks: components may refer to each other in any order.
    _updateList.clear();
    _pending.clear();
    for (auto& object : _objects) object->transform()._children.clear();
    _objects.clear();
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::SetCurrent(Scene* scene) { g_current = scene; }

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }

Scene::BuildScope::~BuildScope() {
    if (--_scene._buildDepth == 0) _scene.EndBuild();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent) ref.transform().SetParent(parent, false);
    if (_buildDepth > 0) {
        ref._inBuild = true;
        _buildQueue.push_back(&ref);
    }
    _objects.push_back(std::move(object));
    return ref;
}

void Scene::EndBuild() {
    std::vector<Ref<GameObject>> built;
    built.reserve(_buildQueue.size());
    for (GameObject* object : _buildQueue) {
        object->_inBuild = false;
        built.emplace_back(object);
    }
    _buildQueue.clear();
    for (auto& ref : built) {
        GameObject* object = ref.get();
        if (!object) continue;
        for (size_t i = 0; i < object->_components.size(); ++i) RefreshComponent(*object->_components[i]);
    }
}

void Scene::OnComponentAttached(GameObject& object, Component& component) {
    component._registered = true;
    _pending.push_back(&component);
    if (!object._inBuild) RefreshComponent(component);
}

void Scene::RefreshActivation(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) RefreshComponent(*object._components[i]);
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) RefreshActivation(child->gameObject());
}

void Scene::RefreshComponent(Component& c) {
    GameObject& object = *c._gameObject;
    if (object._inBuild || c._destroyPending) return;
    if (object.activeInHierarchy() && !c._awakeCalled) {
        c._awakeCalled = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    const bool shouldEnable = !c._destroyPending && object.activeInHierarchy() && c._enabled && c._awakeCalled;
    if (shouldEnable && !c._enableCalled) {
        c._enableCalled = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldEnable && c._enableCalled) {
        c._enableCalled = false;
        RoutineScheduler::Current()->StopAllOwnedBy(&c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    MarkDestroy(object);
    _destroyQueue.push_back(&object);
}

void Scene::MarkDestroy(GameObject& object) {
    object._destroyPending = true;
    for (Transform* child : object.transform().children()) MarkDestroy(child->gameObject());
}

void Scene::Destroy(Component& component) {
    if (component._destroyPending) return;
    _componentDestroyQueue.push_back(&component);
    component._destroyPending = true;
    component._gameObject->ForgetComponentLookups();
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object.transform().root();
    root->gameObject()._persistent = true;
}

void Scene::DestroyImmediate(GameObject& object) {
    MarkDestroy(object);
    DestroyTree(object);
}

void Scene::DestroyTree(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<Component>> components;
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
            RoutineScheduler::Current()->StopAllOwnedBy(c);
            Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    root.transform().DetachFromParent();
    std::unordered_set<const GameObject*> doomed(subtree.begin(), subtree.end());
    auto inDoomed = [&](const Component* c) { return doomed.count(c->_gameObject) != 0; };
    std::erase_if(_updateList, inDoomed);
    std::erase_if(_pending, inDoomed);
    std::erase_if(_destroyQueue, [&](const GameObject* o) { return doomed.count(o) != 0; });
    std::erase_if(_componentDestroyQueue, inDoomed);
    std::erase_if(_objects, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) != 0; });
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until both queues are empty.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        if (!_destroyQueue.empty()) {
            GameObject* object = _destroyQueue.front();
            DestroyTree(*object);  // removes itself (and descendants) from the queue
            continue;
        }
        Component* c = _componentDestroyQueue.front();
        _componentDestroyQueue.erase(_componentDestroyQueue.begin());
        if (c->_enableCalled) {
            c->_enableCalled = false;
            RoutineScheduler::Current()->StopAllOwnedBy(c);
            Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        if (c->_awakeCalled) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        RoutineScheduler::Current()->StopAllOwnedBy(c);
        std::erase(_updateList, c);
        std::erase(_pending, c);
        c->_gameObject->ForgetComponentLookups();
        auto& owned = c->_gameObject->_components;
        std::erase_if(owned, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
}

void Scene::DestroyAllButPersistent() {
    std::vector<GameObject*> roots;
    for (auto& object : _objects) {
        if (!object->transform().parent() && !object->_persistent) roots.push_back(object.get());
    }
    for (GameObject* root : roots) MarkDestroy(*root);
    for (GameObject* root : roots) DestroyTree(*root);
    FlushDestroyed();
}

void Scene::JoinPending() {
    for (Component* c : _pending) {
        if (!c->_destroyPending) _updateList.push_back(c);
    }
    _pending.clear();
}

void Scene::RunFixedUpdate() {
    ++_walkDepth;
    const size_t count = _updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled && c->_startCalled && !c->_destroyPending) Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
    }
    --_walkDepth;
}

void Scene::RunStartAndUpdate() {
    ++_walkDepth;
    const size_t count = _updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled && !c->_startCalled && !c->_destroyPending) {
            c->_startCalled = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled && c->_startCalled && !c->_destroyPending) Guard(*c, "Update", [&] { c->Update(); });
    }
    --_walkDepth;
}

void Scene::RunLateUpdate() {
    ++_walkDepth;
    const size_t count = _updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c->_enableCalled && c->_startCalled && !c->_destroyPending) Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    --_walkDepth;
}

void Scene::BroadcastFocus(bool focused) {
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
    std::vector<Ref<Component>> snapshot;
    for (auto& c : object._components) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (c && c->_enableCalled && !c->_destroyPending) Guard(*c, "contact", [&] { call(*c); });
    }
}

GameObject* Scene::FindByName(const std::string& name) const {
    for (const auto& object : _objects) {
        if (!object->_destroyPending && object->name() == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindByInstanceId(int32_t instanceId) const {
    for (const auto& object : _objects) {
        if (object->GetInstanceID() == instanceId) return object.get();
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
    if (dynamic_cast<const FatalError*>(e) && _fatalError.empty()) _fatalError = message;
    log::Error(std::string(what) + " of a component on '" + component.gameObject().name() + "' failed: " + message);
}

// --- GameObject --------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _transform(*this) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->parent()) {
        if (!t->gameObject()._activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    _components.push_back(std::move(component));
    ForgetComponentLookups();
    _scene->OnComponentAttached(*this, ref);
}

bool GameObject::IsComponentDestroyPending(const Component& c) { return c._destroyPending; }

// --- Component ---------------------------------------------------------------------------

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _gameObject->scene().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled() || _destroyPending) {
        log::Warning("a routine cannot start on the inactive object '" + _gameObject->name() + "'");
        return 0;
    }
    return RoutineScheduler::Current()->Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { RoutineScheduler::Current()->Stop(id); }

void Component::StopAllRoutines() { RoutineScheduler::Current()->StopAllOwnedBy(this); }

RoutineId Component::Invoke(std::function<void()> call, float seconds, bool realtime) {
    return StartRoutine(DelayedCall(seconds, std::move(call), realtime));
}

}  // namespace platform
