#pragma once
// GameObject: a named node of the scene with one Transform, an active flag, a layer, a tag
// and an ordered list of components it owns. Create objects through the Scene
// (Scene::CreateGameObject or a template); destroy them with Scene::Destroy (deferred to
// the end of the frame).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/transform.h"

namespace platform {

class Component;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active (kept up to date by SetActive and re-parenting).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activation propagates to children: enable/disable callbacks run in hierarchy order.
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    // How many times any object's layer changed in this process: a watcher of layers (the
    // physics) looks at its objects again only when the count moved.
    static uint64_t LayerChangeCount() { return s_layerChanges; }
    // How many times any object's components changed in this process (one added, or one
    // marked for destruction): a keeper of a component look-up asks again only when it moved.
    static uint64_t ComponentChangeCount() { return s_componentChanges; }
    const std::string& tag() const { return *_tag; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return *_tag == tag; }

    bool destroyPending() const { return _destroyPending; }
    bool persistent() const { return _persistent; }

    // Adds a component (owned by this object). On an active object outside a build scope
    // its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->_idleCallbacks |= T::template BaseFormsOf<T>();
        if constexpr (T::template StartsIdle<T>()) component->_startCalled = true;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // First component of type T (or a subtype) on this object, or null. The answer for each
    // type is remembered until a component is added to the object or marked for destruction.
    template <class T>
    T* GetComponent() const {
        using Plain = std::remove_cv_t<T>;
        const std::type_info* type = &typeid(Plain);
        for (const ComponentLookup& lookup : _componentLookups) {
            if (lookup.type == type) return static_cast<Plain*>(lookup.found);
        }
        Plain* found = nullptr;
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<Plain>(c.get()); t && !IsComponentDestroyPending(*c)) {
                found = t;
                break;
            }
        }
        // Scene searches ask every object for a few types: room for those at once.
        if (_componentLookups.capacity() == 0) _componentLookups.reserve(kLookupsAtFirst);
        _componentLookups.push_back(ComponentLookup{type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }
    // Depth-first over this object and its descendants (this object first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.children()) {
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    // Calls `visit(Component&)` for every component GetComponentsInChildren<Component> would
    // list, in the same order: one walk for a caller that looks for several types at once.
    template <class Visit>
    void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        VisitBelow(visit, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent()) {
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get()); t && !IsComponentDestroyPending(*c)) out.push_back(t);
        }
    }
    // Below an object active in the hierarchy, a child is active when it is active itself.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectBelow(out, includeInactive);
    }
    template <class T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive) const {
        AppendComponents(out);
        for (Transform* child : _transform.children()) {
            const GameObject& object = child->gameObject();
            if (includeInactive || object._activeSelf) object.CollectBelow(out, includeInactive);
        }
    }
    template <class Visit>
    void VisitBelow(Visit& visit, bool includeInactive) const {
        for (const auto& c : _components) {
            if (!IsComponentDestroyPending(*c)) visit(*c);
        }
        for (Transform* child : _transform.children()) {
            const GameObject& object = child->gameObject();
            if (includeInactive || object._activeSelf) object.VisitBelow(visit, includeInactive);
        }
    }
    void Attach(std::unique_ptr<Component> component);
    // Works out activeInHierarchy again after this object's own flag or parent changed, and for
    // the objects below it while theirs changes with it.
    void RefreshActiveInHierarchy();
    void ForgetComponentLookups() {
        _componentLookups.clear();
        ++s_componentChanges;
    }
    static bool IsComponentDestroyPending(const Component& c);

    Scene* _scene;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // GetComponent answers: the type asked for and what was found, as a pointer to that type.
    struct ComponentLookup {
        const std::type_info* type;
        void* found;
    };
    static constexpr std::size_t kLookupsAtFirst = 4;
    mutable std::vector<ComponentLookup> _componentLookups;
    static inline uint64_t s_layerChanges = 0;
    static inline uint64_t s_componentChanges = 0;
    int _layer = 0;
    // One shared copy of each tag in use (the process keeps every tag it was given).
    static const std::string kUntagged;
    const std::string* _tag = &kUntagged;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _removed = false;  // destroyed, callbacks done; freed at the scene's next compaction
    bool _persistent = false;
    bool _inBuild = false;  // created inside a build scope whose lifecycle has not run yet
};

}  // namespace platform
