#pragma once
// PoolObject: one pool of ready-made copies of a named template (platform::Templates) whose
// root carries a component of type T implementing IPoolable.
//
//   Spawn(n, parent)  makes n copies at the world origin under `parent`, each deactivated and
//                     appended to the inactive list
//   Take(parent)      hands out the first inactive copy (making `kGrowStep` more first when
//                     none is left): moves it to the end of the active list, activates it,
//                     calls Pool()
//   Give(poolable)    calls Drop(), removes it from the active list (when it is there) and
//                     appends it to the inactive list (the pool does not deactivate it)
// The inactive list is a queue: copies are reused in least-recently-returned order. Copies are
// never destroyed by the pool; one destroyed by someone else is skipped. The lists keep their
// storage, so taking and giving back allocates nothing once the pool has grown. Main thread only.

#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "util/pool/poolable.h"

namespace platform {
class Transform;
}

namespace TavloCore {

class PoolObject {
public:
    static constexpr int kGrowStep = 10;

    // A pool of `poolSize` copies of template `objectPrefab`, handing out its T component.
    template <class T>
    static PoolObject Of(std::string objectPrefab, int poolSize) {
        return PoolObject(std::move(objectPrefab), poolSize, typeid(T));
    }

    const std::string& ObjectPrefab() const { return _objectPrefab; }
    int PoolSize() const { return _poolSize; }
    std::type_index PooledType() const { return _type; }
    size_t ActiveCount() const { return _activeObjects.size(); }
    size_t InactiveCount() const { return _inactiveObjects.size(); }

    void Spawn(int count, platform::Transform* parent);
    // The component handed out, or null when no copy could be made (unknown template, or a
    // template without the pooled component).
    platform::Component* Take(platform::Transform* parent);
    void Give(IPoolable& poolable);

private:
    struct Entry {
        platform::Ref<platform::Component> component;
        IPoolable* poolable = nullptr;
        bool alive() const { return component.get() != nullptr; }
    };

    PoolObject(std::string objectPrefab, int poolSize, std::type_index type)
        : _objectPrefab(std::move(objectPrefab)), _poolSize(poolSize), _type(type) {}

    std::string _objectPrefab;
    int _poolSize = 0;
    std::type_index _type;
    std::vector<Entry> _activeObjects;
    std::vector<Entry> _inactiveObjects;  // front = next handed out
};

}  // namespace TavloCore
