#pragma once
// TransformRef: an authored reference to another object's transform that reads null once
// that object has been destroyed (a Transform is not an Object, so it is held through the
// GameObject that owns it). Assign a Transform* (or null); read it back with get().

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game {

class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(platform::Transform* transform) { Reset(transform); }

    void Reset(platform::Transform* transform = nullptr) {
        _owner.Reset(transform ? &transform->gameObject() : nullptr);
    }
    platform::Transform* get() const {
        platform::GameObject* owner = _owner.get();
        return owner ? &owner->transform() : nullptr;
    }
    platform::Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    platform::Ref<platform::GameObject> _owner;
};

}  // namespace Game
