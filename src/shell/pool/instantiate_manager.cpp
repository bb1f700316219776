/*
 * Creates copies of listed templates and decides who ends their lives. CloneObject finds the
 * InstantiateManager through the locator, asks it for a copy by name and remembers the latest one.
 * A timed copy is handed to DestroyLater at creation, an event-dependent copy is tracked by
 * instance id until a DestroyClone call, and a free copy is left to its holder. A missing manager
 * or template yields null.
 */
#include "shell/pool/instantiate_manager.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "shell/locator/singleton.h"

namespace Game {

const std::string* InstantiateManager::FindTemplate(const std::string& name) {
    if (!_prefabDictFilled) {
        // Set before the loop, so the list is read once: names added to prefabList after the first
        // lookup are not found.
        _prefabDictFilled = true;
        for (const std::string& prefab : prefabList) {
            // For a repeated name emplace keeps the first entry, so the duplicate costs only a log
            // message.
            if (!_prefabDict.emplace(prefab, prefab).second) {
                platform::log::Error("the template " + prefab + " is listed twice in " + gameObject().name());
            }
        }
    }
    auto found = _prefabDict.find(name);
    if (found == _prefabDict.end()) {
        platform::log::Error("Prefab dictionary doesn't contains key: " + name);
        return nullptr;
    }
    return &found->second;
}

platform::GameObject* InstantiateManager::GetClone(const std::string& name, bool destroyInTime, float timeToDestroy,
                                                   platform::Transform* parent) {
    const std::string* prefab = FindTemplate(name);
    platform::GameObject* clone = prefab ? platform::Templates::Instantiate(*prefab, parent) : nullptr;
    if (!clone) return nullptr;
    if (destroyInTime) {
        DestroyLater(platform::Ref<platform::GameObject>(clone), timeToDestroy);
    } else {
        // Only these copies are tracked; DestroyClone and DestroyAllClones do not reach timed or
        // free ones.
        _clonedObjectDict.emplace(clone->GetInstanceID(), platform::Ref<platform::GameObject>(clone));
    }
    return clone;
}

platform::GameObject* InstantiateManager::GetClone(const std::string& name, platform::Transform* parent) {
    const std::string* prefab = FindTemplate(name);
    return prefab ? platform::Templates::Instantiate(*prefab, parent) : nullptr;
}

void InstantiateManager::DestroyClone(platform::GameObject& clone, float destroyTime) {
    auto found = _clonedObjectDict.find(clone.GetInstanceID());
    if (found == _clonedObjectDict.end()) return;
    platform::Ref<platform::GameObject> tracked = found->second;
    // The entry goes before the delay starts, so a second call finds nothing and schedules no
    // second destruction. The reference is copied first because erasing invalidates the iterator.
    _clonedObjectDict.erase(found);
    DestroyLater(tracked, destroyTime);
}

void InstantiateManager::DestroyClone(int32_t instanceID) {
    auto found = _clonedObjectDict.find(instanceID);
    if (found == _clonedObjectDict.end()) return;
    // The reference reads null when the copy is already destroyed; its entry is still erased.
    if (platform::GameObject* clone = found->second.get()) clone->scene().Destroy(*clone);
    _clonedObjectDict.erase(found);
}

void InstantiateManager::DestroyAllClones() {
    for (auto& [id, clone] : _clonedObjectDict) {
        if (platform::GameObject* object = clone.get()) object->scene().Destroy(*object);
    }
    _clonedObjectDict.clear();
}

void InstantiateManager::DestroyLater(platform::Ref<platform::GameObject> clone, float seconds) {
    // Captures the reference by value and checks it when run, since the copy may be gone by then.
    auto destroy = [clone] {
        if (platform::GameObject* object = clone.get()) object->scene().Destroy(*object);
    };
    // With 0 seconds, or while this component is inactive, destruction happens in this call; 2.5
    // seconds on an active one goes through Invoke.
    if (seconds <= 0.0f || !isActiveAndEnabled()) {
        destroy();
    } else {
        Invoke(destroy, seconds);
    }
}

platform::GameObject* CloneObject::Keep(platform::GameObject* clone) {
    _clone.Reset(clone);
    // Id 0 stands for no copy, and both DestroyClone methods test for it.
    _cloneInstanceID = clone ? clone->GetInstanceID() : 0;
    return clone;
}

platform::GameObject* CloneObject::GetTimeDependentClone(const glm::vec3& position, float secondsToDestroy,
                                                         platform::Transform* parent) {
    InstantiateManager* manager = TavloCore::Singleton::Get<InstantiateManager>();
    platform::GameObject* clone = manager ? manager->GetClone(_cloneName, true, secondsToDestroy, parent) : nullptr;
    if (clone) clone->transform().SetPosition(position);
    return Keep(clone);
}

platform::GameObject* CloneObject::GetEventDependentClone(platform::Transform* parent) {
    InstantiateManager* manager = TavloCore::Singleton::Get<InstantiateManager>();
    return Keep(manager ? manager->GetClone(_cloneName, false, 0.0f, parent) : nullptr);
}

platform::GameObject* CloneObject::GetFreeClone(platform::Transform* parent) {
    InstantiateManager* manager = TavloCore::Singleton::Get<InstantiateManager>();
    return Keep(manager ? manager->GetClone(_cloneName, parent) : nullptr);
}

void CloneObject::DestroyClone() {
    // The id stays set afterwards; repeating the call is harmless because the manager has already
    // erased that entry.
    if (_cloneInstanceID != 0) DestroyClone(_cloneInstanceID);
}

void CloneObject::DestroyClone(int32_t instanceID) {
    if (_cloneInstanceID == 0) return;  // no copy was made
    if (InstantiateManager* manager = TavloCore::Singleton::Get<InstantiateManager>()) manager->DestroyClone(instanceID);
}

}  // namespace Game
