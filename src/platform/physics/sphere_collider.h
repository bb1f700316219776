#pragma once
// SphereCollider: a sphere of `radius` around the collider's centre.

#include "platform/physics/collider.h"

namespace platform {

class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    // A negative or non-finite radius is refused with a warning; 0 becomes a tiny sphere.
    void SetRadius(float radius);
    std::optional<ColliderShape> LocalShape() const override { return SphereShape{_radius}; }

private:
    float _radius = 0.5f;
};

}  // namespace platform
