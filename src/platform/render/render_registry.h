#pragma once
// RenderRegistry<T>: the active-and-enabled render components of one kind (cameras,
// renderers, lights, labels, emitters), in the order they were enabled, so the renderer
// finds them without searching the scene or allocating. Components add themselves in
// OnEnable and leave in OnDisable and in their destructor (scene teardown runs no
// callbacks). Entries of every scene are listed; users filter by scene. Main thread only.
//
// Adding and removing cost constant time (a level with 100k renderers is built and torn
// down in linear time): each listed component keeps its place in the list (RenderListed); a
// removed entry leaves a hole that All() closes, in one pass, before it answers, and that
// Add closes once holes are half the list (so the list holds at most about twice the listed
// components).

#include <cstddef>
#include <limits>
#include <vector>

namespace platform {

template <class T>
class RenderRegistry;

// A render component's place in its kind's registry (kinds derive from it publicly; only the
// registry reads and writes it).
class RenderListed {
private:
    template <class T>
    friend class RenderRegistry;
    static constexpr std::size_t kUnlisted = std::numeric_limits<std::size_t>::max();
    std::size_t _renderSlot = kUnlisted;
};

template <class T>
class RenderRegistry {
public:
    static void Add(T* component) {
        RenderListed& listed = *component;
        if (listed._renderSlot != RenderListed::kUnlisted) return;
        Registry& registry = Get();
        // A run that never asks for All() (headless) still closes the holes once they are
        // half the list: components enabled and disabled again and again over a long run
        // do not grow it.
        if (registry.holes > 0 && registry.holes * 2 >= registry.list.size()) Compact(registry);
        listed._renderSlot = registry.list.size();
        registry.list.push_back(component);
    }
    static void Remove(T* component) {
        RenderListed& listed = *component;
        if (listed._renderSlot == RenderListed::kUnlisted) return;
        Registry& registry = Get();
        registry.list[listed._renderSlot] = nullptr;
        listed._renderSlot = RenderListed::kUnlisted;
        ++registry.holes;
    }
    // Every listed component, in enabling order, without holes.
    static const std::vector<T*>& All() {
        Registry& registry = Get();
        if (registry.holes > 0) Compact(registry);
        return registry.list;
    }

    // Entries held now, holes included (a measure of the list's memory).
    static std::size_t SlotCount() { return Get().list.size(); }

private:
    struct Registry {
        std::vector<T*> list;  // enabling order; removed entries are null until compacted
        std::size_t holes = 0;
    };

    static void Compact(Registry& registry) {
        std::erase(registry.list, nullptr);
        for (std::size_t i = 0; i < registry.list.size(); ++i) {
            RenderListed& listed = *registry.list[i];
            listed._renderSlot = i;
        }
        registry.holes = 0;
    }

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};

}  // namespace platform
