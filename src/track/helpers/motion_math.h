#pragma once
// Small vector steps shared by the track motion helpers.

#include <glm/glm.hpp>

namespace Game {

// `from` moved towards `to` by at most `maxStep` units; exactly `to` once within reach.
inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

}  // namespace Game
