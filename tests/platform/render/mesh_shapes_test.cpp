/*
 * Checks the generated sphere, box, cylinder and plane by vertex and triangle counts, by positions
 * and by normals, and then how a mesh refreshes its bounds after an edit. Most shapes also go
 * through the shared ExpectWellFormed check, which covers unit normals, winding and submesh
 * coverage. The sphere test is parameterised, so each row of its table runs as a test of its own.
 */
#include "platform/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_test_support.h"

namespace {
using namespace platform;

struct SphereCase {
    int subdivisions;
    MeshShading shading;
    size_t vertices;
    size_t triangles;
};

class IcoSphereTest : public testing::TestWithParam<SphereCase> {};

TEST_P(IcoSphereTest, CountsNormalsAndRadius) {
    const SphereCase c = GetParam();
    const Mesh mesh = MakeIcoSphere(2.0f, c.subdivisions, c.shading);
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.triangleCount(), c.triangles);
    render_test::ExpectWellFormed(mesh);
    for (const auto& v : mesh.vertices) ASSERT_NEAR(glm::length(v.position), 2.0f, 1e-4f);
    if (c.shading == MeshShading::Smooth) {
        // Two unit vectors have a dot product of 1 only when they point the same way, so a smooth
        // normal must run straight out from the centre.
        for (const auto& v : mesh.vertices)
            ASSERT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(mesh.boundsRadius(), 2.0f, 1e-3f);
    EXPECT_NEAR(glm::length(mesh.boundsCenter()), 0.0f, 1e-4f);
}

// Each subdivision splits a triangle into four, giving 20 x 4^n triangles. Flat shading needs
// three vertices per triangle (n = 2: 320 and 960), while smooth shading shares them, leaving 10 x
// 4^n + 2 (n = 3: 642).
INSTANTIATE_TEST_SUITE_P(Shapes, IcoSphereTest,
                         testing::Values(SphereCase{0, MeshShading::Flat, 60, 20},
                                         SphereCase{2, MeshShading::Flat, 960, 320},
                                         SphereCase{0, MeshShading::Smooth, 12, 20},
                                         SphereCase{3, MeshShading::Smooth, 642, 1280},
                                         SphereCase{9, MeshShading::Smooth, 10242, 20480}));  // clamped to 5

TEST(MeshShapesTest, FlatSphereFacetsShareOneNormal) {
    const Mesh mesh = MakeIcoSphere(1.0f, 1, MeshShading::Flat);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_EQ(mesh.vertices[mesh.indices[i]].normal, mesh.vertices[mesh.indices[i + 1]].normal);
        ASSERT_EQ(mesh.vertices[mesh.indices[i]].normal, mesh.vertices[mesh.indices[i + 2]].normal);
    }
}

TEST(MeshShapesTest, BoxHasSixFacesOfItsSize) {
    const Mesh mesh = MakeBox({2.0f, 4.0f, 6.0f});
    EXPECT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(mesh.triangleCount(), 12u);
    render_test::ExpectWellFormed(mesh);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        // Each vertex lies on the face its normal names.
        const glm::vec3 extent(1.0f, 2.0f, 3.0f);
        // For the +Y face the normal is (0, 1, 0), so the left side is the vertex's y and the
        // right side the half height, 2.
        ASSERT_NEAR(glm::dot(v.position, v.normal), glm::dot(glm::abs(v.normal), extent), 1e-5f);
    }
    EXPECT_EQ(low, glm::vec3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(high, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(MeshShapesTest, CylinderSidesAndCaps) {
    for (MeshShading shading : {MeshShading::Flat, MeshShading::Smooth}) {
        const Mesh mesh = MakeCylinder(0.5f, 2.0f, 12, shading);
        // Four vertices for each of the 12 sides and 13 for each cap: 48 + 26 = 74. Sides are not
        // shared even when smooth, so both shadings give the same counts.
        EXPECT_EQ(mesh.vertices.size(), 12u * 4 + 2 * (12 + 1));
        EXPECT_EQ(mesh.triangleCount(), 12u * 2 + 2 * 12);
        render_test::ExpectWellFormed(mesh);
        for (const auto& v : mesh.vertices) {
            ASSERT_LE(std::abs(v.position.y), 1.0f + 1e-5f);
            ASSERT_LE(glm::length(glm::vec2(v.position.x, v.position.z)), 0.5f + 1e-5f);
        }
    }
    // One side is asked for and three are made: 6 side triangles and 6 for the caps.
    EXPECT_EQ(MakeCylinder(1.0f, 1.0f, 1, MeshShading::Flat).triangleCount(),
              3u * 2 + 2 * 3);  // at least 3 sides
}

TEST(MeshShapesTest, PlaneFacesUp) {
    const Mesh mesh = MakePlane({4.0f, 2.0f});
    render_test::ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.triangleCount(), 2u);
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
}

TEST(MeshTest, MarkChangedUpdatesBoundsAndVersion) {
    Mesh mesh = MakeBox({1.0f, 1.0f, 1.0f});
    const uint64_t before = mesh.version();
    // The vertices are edited in place, so the mesh learns of the move only through MarkChanged
    // below.
    for (auto& v : mesh.vertices) v.position += glm::vec3(10.0f, 0.0f, 0.0f);
    mesh.MarkChanged();
    EXPECT_NE(mesh.version(), before);
    EXPECT_NEAR(mesh.boundsCenter().x, 10.0f, 1e-5f);
    // Half the diagonal of a unit cube: the square root of 3 x 0.5^2, about 0.866. Moving the box
    // must not change it.
    EXPECT_NEAR(mesh.boundsRadius(), std::sqrt(0.75f), 1e-5f);
}

}  // namespace
