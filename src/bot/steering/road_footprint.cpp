#include "bot/steering/road_footprint.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <variant>

#include "platform/physics/collider.h"
#include "platform/scene/transform.h"

namespace Game {

namespace {

// The footprint of a box given by its local centre and half size, in `frame`.
RoadFootprint FootprintOfLocalBox(const platform::Transform& transform, glm::vec3 centre, glm::vec3 half,
                                  const platform::SplineSample& frame) {
    RoadFootprint footprint{glm::vec3(std::numeric_limits<float>::max()),
                            glm::vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f};
        const glm::vec3 offset = transform.TransformPoint(centre + sign * half) - frame.position;
        const glm::vec3 inFrame{glm::dot(offset, frame.right), glm::dot(offset, frame.up),
                                glm::dot(offset, frame.forward)};
        footprint.min = glm::min(footprint.min, inFrame);
        footprint.max = glm::max(footprint.max, inFrame);
    }
    return footprint;
}

RoadFootprint FootprintOfWorldSphere(glm::vec3 centre, float radius, const platform::SplineSample& frame) {
    const glm::vec3 offset = centre - frame.position;
    const glm::vec3 inFrame{glm::dot(offset, frame.right), glm::dot(offset, frame.up),
                            glm::dot(offset, frame.forward)};
    return {inFrame - glm::vec3(radius), inFrame + glm::vec3(radius)};
}

}  // namespace

RoadFootprint FootprintOf(const platform::Collider* collider, const platform::Transform& object,
                          const platform::SplineSample& frame) {
    const std::optional<platform::ColliderShape> shape = collider ? collider->LocalShape() : std::nullopt;
    if (!shape) return FootprintOfWorldSphere(object.position(), kPointHalfSize, frame);

    const platform::Transform& transform = collider->transform();
    const glm::vec3 centre = collider->center();
    return std::visit(
        [&](const auto& s) -> RoadFootprint {
            using Shape = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<Shape, platform::SphereShape>) {
                const glm::vec3 scale = glm::abs(transform.lossyScale());
                const float radius = s.radius * std::max({scale.x, scale.y, scale.z});
                return FootprintOfWorldSphere(transform.TransformPoint(centre), radius, frame);
            } else if constexpr (std::is_same_v<Shape, platform::BoxShape>) {
                return FootprintOfLocalBox(transform, centre, 0.5f * s.size, frame);
            } else if constexpr (std::is_same_v<Shape, platform::CapsuleShape>) {
                const glm::vec3 half{s.radius, std::max(0.5f * s.height, s.radius), s.radius};
                return FootprintOfLocalBox(transform, centre, half, frame);
            } else {
                if (!s.mesh || s.mesh->vertices.empty()) {
                    return FootprintOfWorldSphere(transform.position(), kPointHalfSize, frame);
                }
                glm::vec3 low(std::numeric_limits<float>::max());
                glm::vec3 high(std::numeric_limits<float>::lowest());
                for (const glm::vec3& vertex : s.mesh->vertices) {
                    low = glm::min(low, vertex);
                    high = glm::max(high, vertex);
                }
                return FootprintOfLocalBox(transform, centre + 0.5f * (low + high), 0.5f * (high - low),
                                           frame);
            }
        },
        *shape);
}

}  // namespace Game
