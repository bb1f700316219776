#pragma once
// Scene: every live GameObject of one runtime (the loaded scene plus the objects kept
// across scene loads), the per-frame update lists and deferred destruction.
//
// Order guarantees:
//   - objects are kept in creation order; scene search and update walk that order;
//   - components that join during a frame are ticked from the next frame on;
//   - the update lists are never changed while walked; destruction happens in
//     FlushDestroyed() at the end of the frame (OnDisable, then OnDestroy, parent first).
//     Destroyed objects are out of play (not found, not ticked, Refs read null) as soon as
//     their callbacks ran; their memory goes in one pass at the end of the flush.
// Each per-frame callback has its own list of the enabled components that have it; a
// component whose callback is the base form (see component.h) leaves that list after its
// first call. A component enabled during a walk is ticked from the next walk on.
// Build scopes (BuildScope) create a whole object tree first and run Awake/OnEnable
// afterwards, so components of one template can see each other in Awake.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    // Deferred to the end of the frame (FlushDestroyed). Destroying an object destroys
    // its children.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys at once, with callbacks. Not for use while the update lists are walked.
    void DestroyImmediate(GameObject& object);

    // Keeps a root object (and its children) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // First component of type T (or a subtype) on an object that is active in the
    // hierarchy and not being destroyed, in creation order; null when there is none.
    template <class T>
    T* FindFirst() const {
        for (const auto& object : _objects) {
            if (object->_destroyPending || !object->activeInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& object : _objects) {
            if (object->_destroyPending || (!includeInactive && !object->activeInHierarchy())) continue;
            for (T* t : object->GetComponents<T>()) result.push_back(t);
        }
        return result;
    }
    GameObject* FindByName(const std::string& name) const;
    // Also finds an object marked for destruction that the end of the frame has not removed.
    GameObject* FindByInstanceId(int32_t instanceId) const;
    size_t objectCount() const { return _objects.size(); }

    // Frame phases, called by the runtime in this order.
    void JoinPending();
    void RunFixedUpdate();
    void RunStartAndUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    // Destroys every object that is not kept across loads (scene change).
    void DestroyAllButPersistent();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Runs `call` on every live component of `object` (contact delivery).
    void ForEachLiveComponent(GameObject& object, const std::function<void(Component&)>& call);

    // Errors thrown by component callbacks are caught, logged and counted here; the first
    // FatalError is not logged but kept as fatalError(), which asks the program to stop
    // (the program prints it as its one closing line).
    size_t callbackErrorCount() const { return _callbackErrors; }
    const std::string& fatalError() const { return _fatalError; }

    static Scene* Current();
    static void SetCurrent(Scene* scene);

    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };

private:
    friend class GameObject;
    friend class Component;

    void OnComponentAttached(GameObject& object, Component& component);
    void RefreshActivation(GameObject& object);
    void RefreshComponent(Component& component);
    void MarkDestroy(GameObject& object);
    void DestroyTree(GameObject& object);
    // Frees the objects DestroyTree took out of play and drops them from every list.
    void CompactRemoved();
    // Puts `c` into exactly the phase lists it belongs in now (joined, enabled, not being
    // destroyed; not yet started for the start list; callback not the base form for the
    // others), keeping join order. While a list is walked the change waits for the walk's end.
    void SyncPhaseLists(Component& c);
    void SyncDeferred();
    std::vector<Component*>& PhaseList(unsigned char phase);
    // Calls `call` on each component of `list` (a Start or a per-frame phase) that still
    // qualifies when its turn comes.
    template <class Call>
    void WalkPhase(std::vector<Component*>& list, unsigned char phase, const char* what, Call call);
    void EndBuild();
    template <class F>
    void Guard(Component& component, const char* what, F&& call);
    void ReportError(Component& component, const char* what, const std::exception* e);

    std::vector<std::unique_ptr<GameObject>> _objects;
    // Every joined component in join order (Start order, application broadcasts).
    std::vector<Component*> _updateList;
    // Phase lists, in join order: enabled components that have not started yet, and enabled
    // components with a FixedUpdate, an Update or a LateUpdate of their own.
    std::vector<Component*> _startList;
    std::vector<Component*> _fixedUpdateList;
    std::vector<Component*> _frameUpdateList;
    std::vector<Component*> _lateUpdateList;
    std::vector<Component*> _syncLater;  // changed while a phase list was walked
    static constexpr size_t kPhaseCount = 4;
    std::array<std::vector<Component*>, kPhaseCount> _syncAdded;  // SyncDeferred's scratch: joiners of each list
    uint64_t _joinCounter = 0;
    std::vector<Component*> _pending;
    size_t _removedObjects = 0;  // out of play, not yet freed
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<GameObject*> _buildQueue;
    std::vector<std::vector<GameObject*>*> _buildsRunning;  // batches EndBuild is working through
    int _buildDepth = 0;
    int _walkDepth = 0;
    size_t _callbackErrors = 0;
    std::string _fatalError;
};

// Shorthands on the current scene.
inline void Destroy(GameObject& object) { Scene::Current()->Destroy(object); }
inline void Destroy(Component& component) { Scene::Current()->Destroy(component); }
template <class T>
T* FindFirstObjectOfType() {
    return Scene::Current()->FindFirst<T>();
}

}  // namespace platform
