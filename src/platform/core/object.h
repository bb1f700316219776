#pragma once
// Object: the base of everything that lives in a scene (game objects and components).
// Every object has an instance id that is unique within the process and a name.
// Liveness: an Object is "alive" from construction until it is actually destroyed
// (end of frame after Destroy). Ref<T> (ref.h) observes that liveness.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Scene;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return _instanceId; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Shared liveness flag; set to false when this object is destroyed. Made on the first
    // request (most objects are never asked).
    std::shared_ptr<const bool> LifeToken() const {
        if (!_life) _life = std::make_shared<bool>(!_ended);
        return _life;
    }

    // Restarts instance ids from 1 (a fresh runtime calls it so seeded runs are repeatable).
    static void ResetInstanceIds();

private:
    friend class Scene;
    // Ends liveness before the memory goes (the scene takes destroyed objects out of play at
    // once and frees them in one pass later).
    void EndLife() {
        _ended = true;
        if (_life) *_life = false;
    }

    int32_t _instanceId;
    std::string _name;
    mutable std::shared_ptr<bool> _life;
    bool _ended = false;
};

}  // namespace platform
