/*
 * Collects vertices and triangle indices, keeping each sub-mesh as one contiguous index range.
 * Vertices go in first, since triangles refer to the numbers AddVertex returns. MarkChanged comes
 * last: it settles the final range, derives the bounds and stamps a new version.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

namespace {
// One counter for all meshes, so each MarkChanged draws a fresh number; 0 is left for a mesh not
// yet marked.
std::atomic<uint64_t> g_nextVersion{1};
}

size_t Mesh::BeginSubMesh() {
    if (!subMeshes.empty()) {
        // Recomputed because `indices` is public and may have grown without AddTriangle.
        SubMesh& last = subMeshes.back();
        last.indexCount = static_cast<uint32_t>(indices.size()) - last.firstIndex;
    }
    subMeshes.push_back(SubMesh{static_cast<uint32_t>(indices.size()), 0});
    return subMeshes.size() - 1;
}

uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    vertices.push_back(MeshVertex{position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (subMeshes.empty()) BeginSubMesh();
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    subMeshes.back().indexCount = static_cast<uint32_t>(indices.size()) - subMeshes.back().firstIndex;
}

void Mesh::MarkChanged() {
    if (!subMeshes.empty()) {
        SubMesh& last = subMeshes.back();
        last.indexCount = static_cast<uint32_t>(indices.size()) - last.firstIndex;
    }
    if (vertices.empty()) {
        _boundsCenter = glm::vec3(0.0f);
        _boundsRadius = 0.0f;
    } else {
        glm::vec3 low = vertices.front().position;
        glm::vec3 high = low;
        for (const MeshVertex& v : vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        // Middle of the bounding box, not the vertex average: points at x = 0, 1 and 4 give centre
        // 2 and radius 2.
        _boundsCenter = 0.5f * (low + high);
        float radiusSquared = 0.0f;
        for (const MeshVertex& v : vertices) {
            const glm::vec3 d = v.position - _boundsCenter;
            radiusSquared = std::max(radiusSquared, glm::dot(d, d));
        }
        _boundsRadius = std::sqrt(radiusSquared);
    }
    _version = g_nextVersion.fetch_add(1);
}

}  // namespace platform
