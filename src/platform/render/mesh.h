#pragma once
// Mesh: triangles in the owner's local space, split into sub-meshes. A MeshRenderer draws
// sub-mesh i with its material slot i (a road mesh: sub-mesh 0 the road surface, sub-mesh 1
// the road sides).
//
// Winding: seen from the side the normal points to, a triangle's corners (a, b, c) satisfy
// cross(b - a, c - a) pointing along that normal; back faces are not drawn.
// Meshes are shared by reference (MeshRef). After changing vertices or indices in place,
// call MarkChanged() so that bounds and the renderer's GPU copy follow.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit length
    glm::vec2 uv{0.0f};
};

struct SubMesh {
    uint32_t firstIndex = 0;  // into Mesh::indices
    uint32_t indexCount = 0;  // a multiple of 3
};

class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    // Starts a new sub-mesh at the current end of `indices`; triangles added after this
    // call belong to it. Returns its index.
    size_t BeginSubMesh();
    // Adds a vertex and returns its index.
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Adds a triangle to the last sub-mesh (starting sub-mesh 0 when there is none).
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Closes the last sub-mesh and recomputes the bounds; call once building is done or
    // after any later change.
    void MarkChanged();

    size_t triangleCount() const { return indices.size() / 3; }
    // Bounding sphere in local space (computed by MarkChanged).
    glm::vec3 boundsCenter() const { return _boundsCenter; }
    float boundsRadius() const { return _boundsRadius; }
    // Changes with every MarkChanged (the renderer re-uploads when it differs).
    uint64_t version() const { return _version; }

private:
    glm::vec3 _boundsCenter{0.0f};
    float _boundsRadius = 0.0f;
    uint64_t _version = 0;
};

using MeshRef = std::shared_ptr<Mesh>;

inline MeshRef Share(Mesh&& mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace platform
