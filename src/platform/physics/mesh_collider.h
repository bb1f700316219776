#pragma once
// MeshCollider: a triangle mesh (the track's road surface). Concave: only for static
// objects and kinematic rigidbodies; on a dynamic rigidbody it is refused with an error.
// Without a mesh it takes no part in physics.

#include <memory>

#include "platform/physics/collider.h"

namespace platform {

class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    std::optional<ColliderShape> LocalShape() const override {
        if (!_mesh) return std::nullopt;
        return TriangleMeshShape{_mesh};
    }

private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace platform
