#pragma once
// RenderRegistry<T>: the active-and-enabled render components of one kind (cameras,
// renderers, lights, labels, emitters), in the order they were enabled, so the renderer
// finds them without searching the scene or allocating. Components add themselves in
// OnEnable and leave in OnDisable and in their destructor (scene teardown runs no
// callbacks). Entries of every scene are listed; users filter by scene. Main thread only.
//
// Adding and removing cost constant time (a level with 100k renderers is built and torn
// down in linear time): a removed entry leaves a hole that All() closes, in one pass, before
// it answers.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

template <class T>
class RenderRegistry {
public:
    static void Add(T* component) {
        Registry& registry = Get();
        if (!registry.index.try_emplace(component, registry.list.size()).second) return;
        registry.list.push_back(component);
    }
    static void Remove(T* component) {
        Registry& registry = Get();
        const auto found = registry.index.find(component);
        if (found == registry.index.end()) return;
        registry.list[found->second] = nullptr;
        registry.index.erase(found);
        ++registry.holes;
    }
    // Every listed component, in enabling order, without holes.
    static const std::vector<T*>& All() {
        Registry& registry = Get();
        if (registry.holes > 0) Compact(registry);
        return registry.list;
    }

private:
    struct Registry {
        std::vector<T*> list;  // enabling order; removed entries are null until compacted
        std::unordered_map<T*, std::size_t> index;
        std::size_t holes = 0;
    };

    static void Compact(Registry& registry) {
        std::erase(registry.list, nullptr);
        for (std::size_t i = 0; i < registry.list.size(); ++i) registry.index[registry.list[i]] = i;
        registry.holes = 0;
    }

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};

}  // namespace platform
