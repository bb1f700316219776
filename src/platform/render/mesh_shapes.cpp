/*
 * Generates sphere, box, cylinder and plane meshes from formulas. Each builder computes positions,
 * unit normals and UVs, adds them as vertices, then adds triangles by index and ends with
 * MarkChanged so that bounds and version are set on return. Winding is not fixed by corner order:
 * AddOrientedTriangle checks each triangle against an outward direction. The sphere first works on
 * a separate list of unit directions, which is subdivided before the radius is applied.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

// Adds the triangle so that it faces along `outward` (swapping two corners if needed).
void AddOrientedTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    // The three vertices must already be in the mesh, because the facing is measured from their
    // stored positions.
    const glm::vec3& pa = mesh.vertices[a].position;
    const glm::vec3 faceNormal = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // Only the sign matters, so `outward` need not be unit length. A triangle without area gives 0
    // and keeps its order.
    if (glm::dot(faceNormal, outward) < 0.0f) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// Corners in order around the quad; faces along `normal`.
void AddFlatQuad(Mesh& mesh, const std::array<glm::vec3, 4>& corners, const glm::vec3& normal,
                 const std::array<glm::vec2, 4>& uvs) {
    // Four new vertices per quad, so neighbouring faces keep their own normals and UVs at a common
    // edge.
    std::array<uint32_t, 4> ids{};
    for (size_t i = 0; i < 4; ++i) ids[i] = mesh.AddVertex(corners[i], normal, uvs[i]);
    // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // run around the edge and not zigzag.
    AddOrientedTriangle(mesh, ids[0], ids[1], ids[2], normal);
    AddOrientedTriangle(mesh, ids[0], ids[2], ids[3], normal);
}

glm::vec2 SphereUv(const glm::vec3& direction) {
    // Longitude measured from +Z towards +X: +Z gives u = 0.5, +X gives 0.75 and -X gives 0.25.
    const float u = 0.5f + std::atan2(direction.x, direction.z) / (2.0f * glm::pi<float>());
    // Latitude: straight down gives 0, the equator 0.5, straight up 1. The clamp keeps a rounding
    // error just past 1 from making asin return NaN.
    const float v = 0.5f + std::asin(std::clamp(direction.y, -1.0f, 1.0f)) / glm::pi<float>();
    return {u, v};
}

struct UnitTriangles {
    std::vector<glm::vec3> points;  // unit directions
    std::vector<std::array<uint32_t, 3>> faces;
};

UnitTriangles Icosahedron() {
    // The golden ratio, about 1.618; with it the 12 points below are the corners of a regular
    // icosahedron, with all edges equal.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    UnitTriangles ico;
    for (const glm::vec3& p :
         {glm::vec3(-1, t, 0), glm::vec3(1, t, 0), glm::vec3(-1, -t, 0), glm::vec3(1, -t, 0),
          glm::vec3(0, -1, t), glm::vec3(0, 1, t), glm::vec3(0, -1, -t), glm::vec3(0, 1, -t),
          glm::vec3(t, 0, -1), glm::vec3(t, 0, 1), glm::vec3(-t, 0, -1), glm::vec3(-t, 0, 1)}) {
        ico.points.push_back(glm::normalize(p));
    }
    ico.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                 {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                 {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    return ico;
}

// Splits every face into four, keeping the points on the unit sphere. One pass turns 12 points and
// 20 faces into 42 points and 80 faces. Existing points keep their indices because new ones are
// only appended.
void Subdivide(UnitTriangles& shape) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
    auto midpoint = [&](uint32_t a, uint32_t b) {
        // Neighbouring faces can walk a common edge in opposite directions. Sorting the ends makes
        // (5, 2) and (2, 5) one key, so the edge gets one midpoint and smooth shading can share
        // it.
        const auto key = std::minmax(a, b);
        if (auto found = midpoints.find(key); found != midpoints.end()) return found->second;
        // The plain midpoint lies inside the sphere; normalizing pushes it out to the surface.
        shape.points.push_back(glm::normalize(shape.points[a] + shape.points[b]));
        const auto index = static_cast<uint32_t>(shape.points.size() - 1);
        midpoints.emplace(key, index);
        return index;
    };
    std::vector<std::array<uint32_t, 3>> faces;
    faces.reserve(shape.faces.size() * 4);
    for (const auto& f : shape.faces) {
        const uint32_t ab = midpoint(f[0], f[1]);
        const uint32_t bc = midpoint(f[1], f[2]);
        const uint32_t ca = midpoint(f[2], f[0]);
        // Three corner triangles, then the middle one, all keeping the winding of the face they
        // replace.
        faces.push_back({f[0], ab, ca});
        faces.push_back({f[1], bc, ab});
        faces.push_back({f[2], ca, bc});
        faces.push_back({ab, bc, ca});
    }
    shape.faces = std::move(faces);
}

}  // namespace

Mesh MakeIcoSphere(float radius, int subdivisions, MeshShading shading) {
    UnitTriangles shape = Icosahedron();
    // Faces grow fourfold per pass, so the limit of 5 means at most 20 x 1024 = 20480 faces.
    for (int i = 0; i < std::clamp(subdivisions, 0, 5); ++i) Subdivide(shape);

    Mesh mesh;
    mesh.name = "IcoSphere";
    if (shading == MeshShading::Smooth) {
        mesh.vertices.reserve(shape.points.size());
        // The mesh is still empty, so vertex i is point i and the face indices can be used
        // unchanged below. On a unit sphere the direction is also the normal.
        for (const glm::vec3& p : shape.points) mesh.AddVertex(p * radius, p, SphereUv(p));
        for (const auto& f : shape.faces) {
            AddOrientedTriangle(mesh, f[0], f[1], f[2],
                                shape.points[f[0]] + shape.points[f[1]] + shape.points[f[2]]);
        }
    } else {
        mesh.vertices.reserve(shape.faces.size() * 3);
        for (const auto& f : shape.faces) {
            const glm::vec3 centroid = (shape.points[f[0]] + shape.points[f[1]] + shape.points[f[2]]) / 3.0f;
            glm::vec3 normal = glm::normalize(
                glm::cross(shape.points[f[1]] - shape.points[f[0]], shape.points[f[2]] - shape.points[f[0]]));
            // The cross product's sign depends on corner order. It must be turned outward before
            // it is stored in the vertices and used to orient the triangle.
            if (glm::dot(normal, centroid) < 0.0f) normal = -normal;
            std::array<uint32_t, 3> ids{};
            for (size_t i = 0; i < 3; ++i) {
                ids[i] = mesh.AddVertex(shape.points[f[i]] * radius, normal, SphereUv(shape.points[f[i]]));
            }
            AddOrientedTriangle(mesh, ids[0], ids[1], ids[2], normal);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MakeBox(const glm::vec3& size) {
    const glm::vec3 h = 0.5f * size;
    Mesh mesh;
    mesh.name = "Box";
    mesh.vertices.reserve(24);
    const std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    // Each face: its normal axis and the two axes spanning it.
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes follow cyclically: for axis 1 (Y), u is 2 (Z) and v is 0 (X). With
        // size (2, 4, 6) the +Y face lies at y = 2, spanning z from -3 to 3 and x from -1 to 1.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            std::array<glm::vec3, 4> corners;
            // Goes around the face in the same order as `uvs`, so corner i and UV i belong
            // together.
            const std::array<glm::vec2, 4> spans{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                                 glm::vec2(-1, 1)};
            for (size_t i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = sign * h[axis];
                p[u] = spans[i].x * h[u];
                p[v] = spans[i].y * h[v];
                corners[i] = p;
            }
            AddFlatQuad(mesh, corners, normal, uvs);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MakeCylinder(float radius, float height, int segments, MeshShading sides) {
    // With two segments d0 and d1 would be opposite, and normalizing their sum below would divide
    // by zero.
    segments = std::max(segments, 3);
    const float halfHeight = 0.5f * height;
    Mesh mesh;
    mesh.name = "Cylinder";
    // Unit direction in the XZ plane, starting at +Z and turning towards +X: with 4 segments,
    // ring(1) is +X.
    auto ring = [&](int i) {
        const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
    };
    // Sides.
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 d0 = ring(i);
        // For the last side this is ring(segments), back at the start but with u = 1. Not wrapping
        // to 0 keeps the texture from running backwards across that side.
        const glm::vec3 d1 = ring(i + 1);
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 faceNormal = glm::normalize(d0 + d1);
        // Each side has its own four vertices in both modes. Smooth sides look round because
        // neighbours store equal normals at their common edge.
        const glm::vec3 n0 = sides == MeshShading::Flat ? faceNormal : d0;
        const glm::vec3 n1 = sides == MeshShading::Flat ? faceNormal : d1;
        const uint32_t a = mesh.AddVertex(d0 * radius + glm::vec3(0, -halfHeight, 0), n0, {u0, 0.0f});
        const uint32_t b = mesh.AddVertex(d1 * radius + glm::vec3(0, -halfHeight, 0), n1, {u1, 0.0f});
        const uint32_t c = mesh.AddVertex(d1 * radius + glm::vec3(0, halfHeight, 0), n1, {u1, 1.0f});
        const uint32_t d = mesh.AddVertex(d0 * radius + glm::vec3(0, halfHeight, 0), n0, {u0, 1.0f});
        AddOrientedTriangle(mesh, a, b, c, faceNormal);
        AddOrientedTriangle(mesh, a, c, d, faceNormal);
    }
    // Caps: triangle fans around their centres.
    for (float sign : {1.0f, -1.0f}) {
        const glm::vec3 normal(0.0f, sign, 0.0f);
        // Caps need their own vertices because their normals point along Y, unlike those of the
        // sides.
        const uint32_t centre =
            mesh.AddVertex(glm::vec3(0.0f, sign * halfHeight, 0.0f), normal, {0.5f, 0.5f});
        const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i < segments; ++i) {
            const glm::vec3 d = ring(i);
            mesh.AddVertex(d * radius + glm::vec3(0.0f, sign * halfHeight, 0.0f), normal,
                           {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z});
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + static_cast<uint32_t>(i);
            // The modulo closes the fan: with 8 segments the last triangle joins rim vertices 7
            // and 0.
            const uint32_t b = first + static_cast<uint32_t>((i + 1) % segments);
            AddOrientedTriangle(mesh, centre, a, b, normal);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MakePlane(const glm::vec2& size) {
    const glm::vec2 h = 0.5f * size;
    Mesh mesh;
    mesh.name = "Plane";
    // This corner order winds downwards: for size (2, 2) the first cross product is (0, -4, 0), so
    // the helper swaps two corners of each triangle to face +Y.
    AddFlatQuad(
        mesh,
        {glm::vec3(-h.x, 0, -h.y), glm::vec3(h.x, 0, -h.y), glm::vec3(h.x, 0, h.y), glm::vec3(-h.x, 0, h.y)},
        glm::vec3(0, 1, 0), {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)});
    mesh.MarkChanged();
    return mesh;
}

}  // namespace platform
