/*
 * Holds the setters of the collider types and their link to the physics system. A setter validates
 * its value, stores it and then calls ShapeChanged, which asks the system to refresh the collider
 * if it is registered. Enabling registers the collider with the current system and disabling
 * unregisters it. While unregistered, setters just store their values.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/sphere_collider.h"

namespace platform {
namespace {

// Zero is accepted; NaN, infinities and negative values are not. On refusal the caller returns
// early, so the old size stays in force.
bool AcceptSize(float value, const char* what, const Component& owner) {
    if (std::isfinite(value) && value >= 0.0f) return true;
    log::Warning(std::string(what) + " " + std::to_string(value) + " refused on '" +
                 owner.gameObject().name() + "': sizes must be finite and not negative");
    return false;
}

}  // namespace

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again returns here, which spares the system a refresh.
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetMetBySpheresOnly(bool metBySpheresOnly) {
    if (_metBySpheresOnly == metBySpheresOnly) return;
    _metBySpheresOnly = metBySpheresOnly;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!(std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z))) {
        log::Warning("collider centre refused on '" + gameObject().name() + "': not finite");
        return;
    }
    _center = center;
    ShapeChanged();
}

void Collider::OnEnable() {
    // Without a current system the collider stays unregistered, and enabling it has no further
    // effect here.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Collider::OnDisable() {
    // Uses the system the collider is registered with, not whichever is current now. A collider
    // that was never registered has nothing to undo.
    if (_system) _system->Unregister(*this);
}

// Call after the new value is stored, since the refresh is handed the collider itself and not the
// change.
void Collider::ShapeChanged() {
    if (_system) _system->Refresh(*this);
}

void SphereCollider::SetRadius(float radius) {
    if (!AcceptSize(radius, "sphere radius", *this)) return;
    _radius = radius;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    // All or nothing: one bad side refuses the whole size, and the first bad side ends the checks,
    // so a single warning is logged.
    if (!AcceptSize(size.x, "box size x", *this) || !AcceptSize(size.y, "box size y", *this) ||
        !AcceptSize(size.z, "box size z", *this)) {
        return;
    }
    _size = size;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!AcceptSize(radius, "capsule radius", *this)) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!AcceptSize(height, "capsule height", *this)) return;
    _height = height;
    ShapeChanged();
}

// Null is accepted without a warning and takes the mesh away. The mesh is shared and const, so
// several colliders can hold the same one.
void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

}  // namespace platform
