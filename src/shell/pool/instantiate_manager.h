#pragma once
// InstantiateManager: copies of authored templates by name, with optional timed destruction.
// The authored list names platform::Templates; the name table is filled on first use (a name
// listed twice is an authoring error: reported once, the first entry kept).
//
//   GetClone(name, destroyInTime, timeToDestroy, parent)  a tracked copy under `parent`
//       (destroyed after timeToDestroy seconds of game time when destroyInTime, and then
//       untracked at once); an unknown name logs "Prefab dictionary doesn't contains key: "
//       followed by the name and answers null
//   GetClone(name, parent)                                 the same, untracked
//   DestroyClone(clone, destroyTime) / DestroyClone(id)    for tracked copies only
//   DestroyAllClones()                                     every tracked copy still there
// No gameplay code of the game uses it; CloneObject is its client-side handle.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class InstantiateManager : public platform::Component {
public:
    std::vector<std::string> prefabList;  // template names

    platform::GameObject* GetClone(const std::string& name, bool destroyInTime, float timeToDestroy = 0.0f,
                                   platform::Transform* parent = nullptr);
    platform::GameObject* GetClone(const std::string& name, platform::Transform* parent);
    void DestroyClone(platform::GameObject& clone, float destroyTime);
    void DestroyClone(int32_t instanceID);
    void DestroyAllClones();

    bool Tracks(int32_t instanceID) const { return _clonedObjectDict.count(instanceID) != 0; }
    size_t trackedCount() const { return _clonedObjectDict.size(); }

private:
    const std::string* FindTemplate(const std::string& name);
    void DestroyLater(platform::Ref<platform::GameObject> clone, float seconds);

    std::unordered_map<std::string, std::string> _prefabDict;
    bool _prefabDictFilled = false;
    std::unordered_map<int32_t, platform::Ref<platform::GameObject>> _clonedObjectDict;
};

// A handle on copies of one template made through the scene's InstantiateManager (found
// through the locator; every call does nothing and answers null without one).
class CloneObject {
public:
    CloneObject() = default;
    explicit CloneObject(std::string cloneName) : _cloneName(std::move(cloneName)) {}
    virtual ~CloneObject() = default;

    platform::GameObject* Clone() const { return _clone.get(); }
    const std::string& CloneName() const { return _cloneName; }
    int32_t CloneInstanceID() const { return _cloneInstanceID; }

    // A tracked copy at world `position`, destroyed after `secondsToDestroy`.
    platform::GameObject* GetTimeDependentClone(const glm::vec3& position, float secondsToDestroy,
                                                platform::Transform* parent = nullptr);
    // A tracked copy kept until destroyed.
    platform::GameObject* GetEventDependentClone(platform::Transform* parent = nullptr);
    // An untracked copy.
    platform::GameObject* GetFreeClone(platform::Transform* parent = nullptr);
    // Event-handler forms: destroy the tracked copy (this handle's last one, or by id), if a
    // copy was made.
    void DestroyClone();
    void DestroyClone(int32_t instanceID);

private:
    platform::GameObject* Keep(platform::GameObject* clone);

    std::string _cloneName;
    platform::Ref<platform::GameObject> _clone;
    int32_t _cloneInstanceID = 0;
};

}  // namespace Game
