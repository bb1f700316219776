#pragma once
// Checks shared by the mesh generator tests.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mesh.h"

namespace render_test {

// Every normal is unit length and every triangle's winding agrees with its vertices'
// normals (the face is seen from the side its normals point to).
inline void ExpectWellFormed(const platform::Mesh& mesh) {
    for (const auto& v : mesh.vertices) {
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-8f) continue;  // degenerate triangles have no winding
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << i / 3 << " winds backwards";
    }
    uint32_t covered = 0;
    for (const auto& sub : mesh.subMeshes) covered += sub.indexCount;
    ASSERT_EQ(covered, mesh.indices.size());
}

}  // namespace render_test
