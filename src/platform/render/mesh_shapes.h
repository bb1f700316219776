#pragma once
// Procedural meshes for the low-poly look: spheres, boxes, cylinders and planes, centred on
// the origin in their local space, with unit normals and one sub-mesh. Sizes are world
// units. Flat shading gives every face its own normal (hard facets); smooth shading shares
// vertices and blends normals across faces.

#include "platform/render/mesh.h"

namespace platform {

enum class MeshShading { Flat, Smooth };

// A geodesic sphere: an icosahedron whose faces are split `subdivisions` times (0..5;
// values outside are clamped). Flat: 60 x 4^s vertices; smooth: 10 x 4^s + 2.
Mesh MakeIcoSphere(float radius, int subdivisions, MeshShading shading);

// An axis-aligned box of `size` (full extents), 24 vertices, UVs 0..1 on every face.
Mesh MakeBox(const glm::vec3& size);

// A capped cylinder along the Y axis from -height/2 to +height/2 with `segments` sides
// (at least 3). Caps are always flat; `sides` chooses faceted or round sides.
Mesh MakeCylinder(float radius, float height, int segments, MeshShading sides);

// A flat rectangle in the XZ plane facing +Y, `size` along X and Z, UVs 0..1.
Mesh MakePlane(const glm::vec2& size);

}  // namespace platform
