#pragma once
// RenderRegistry<T>: the active-and-enabled render components of one kind (cameras,
// renderers, lights, labels, emitters), in the order they were enabled, so the renderer
// finds them without searching the scene or allocating. Components add themselves in
// OnEnable and leave in OnDisable and in their destructor (scene teardown runs no
// callbacks). Entries of every scene are listed; users filter by scene. Main thread only.

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class RenderRegistry {
public:
    static void Add(T* component) {
        auto& list = Entries();
        if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
    }
    static void Remove(T* component) { std::erase(Entries(), component); }
    static const std::vector<T*>& All() { return Entries(); }

private:
    static std::vector<T*>& Entries() {
        static std::vector<T*> entries;
        return entries;
    }
};

}  // namespace platform
