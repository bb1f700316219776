/*
 * Holds the locator's process-wide state and its non-template paths: the scene component lookup
 * and the full reset. Each accessor wraps a function-local static, created on first call, so
 * registrations work even during static initialization elsewhere. The templates in the header
 * reach the same caches through these accessors and take the matching lock first.
 */
#include "shell/locator/singleton.h"

namespace TavloCore {
namespace {
// Objects dropped from the plain and interface caches stay alive: whoever obtained them
// may still hold them, and the locator never destroys what it handed out.
std::vector<std::shared_ptr<void>>& Retired() {
    static std::vector<std::shared_ptr<void>> retired;
    return retired;
}
}  // namespace

std::recursive_mutex& Singleton::SceneLock() {
    static std::recursive_mutex m;
    return m;
}
std::recursive_mutex& Singleton::PlainLock() {
    static std::recursive_mutex m;
    return m;
}
std::recursive_mutex& Singleton::ImplementationLock() {
    static std::recursive_mutex m;
    return m;
}
std::unordered_map<std::type_index, platform::Ref<platform::Component>>& Singleton::SceneCache() {
    static std::unordered_map<std::type_index, platform::Ref<platform::Component>> cache;
    return cache;
}
std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::PlainCache() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> cache;
    return cache;
}
std::unordered_map<std::type_index, Singleton::ImplementationEntry>& Singleton::ImplementationCache() {
    static std::unordered_map<std::type_index, ImplementationEntry> cache;
    return cache;
}
std::unordered_map<std::type_index, std::vector<Singleton::Factory>>& Singleton::Factories() {
    static std::unordered_map<std::type_index, std::vector<Factory>> factories;
    return factories;
}

platform::Component* Singleton::GetSceneObject(std::type_index type,
                                               const std::function<platform::Component*()>& search) {
    std::lock_guard lock(SceneLock());
    auto& cache = SceneCache();
    if (auto it = cache.find(type); it != cache.end()) return it->second.get();
    platform::Component* found = search();
    if (!found) return nullptr;
    // The scene lock stays held here; being recursive, it lets Initialize() look up other
    // components on the same thread. Those lookups may insert into the cache, so the entry is
    // stored afterwards by key.
    EnsureInitialize(found);
    cache[type] = platform::Ref<platform::Component>(found);
    return found;
}

// Registered factories survive, so the next GetImplementationsOf creates new instances.
void Singleton::RemoveAll() {
    {
        std::lock_guard lock(SceneLock());
        SceneCache().clear();
    }
    {
        std::lock_guard lock(PlainLock());
        for (auto& [type, instance] : PlainCache()) Retired().push_back(std::move(instance));
        PlainCache().clear();
    }
    {
        std::lock_guard lock(ImplementationLock());
        for (auto& [type, entry] : ImplementationCache()) {
            for (auto& owner : entry.owners) Retired().push_back(std::move(owner));
            // Callers hold a reference to this vector, not a copy, so it is retired together with
            // the instances it points to.
            Retired().push_back(std::move(entry.list));
        }
        ImplementationCache().clear();
    }
}

}  // namespace TavloCore
