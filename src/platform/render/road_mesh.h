#pragma once
// Road ribbon: the track's road built along sampled points of its path.
//
// The cross-section at every point lies in the plane of the point's `right` and `up`
// vectors: a flat road surface `width` wide centred on the point (sub-mesh 0, the road
// material), with raised road sides on both edges and a slab underneath (sub-mesh 1, the
// road-side material): each side is `sideWidth` wide and rises `sideHeight` above the
// surface; the slab reaches `thickness` below it. Both ends are closed with caps in the
// road-side material. UVs: u runs 0..1 across the road surface, v grows by 1 every
// `textureRepeatLength` world units along the path (road sides use the same v).
//
// Bad input (documented fallback): points closer than 1e-4 units to the previous one are
// skipped; a zero right vector is rebuilt from up and the travel direction, a zero up from
// world up. Fewer than two usable points give a mesh with both sub-meshes empty.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace platform {

struct RoadPathPoint {
    glm::vec3 position{0.0f};           // centre of the road surface, world or holder space
    glm::vec3 right{1.0f, 0.0f, 0.0f};  // across the road, towards its right edge
    glm::vec3 up{0.0f, 1.0f, 0.0f};     // the road's normal
};

struct RoadMeshOptions {
    float width = 6.0f;       // road surface, edge to edge
    float sideWidth = 0.45f;  // each road side (kerb), across
    float sideHeight = 0.3f;  // road sides above the surface
    float thickness = 0.8f;   // slab below the surface
    float textureRepeatLength = 6.0f;
};

inline constexpr size_t kRoadSurfaceSubMesh = 0;
inline constexpr size_t kRoadSideSubMesh = 1;

Mesh BuildRoadMesh(std::span<const RoadPathPoint> points, const RoadMeshOptions& options = {});

}  // namespace platform
