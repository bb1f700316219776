/*
 * Keeps copies of one template in two lists, inactive and active, and moves entries between them.
 * Take draws from the front of the inactive list and calls Spawn when it is empty; Give appends to
 * its back. Each entry pairs a reference that shows whether the component still exists with the
 * IPoolable pointer used for the callbacks, so that pointer may be used only while the entry is
 * alive.
 */
#include "util/pool/pool_object.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"

namespace TavloCore {

namespace {

// The component of `object` whose run-time type is exactly `type`.
platform::Component* ComponentOfType(platform::GameObject& object, std::type_index type) {
    for (platform::Component* component : object.GetComponents<platform::Component>()) {
        // Compares exact types, so a component of a class derived from the pooled type does not
        // match.
        if (std::type_index(typeid(*component)) == type) return component;
    }
    return nullptr;
}

}  // namespace

void PoolObject::Spawn(int count, platform::Transform* parent) {
    // Both lists can hold every copy, so moving copies between them never allocates.
    const size_t total = _activeObjects.size() + _inactiveObjects.size() + static_cast<size_t>(std::max(count, 0));
    _inactiveObjects.reserve(total);
    _activeObjects.reserve(total);
    for (int i = 0; i < count; ++i) {
        platform::GameObject* copy = platform::Templates::Instantiate(_objectPrefab, parent);
        if (!copy) return;
        copy->transform().SetPosition({0.0f, 0.0f, 0.0f});
        platform::Component* component = ComponentOfType(*copy, _type);
        // Casts across from the component to its other base. A missing component also gives null
        // here, so the one check below covers both cases.
        auto* poolable = dynamic_cast<IPoolable*>(component);
        copy->SetActive(false);
        if (!poolable) {
            copy->scene().Destroy(*copy);
            return;
        }
        _inactiveObjects.push_back({platform::Ref<platform::Component>(component), poolable});
    }
}

platform::Component* PoolObject::Take(platform::Transform* parent) {
    // Copies destroyed from outside are no longer the pool's.
    _inactiveObjects.erase(std::remove_if(_inactiveObjects.begin(), _inactiveObjects.end(),
                                          [](const Entry& e) { return !e.alive(); }),
                           _inactiveObjects.end());
    if (_inactiveObjects.empty()) Spawn(kGrowStep, parent);
    // Still empty after Spawn means that no copy could be made.
    if (_inactiveObjects.empty()) return nullptr;
    // Copied out because the erase and any list change made inside Pool() would invalidate a
    // reference into the vector.
    Entry entry = _inactiveObjects.front();
    _inactiveObjects.erase(_inactiveObjects.begin());
    _activeObjects.push_back(entry);
    platform::Component* component = entry.component.get();
    component->gameObject().SetActive(true);
    entry.poolable->Pool();
    return component;
}

void PoolObject::Give(IPoolable& poolable) {
    poolable.Drop();
    const auto active = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                                     [&](const Entry& e) { return e.poolable == &poolable; });
    Entry entry{};
    if (active != _activeObjects.end()) {
        entry = *active;
        _activeObjects.erase(active);
    } else {
        entry.poolable = &poolable;
        // An object that is not on the active list gets a new entry; if it is no component, the
        // cast gives null and it is not queued.
        entry.component.Reset(dynamic_cast<platform::Component*>(&poolable));
    }
    if (entry.alive()) _inactiveObjects.push_back(entry);
}

}  // namespace TavloCore
