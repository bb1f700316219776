#pragma once
// Singleton: the static service locator.
//   Get<T>()                 the one scene component of type T (searched in the scene,
//                            null when absent, nothing cached then), or for a plain
//                            class the one instance created on demand
//   GetImplementationsOf<I>  every implementation registered for interface I, created
//                            once, in registration order
//   Remove<T>() / RemoveAll() drop cache entries (nothing is destroyed)
// Whatever is handed out for the first time is initialized first (IInitializable), and
// only cached after Initialize() returned. Each cache has its own re-entrant lock, so an
// Initialize() may look up other services; it must not look up its own type.
// A cached scene component that the engine has destroyed reads as null until removed.

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "shell/locator/initializable.h"
#include "shell/locator/type_name.h"

namespace TavloCore {

namespace TypeExtensions {
template <class T>
constexpr bool IsEngineObject() {
    return std::is_base_of_v<platform::Object, T>;
}
template <class T>
constexpr bool IsSceneComponent() {
    return std::is_base_of_v<platform::Component, T>;
}
template <class T>
constexpr bool IsPlainObject() {
    return std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;
}
}  // namespace TypeExtensions

class Singleton {
public:
    template <class T>
    static T* Get() {
        if constexpr (TypeExtensions::IsSceneComponent<T>()) {
            return static_cast<T*>(GetSceneObject(typeid(T), [] {
                return static_cast<platform::Component*>(FindInScene<T>());
            }));
        } else if constexpr (TypeExtensions::IsEngineObject<T>()) {
            return nullptr;  // engine objects other than components are not scene services
        } else if constexpr (TypeExtensions::IsPlainObject<T>()) {
            return GetPlainObject<T>();
        } else {
            throw platform::NotSupportedError(FullTypeName(typeid(T)) + " cannot be created in Singleton module.");
        }
    }

    // Cached scene component of `type`, or `search()`ed, initialized and cached.
    static platform::Component* GetSceneObject(std::type_index type,
                                               const std::function<platform::Component*()>& search);

    template <class T>
    static T* GetPlainObject() {
        std::lock_guard lock(PlainLock());
        auto& cache = PlainCache();
        if (auto it = cache.find(typeid(T)); it != cache.end()) return static_cast<T*>(it->second.get());
        auto instance = std::make_shared<T>();
        EnsureInitialize(instance.get());
        T* raw = instance.get();
        cache[typeid(T)] = std::static_pointer_cast<void>(instance);
        return raw;
    }

    // Registers `Impl` as an implementation of `Interface`; the order of registration is
    // the order GetImplementationsOf returns them in.
    template <class Interface, class Impl>
    static void RegisterImplementation() {
        static_assert(std::is_base_of_v<Interface, Impl> && !std::is_abstract_v<Impl>);
        std::lock_guard lock(ImplementationLock());
        auto& factories = Factories()[typeid(Interface)];
        for (const auto& f : factories) {
            if (f.implType == std::type_index(typeid(Impl))) return;
        }
        factories.push_back({typeid(Impl), [] {
                                 std::shared_ptr<Interface> instance = std::make_shared<Impl>();
                                 return std::static_pointer_cast<void>(instance);
                             }});
    }

    template <class Interface>
    static const std::vector<Interface*>& GetImplementationsOf() {
        std::lock_guard lock(ImplementationLock());
        auto& cache = ImplementationCache();
        if (auto it = cache.find(typeid(Interface)); it != cache.end()) {
            return *static_cast<std::vector<Interface*>*>(it->second.list.get());
        }
        ImplementationEntry entry;
        auto list = std::make_shared<std::vector<Interface*>>();
        auto found = Factories().find(typeid(Interface));
        if (found != Factories().end()) {
            for (const auto& factory : found->second) {
                std::shared_ptr<void> owner = factory.create();
                auto* instance = static_cast<Interface*>(owner.get());
                EnsureInitialize(instance);
                entry.owners.push_back(std::move(owner));
                list->push_back(instance);
            }
        }
        entry.list = std::static_pointer_cast<void>(list);
        auto& stored = cache[typeid(Interface)] = std::move(entry);
        return *static_cast<std::vector<Interface*>*>(stored.list.get());
    }

    template <class T>
    static void Remove() {
        std::lock_guard lock(SceneLock());
        SceneCache().erase(typeid(T));
    }

    static void RemoveAll();

private:
    template <class T>
    static T* FindInScene() {
        platform::Scene* scene = platform::Scene::Current();
        return scene ? scene->FindFirst<T>() : nullptr;
    }

    struct Factory {
        std::type_index implType;
        std::function<std::shared_ptr<void>()> create;
    };
    struct ImplementationEntry {
        std::vector<std::shared_ptr<void>> owners;
        std::shared_ptr<void> list;
    };

    static std::recursive_mutex& SceneLock();
    static std::recursive_mutex& PlainLock();
    static std::recursive_mutex& ImplementationLock();
    static std::unordered_map<std::type_index, platform::Ref<platform::Component>>& SceneCache();
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& PlainCache();
    static std::unordered_map<std::type_index, ImplementationEntry>& ImplementationCache();
    static std::unordered_map<std::type_index, std::vector<Factory>>& Factories();
};

}  // namespace TavloCore
