#pragma once
// True when every component of a vector is a finite number (the physics refuses others).

#include <cmath>

#include <glm/glm.hpp>

namespace platform::physics_detail {

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace platform::physics_detail
