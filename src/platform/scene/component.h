#pragma once
// Component: a piece of behaviour attached to a GameObject.
//
// Lifecycle (fixed, symmetric; driven by the Scene):
//   Awake       once, the first time the object is active in the hierarchy (even if the
//               component itself is disabled)
//   OnEnable    each time the component becomes active-and-enabled (after Awake)
//   Start       once, before the component's first Update (the frame after it joined)
//   FixedUpdate every fixed physics step while active-and-enabled
//   Update, LateUpdate  once a frame while active-and-enabled
//   OnDisable   each time it stops being active-and-enabled (also before OnDestroy);
//               routines owned by the component stop here
//   OnDestroy   once, when the object or component is destroyed (only if Awake ran)
// Trigger and collision callbacks arrive after the physics step that produced them.
// Objects created during a frame are ticked from the next frame on.
// The base forms of FixedUpdate, Update and LateUpdate do nothing and tell the scene so: it
// stops calling that callback on the component. An override must not call the base form.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/routines/routine.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/scene/contact.h"

namespace platform {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Added to an object (AddComponent); gameObject() and transform() may be asked only then.
    bool attached() const { return _gameObject != nullptr; }
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return *_transform; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component: they stop when it is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls `call` after `seconds` (scaled game time, or unscaled when `realtime`).
    RoutineId Invoke(std::function<void()> call, float seconds, bool realtime = false);

    // Lifecycle and contact callbacks; see the table above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { _idleCallbacks |= kIdleFixedUpdate; }
    virtual void Update() { _idleCallbacks |= kIdleUpdate; }
    virtual void LateUpdate() { _idleCallbacks |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    // Application notifications (focus, pause); forwarded to every active component.
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class GameObject;

    // Frame phases, as bits: for _idleCallbacks, the callbacks found to be the base forms;
    // for _listedIn, the scene's phase lists that hold the component.
    enum : unsigned char { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4, kStartPhase = 8 };

    // The per-frame callbacks that class T (the most-derived class) inherits in their base
    // forms. A new T starts with them marked idle and joins without those phases' lists: their
    // first calls would only have found the same.
    template <class T>
    static constexpr unsigned char BaseFormsOf() {
        using Plain = void (Component::*)();
        unsigned char idle = 0;
        if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Plain>) idle |= kIdleFixedUpdate;
        if constexpr (std::is_same_v<decltype(&T::Update), Plain>) idle |= kIdleUpdate;
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Plain>) idle |= kIdleLateUpdate;
        return idle;
    }
    // Class T's Start and per-frame callbacks are all the base forms: a new T counts as started
    // (its Start does nothing and gates no per-frame call) and joins none of the phase lists.
    template <class T>
    static constexpr bool StartsIdle() {
        return std::is_same_v<decltype(&T::Start), void (Component::*)()> &&
               BaseFormsOf<T>() == (kIdleFixedUpdate | kIdleUpdate | kIdleLateUpdate);
    }

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, set with _gameObject (looked up every frame)
    uint64_t _joinOrder = 0;  // 0 until the scene joined it; then its place in callback order
    unsigned char _idleCallbacks = 0;
    unsigned char _listedIn = 0;
    bool _enabled = true;
    bool _awakeCalled = false;
    bool _startCalled = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyPending = false;
};

}  // namespace platform

#include "platform/scene/game_object.h"

template <class T>
T* platform::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
