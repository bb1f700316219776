/*
 * Builds road meshes from hand-made paths and compares the geometry with values worked out from
 * the path and the options. Some checks walk the index range of one submesh. Others address the
 * vertex array directly by path point, which relies on the surface vertices standing first, two
 * per kept point. The last test covers the step before the mesh, where a spline is sampled into
 * path points.
 */
#include "platform/render/road_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_test_support.h"
#include "platform/render/road_path_sampling.h"

namespace {
using namespace platform;

// A quarter circle of radius 30 in the XZ plane, sampled every few degrees.
std::vector<RoadPathPoint> CurvedPath(int samples = 24) {
    // The path starts at the origin heading along +z and ends at (30, 0, 30) heading along +x.
    // There are samples + 1 points, so the default of 24 gives 25 points, 3.75 degrees apart.
    std::vector<RoadPathPoint> points;
    for (int i = 0; i <= samples; ++i) {
        const float angle = 1.5707963f * static_cast<float>(i) / static_cast<float>(samples);
        const glm::vec3 position(30.0f - 30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle));
        const glm::vec3 forward(std::sin(angle), 0.0f, std::cos(angle));
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        // cross(up, forward) is (cos, 0, -sin): +x at the start, the same side that StraightPath
        // uses as right.
        points.push_back({position, glm::normalize(glm::cross(up, forward)), up});
    }
    return points;
}

// Surface vertices of one path point: the two edge vertices lie on the point's right line.
void ExpectSurfaceWidth(const Mesh& mesh, const std::vector<RoadPathPoint>& path, float width) {
    const SubMesh& surface = mesh.subMeshes[kRoadSurfaceSubMesh];
    // With an empty range the loop below would pass without checking a single vertex.
    ASSERT_GT(surface.indexCount, 0u);
    // The range counts positions in mesh.indices, and the values found there index mesh.vertices
    // directly, with no per-submesh offset.
    for (uint32_t i = surface.firstIndex; i < surface.firstIndex + surface.indexCount; ++i) {
        const MeshVertex& v = mesh.vertices[mesh.indices[i]];
        ASSERT_NEAR(glm::dot(v.normal, glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
        ASSERT_NEAR(v.position.y, 0.0f, 1e-5f);
    }
    // Vertices come in (left, right) pairs per path point.
    for (size_t p = 0; p < path.size(); ++p) {
        const glm::vec3 left = mesh.vertices[2 * p].position;
        const glm::vec3 right = mesh.vertices[2 * p + 1].position;
        ASSERT_NEAR(glm::distance(left, right), width, 1e-3f);
        ASSERT_NEAR(glm::distance(0.5f * (left + right), path[p].position), 0.0f, 1e-3f);
        // Width and midpoint stay the same if left and right are swapped; only the sign of this
        // product reveals it.
        ASSERT_GT(glm::dot(right - left, path[p].right), 0.0f);
    }
}

// Gives length + 1 points one unit apart along +z, so StraightPath(10) has 11 points from z = 0 to
// z = 10.
std::vector<RoadPathPoint> StraightPath(int length) {
    std::vector<RoadPathPoint> points;
    for (int z = 0; z <= length; ++z)
        points.push_back({{0.0f, 0.0f, static_cast<float>(z)}, {1, 0, 0}, {0, 1, 0}});
    return points;
}

TEST(RoadMeshTest, SurfaceKeepsItsWidthOnABend) {
    const auto path = CurvedPath();
    RoadMeshOptions options;
    options.width = 7.0f;
    const Mesh mesh = BuildRoadMesh(path, options);
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    render_test::ExpectWellFormed(mesh);
    ExpectSurfaceWidth(mesh, path, 7.0f);
}

TEST(RoadMeshTest, RoadSidesRiseOnBothEdgesAndTheSlabBelow) {
    RoadMeshOptions options;
    options.width = 6.0f;
    options.sideWidth = 0.5f;
    options.sideHeight = 0.4f;
    options.thickness = 1.0f;
    const Mesh mesh = BuildRoadMesh(StraightPath(10), options);
    render_test::ExpectWellFormed(mesh);
    const SubMesh& sides = mesh.subMeshes[kRoadSideSubMesh];
    ASSERT_GT(sides.indexCount, 0u);
    // Starting far outside the mesh lets the first vertex replace both bounds.
    glm::vec3 low(1e9f), high(-1e9f);
    for (uint32_t i = sides.firstIndex; i < sides.firstIndex + sides.indexCount; ++i) {
        low = glm::min(low, mesh.vertices[mesh.indices[i]].position);
        high = glm::max(high, mesh.vertices[mesh.indices[i]].position);
    }
    // Half the width plus one side strip: 6 / 2 + 0.5 = 3.5. Upwards the sides reach sideHeight
    // above the surface at y = 0, downwards the full thickness of 1.
    EXPECT_NEAR(low.x, -3.5f, 1e-4f);
    EXPECT_NEAR(high.x, 3.5f, 1e-4f);
    EXPECT_NEAR(high.y, 0.4f, 1e-4f);
    EXPECT_NEAR(low.y, -1.0f, 1e-4f);
    EXPECT_NEAR(low.z, 0.0f, 1e-4f);
    EXPECT_NEAR(high.z, 10.0f, 1e-4f);
}

TEST(RoadMeshTest, BadPointsAreSkippedOrRepaired) {
    auto path = CurvedPath(8);
    auto messy = path;
    // Each insertion shifts what follows: after this one, indices 5 and 6 hold the clean path's
    // points 4 and 5, and the broken point goes in before its point 6.
    messy.insert(messy.begin() + 3, messy[3]);  // duplicate point
    messy[5].right = glm::vec3(0.0f);           // lost right vector
    messy[6].up = glm::vec3(0.0f);              // lost up vector
    const float nan = std::numeric_limits<float>::quiet_NaN();
    messy.insert(messy.begin() + 7, RoadPathPoint{{nan, 0.0f, 0.0f}, {1, 0, 0}, {0, 1, 0}});  // broken point
    const Mesh mesh = BuildRoadMesh(messy, {});
    render_test::ExpectWellFormed(mesh);
    // Measured against the clean path of 9 points, not the messy 11. Skipped points must therefore
    // leave no vertex pair behind, and a repaired point must get the right side and normal of its
    // clean counterpart.
    ExpectSurfaceWidth(mesh, path, RoadMeshOptions{}.width);
}

TEST(RoadMeshTest, TooFewPointsGiveEmptySlots) {
    // No point, one point, and two points at the same place: none of them spans a length of road.
    // Both submeshes must still exist, so that lookups by slot constant stay valid.
    for (const auto& path :
         {std::vector<RoadPathPoint>{}, std::vector<RoadPathPoint>{{}}, std::vector<RoadPathPoint>{{}, {}}}) {
        const Mesh mesh = BuildRoadMesh(path, {});
        ASSERT_EQ(mesh.subMeshes.size(), 2u);
        EXPECT_TRUE(mesh.indices.empty());
    }
}

TEST(RoadMeshTest, TextureRepeatsAlongTheLength) {
    RoadMeshOptions options;
    options.textureRepeatLength = 4.0f;
    const Mesh mesh = BuildRoadMesh(StraightPath(12), options);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 1.0f);
    // Vertex 2 * 12 is the left edge at z = 12, and 12 / 4 = 3 repeats.
    EXPECT_FLOAT_EQ(mesh.vertices[2 * 12].uv.y, 3.0f);
}

TEST(RoadPathSamplingTest, SamplesTheSplineEvenlyWithBothEnds) {
    const SplinePath path(ControlPointsAt({{0, 0, 0}, {5, 0, 20}, {0, 0, 40}}));
    const auto points = SampleRoadPath(path, 2.0f);
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(glm::distance(points.front().position, glm::vec3(0, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(points.back().position, glm::vec3(0, 0, 40)), 0.0f, 1e-3f);
    // The step is an upper bound: the length is cut into the smallest whole number of steps no
    // longer than 2, plus one point for the end. A length of 41 would give 21 steps and 22 points.
    EXPECT_EQ(points.size(), static_cast<size_t>(std::ceil(path.length() / 2.0f)) + 1);
    for (const auto& p : points) {
        EXPECT_NEAR(glm::length(p.right), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(p.up, glm::vec3(0, 1, 0)), 1.0f, 1e-3f);
    }
    // A part of the path, moved into the space of an object at (100, 0, 0).
    const glm::mat4 worldToLocal = glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(100, 0, 0)));
    // Distances 10, 11 and 12 along the path, both ends included, make three points.
    const auto part = SampleRoadPath(path, 1.0f, 10.0f, 12.0f, worldToLocal);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_NEAR(part.front().position.x, path.EvaluateAtDistance(10.0f).position.x - 100.0f, 1e-3f);
    EXPECT_TRUE(SampleRoadPath(SplinePath(), 1.0f).empty());
}

}  // namespace
