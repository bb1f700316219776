/*
 * Keeps one vertex array, vertex buffer and index buffer per mesh address. Get creates or
 * refreshes an entry before handing it out, while Purge and the destructor free entries through
 * Release. All of this calls GL, so the context must still be current when the cache is destroyed.
 */
#include "platform/render/gl/mesh_cache.h"

#include "platform/render/gl/gl_api.h"

#include <cstddef>

namespace platform::gl {

MeshCache::~MeshCache() {
    for (auto& [mesh, gpu] : _entries) Release(gpu);
}

const GpuMesh& MeshCache::Get(const MeshRef& mesh) {
    // The mesh must not be null. A new entry has an empty owner and zero handles, so a first
    // request passes through Release harmlessly.
    GpuMesh& gpu = _entries[mesh.get()];
    // A dead mesh whose address was reused must not pass for the new one.
    if (gpu.owner.lock() != mesh) {
        Release(gpu);
        gpu.owner = mesh;
    }
    // The handle test forces the first upload even for a mesh whose version equals the entry's
    // initial 0.
    if (gpu.vertexArray == 0 || gpu.version != mesh->version()) Upload(*mesh, gpu);
    return gpu;
}

void MeshCache::Purge() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The vertex array remembers this index buffer binding but not the GL_ARRAY_BUFFER one, so
        // the re-upload branch rebinds only the latter.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    } else {
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.version = mesh.version();
}

void MeshCache::Release(GpuMesh& gpu) {
    if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
    if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed handles make a repeated Release harmless and make the next Get upload again.
    gpu = GpuMesh{};
}

}  // namespace platform::gl
