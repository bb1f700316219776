#pragma once
// Ref<T>: a non-owning reference to a scene Object that knows when the object is gone.
// Use it wherever a component keeps another object across frames; `get()` is null
// once the target has been destroyed (the engine's "does it still exist" check).

#include <memory>

#include "platform/core/object.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    void Reset(T* target = nullptr) {
        _target = target;
        if (target) {
            _life = static_cast<const Object*>(target)->LifeToken();
        } else {
            _life.reset();
        }
    }
    T* get() const { return (_life && *_life) ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    // Shared with the target, which sets it false when it goes; the flag outlives the target
    // for as long as a Ref holds it, so asking needs no lock.
    std::shared_ptr<const bool> _life;
};

}  // namespace platform
