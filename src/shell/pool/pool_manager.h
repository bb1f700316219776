#pragma once
// PoolManager: ready-made, inactive copies of templates that are spawned often (the coins that
// fly to the money counter), reused instead of created and destroyed (util/pool/pool_object.h).
//
// The pools are authored as poolObjectList (template, size). Initialize (once, on the first
// lookup through the locator) makes each pool's copies under the manager's object, in list
// order. GetObject<T>() hands out a copy from the first pool whose pooled type is exactly T
// (growing it by 10 when it runs dry); HideObject<T>(obj) gives it back. Both answer / do
// nothing for a type without a pool. Main thread only.

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"
#include "shell/locator/initializable.h"
#include "util/pool/pool_object.h"

namespace Game {

class PoolManager : public platform::Component, public TavloCore::IInitializable {
public:
    std::vector<TavloCore::PoolObject> poolObjectList;

    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    template <class T>
    T* GetObject() {
        TavloCore::PoolObject* pool = PoolOf(typeid(T));
        return pool ? static_cast<T*>(pool->Take(&transform())) : nullptr;
    }
    template <class T>
    void HideObject(T& object) {
        if (TavloCore::PoolObject* pool = PoolOf(typeid(T))) pool->Give(object);
    }

    // The first pool of `type`, or null.
    TavloCore::PoolObject* PoolOf(std::type_index type);

private:
    bool _isInitialized = false;
};

}  // namespace Game
