#pragma once
// InterfaceRef<I>: keeps an interface pointer across frames the way platform::Ref keeps an
// object: when the implementation is a scene Object (a component) the pointer reads null
// once that object has been destroyed. Implementations that are not scene objects are
// trusted to outlive the holder.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace Game {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) { Reset(target); }

    void Reset(I* target = nullptr) {
        _target = target;
        auto* object = dynamic_cast<platform::Object*>(target);
        _life.Reset(object);
        _isSceneObject = object != nullptr;
    }
    I* get() const {
        if (_isSceneObject && !_life) return nullptr;
        return _target;
    }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* _target = nullptr;
    platform::Ref<platform::Object> _life;
    bool _isSceneObject = false;
};

}  // namespace Game
