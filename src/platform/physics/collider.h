#pragma once
// Collider: the shape of a scene object for physics. Sizes are in the object's local
// space and scale with its transform (lossy scale; a sphere takes the largest component).
//
// A collider moves with the nearest enabled Rigidbody on its object or an ancestor (its
// attached rigidbody); without one it is static: it stays where its object is and is
// re-placed, without sweeping, when the object moves. A collider interacts while it is
// enabled and its object is active. Contacts are reported to every component of the
// collider's own object (see component.h); the layer that counts is the layer of the
// object that owns the body (the rigidbody's object, or the collider's own when static);
// layers outside 0..31 count as layer 0.

#include <optional>

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // A static trigger box or sphere that only spheres can touch, cheap to add and remove in
    // numbers (see ColliderDesc::metBySpheresOnly: other shapes never meet it, raycasts do not
    // see it). No effect on other colliders.
    bool metBySpheresOnly() const { return _metBySpheresOnly; }
    void SetMetBySpheresOnly(bool metBySpheresOnly);
    // Centre of the shape in the object's local space.
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The rigidbody this collider moves with; null when static or not in a physics world.
    Rigidbody* attachedRigidbody() const { return _ownerBody; }
    // True while the collider takes part in a physics world.
    bool inWorld() const { return static_cast<bool>(_worldId); }

    // The unscaled shape, or nothing when the collider has no shape yet (a mesh collider
    // without a mesh).
    virtual std::optional<ColliderShape> LocalShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this after changing a size.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool _isTrigger = false;
    bool _metBySpheresOnly = false;
    glm::vec3 _center{0.0f};

    PhysicsSystem* _system = nullptr;  // set while registered
    ColliderId _worldId;
    Rigidbody* _ownerBody = nullptr;
    int32_t _staticOwner = 0;     // instance id of the static body's object
    ColliderDesc _applied;        // what the world was last given
    uint64_t _syncedVersion = 0;  // its transform's world version when last described
    size_t _index = 0;            // in the system's collider list
    Collider* _nextWatched = nullptr;  // the next collider of the system on the same transform
};

}  // namespace platform
