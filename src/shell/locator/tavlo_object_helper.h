#pragma once
// TavloObjectHelper: the registry of game components by registration type and scene-object
// instance id. Components register under their own type when enabled and leave when
// disabled; contact handlers look up what they touched by the other object's id.
// Main thread only. T is the registration type given by the caller.

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/events/event.h"
#include "shell/locator/tavlo_object.h"

namespace TavloCore {

class TavloObjectHelper {
public:
    using IdMap = std::map<int32_t, ITavloObject*>;

    // Raised after an object is registered / before it is unregistered.
    static platform::Event<std::type_index, int32_t>& OnAddObject();
    static platform::Event<std::type_index, int32_t>& OnRemoveObject();

    template <class T>
    static void AddObj(T* obj) {
        IdMap& inner = Registry()[typeid(T)];
        const int32_t id = obj->InstanceID();
        if (inner.count(id) != 0) return;
        inner.emplace(id, static_cast<ITavloObject*>(obj));
        OnAddObject().Raise(typeid(T), id);
    }

    template <class T>
    static void RemoveObj(T* obj) {
        auto outer = Registry().find(typeid(T));
        if (outer == Registry().end()) return;
        const int32_t id = obj->InstanceID();
        if (outer->second.count(id) == 0) return;
        OnRemoveObject().Raise(typeid(T), id);
        // Look the map up again: a handler may have changed the registry.
        if (auto again = Registry().find(typeid(T)); again != Registry().end()) again->second.erase(id);
    }

    template <class T>
    static bool TryToGetObj(int32_t targetId, T*& target) {
        target = nullptr;
        const IdMap* objects = ObjectsOf<T>();
        if (!objects) return false;
        auto inner = objects->find(targetId);
        if (inner == objects->end()) return false;
        target = dynamic_cast<T*>(inner->second);
        return target != nullptr;
    }

    template <class T>
    static bool TryToGetObjCount(int& targetCount) {
        targetCount = 0;
        auto outer = Registry().find(typeid(T));
        if (outer == Registry().end()) return false;
        targetCount = static_cast<int>(outer->second.size());
        return true;
    }

    // A copy of the objects registered under T, in instance id order.
    template <class T>
    static bool TryToGetObjList(std::vector<T*>& targetList) {
        targetList.clear();
        auto outer = Registry().find(typeid(T));
        if (outer == Registry().end()) return false;
        for (const auto& [id, obj] : outer->second) {
            if (auto* t = dynamic_cast<T*>(obj)) targetList.push_back(t);
        }
        return true;
    }

    static void ClearAll() {
        Registry().clear();
        ++ClearCount();
    }

private:
    // The registry's map of the objects registered under T, or null before the first. Found
    // once and remembered until the registry is cleared: the registry only ever adds maps, and
    // its maps stay where they are as it grows (contact handlers look up what they touched
    // without hashing the type's name each time).
    template <class T>
    static const IdMap* ObjectsOf() {
        static const IdMap* remembered = nullptr;
        static uint64_t rememberedAt = 0;
        if (remembered && rememberedAt == ClearCount()) return remembered;
        auto outer = Registry().find(typeid(T));
        if (outer == Registry().end()) return nullptr;
        remembered = &outer->second;
        rememberedAt = ClearCount();
        return remembered;
    }
    static uint64_t& ClearCount();
    static std::unordered_map<std::type_index, IdMap>& Registry();
};

}  // namespace TavloCore
