#pragma once
// CapsuleCollider: a capsule along the object's local Y axis; `height` is the full length
// including both caps (below 2 x radius it is a sphere).

#include "platform/physics/collider.h"

namespace platform {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    float height() const { return _height; }
    // Negative or non-finite values are refused with a warning.
    void SetRadius(float radius);
    void SetHeight(float height);
    std::optional<ColliderShape> LocalShape() const override { return CapsuleShape{_radius, _height}; }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace platform
