#pragma once
// GPU copies of meshes (internal to the renderer): uploaded on first draw, re-uploaded when
// the mesh's version changes, released once the mesh itself is gone (Purge).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/mesh.h"

namespace platform::gl {

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The mesh's GPU copy, up to date; binds nothing.
    const GpuMesh& Get(const MeshRef& mesh);
    // Releases the copies of meshes that no longer exist.
    void Purge();
    size_t size() const { return _entries.size(); }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> _entries;
};

}  // namespace platform::gl
