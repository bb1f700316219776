#pragma once
// BoxCollider: a box of `size` (full edge lengths) around the collider's centre.

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    const glm::vec3& size() const { return _size; }
    // Negative or non-finite edges are refused with a warning; 0 becomes a tiny edge.
    void SetSize(const glm::vec3& size);
    std::optional<ColliderShape> LocalShape() const override { return BoxShape{_size}; }

private:
    glm::vec3 _size{1.0f};
};

}  // namespace platform
