#pragma once
// TransformWatch: tells cheaply whether a transform's world pose or scale may have changed
// since the last look, by comparing the local values of it and each ancestor with the
// ones seen before (no world maths unless something changed). Internal to the physics
// module.

#include <vector>

#include "platform/scene/transform.h"

namespace platform::physics_detail {

class TransformWatch {
public:
    // True when the transform or any ancestor changed its local pose or scale, or the
    // chain of parents changed, since the previous call (always true on the first).
    bool Changed(const Transform& transform) {
        bool changed = false;
        size_t depth = 0;
        for (const Transform* t = &transform; t; t = t->parent(), ++depth) {
            if (depth == _seen.size()) {
                _seen.push_back(Seen{});
                changed = true;
            }
            Seen& seen = _seen[depth];
            if (seen.transform != t || seen.position != t->localPosition() ||
                seen.rotation != t->localRotation() || seen.scale != t->localScale()) {
                seen = Seen{t, t->localPosition(), t->localRotation(), t->localScale()};
                changed = true;
            }
        }
        if (depth != _seen.size()) {
            _seen.resize(depth);
            changed = true;
        }
        return changed;
    }

private:
    struct Seen {
        const Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    std::vector<Seen> _seen;
};

}  // namespace platform::physics_detail
