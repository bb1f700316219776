#pragma once
// The force an explosion gives one body.
//
// An explosion of strength `force` at `centre` reaches a body whose closest point lies
// within `radius` of the centre (a radius of 0 or less reaches every body at full
// strength). The strength falls off linearly from full at distance 0 to nothing at the
// radius. The push points from the centre, lowered by `upwardsModifier` along world Y
// (so a positive modifier lifts what it throws), to the body's centre; it is applied at
// the body's centre, so it gives no spin. A body whose centre coincides with the lowered
// centre is pushed straight up.

#include <optional>

#include <glm/glm.hpp>

namespace platform::physics_detail {

// The push vector in the units of `force`, or nothing when the body is out of reach.
std::optional<glm::vec3> ExplosionPush(float force, const glm::vec3& centre, float radius,
                                       float upwardsModifier, const glm::vec3& bodyCentre,
                                       const glm::vec3& bodyClosestPoint);

}  // namespace platform::physics_detail
