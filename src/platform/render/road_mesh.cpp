/*
 * Sweeps a road cross-section along a cleaned list of path frames to make the surface, the raised
 * sides, the underside and the end caps. Input points are first filtered and their axes repaired,
 * so the later steps can count on unit axes and growing distances. Each piece of the profile gets
 * its own vertices with its own normal, which keeps the edges hard. Triangle winding is worked out
 * from the wanted outward direction rather than fixed in advance. The surface must be built before
 * the sides, since the sub-mesh constants depend on that order.
 */
#include "platform/render/road_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr float kMinPointSpacing = 1e-4f;

struct Frame {
    glm::vec3 position;
    glm::vec3 right;
    glm::vec3 up;
    float distance;  // along the path from the first usable point
};

bool Usable(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Too short or non-finite vectors give the fallback, so a zero axis never leads to a division by
// zero. For example (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return (length > 1e-6f && std::isfinite(length)) ? v / length : fallback;
}

std::vector<Frame> CleanFrames(std::span<const RoadPathPoint> points) {
    std::vector<Frame> frames;
    frames.reserve(points.size());
    for (const RoadPathPoint& p : points) {
        if (!Usable(p.position)) continue;
        // Measured from the last point kept, not the last one read. With steps of 0.00006 the
        // second point is dropped, but the third, 0.00012 away, is kept.
        if (!frames.empty() && glm::distance(frames.back().position, p.position) < kMinPointSpacing) continue;
        const float distance =
            frames.empty() ? 0.0f
                           : frames.back().distance + glm::distance(frames.back().position, p.position);
        // An axis with a non-finite part becomes zero here, which the repair below treats as
        // missing.
        frames.push_back(Frame{p.position, Usable(p.right) ? p.right : glm::vec3(0.0f),
                               Usable(p.up) ? p.up : glm::vec3(0.0f), distance});
    }
    // Repair the frames: up first, then right from up and the travel direction.
    for (size_t i = 0; i < frames.size() && frames.size() >= 2; ++i) {
        // The direction runs from the previous point to the next one; the first and last points
        // have only one neighbour and use themselves as the other end.
        const glm::vec3 forward = SafeNormalize(
            frames[std::min(i + 1, frames.size() - 1)].position - frames[i > 0 ? i - 1 : 0].position,
            glm::vec3(0, 0, 1));
        Frame& f = frames[i];
        f.up = SafeNormalize(f.up, glm::vec3(0, 1, 0));
        // With up +y and travel +z the cross product gives +x. It is zero when up runs along the
        // travel direction, hence the second fallback. A right vector that was supplied is only
        // scaled to unit length, not made perpendicular to up.
        f.right = SafeNormalize(f.right, SafeNormalize(glm::cross(f.up, forward), glm::vec3(1, 0, 0)));
    }
    return frames;
}

// One straight piece of the cross-section, from `from` to `to` (x along right, y along up)
// facing `normal` (in the same plane).
struct ProfileEdge {
    glm::vec2 from;
    glm::vec2 to;
    glm::vec2 normal;
};

glm::vec3 Place(const Frame& f, const glm::vec2& profile) {
    return f.position + f.right * profile.x + f.up * profile.y;
}
glm::vec3 Orient(const Frame& f, const glm::vec2& profile) {
    return SafeNormalize(f.right * profile.x + f.up * profile.y, f.up);
}

// Swaps two corners when the triangle's geometric normal points against `outward`, so callers need
// not care about corner order or the handedness of the frame.
void AddFacing(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    const glm::vec3& pa = mesh.vertices[a].position;
    const glm::vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

void AddSweep(Mesh& mesh, const std::vector<Frame>& frames, const ProfileEdge& edge, float uFrom, float uTo,
              float repeatLength) {
    // A piece without length, such as an inner face when the side height is 0, would give only
    // triangles without area.
    if (glm::distance(edge.from, edge.to) < 1e-6f) return;
    uint32_t previousFrom = 0;
    uint32_t previousTo = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Follows the distance travelled, not the point index, so uneven spacing does not stretch
        // the texture: 9 units at a repeat length of 6 give v = 1.5.
        const float v = f.distance / repeatLength;
        const glm::vec3 normal = Orient(f, edge.normal);
        const uint32_t from = mesh.AddVertex(Place(f, edge.from), normal, {uFrom, v});
        const uint32_t to = mesh.AddVertex(Place(f, edge.to), normal, {uTo, v});
        if (i > 0) {
            // The sum of the normals at both ends serves as the facing of the whole strip, which
            // suits a road that bends or tilts between them.
            const glm::vec3 outward = mesh.vertices[from].normal + mesh.vertices[previousFrom].normal;
            AddFacing(mesh, previousFrom, previousTo, to, outward);
            AddFacing(mesh, previousFrom, to, from, outward);
        }
        previousFrom = from;
        previousTo = to;
    }
}

// A rectangle of the cross-section (corners low..high in profile space) closing one end.
void AddCapRectangle(Mesh& mesh, const Frame& f, const glm::vec2& low, const glm::vec2& high,
                     const glm::vec3& outward) {
    // Drops the side caps when the sides have no width or height, and keeps the divisor of the uv
    // below above zero.
    if (high.x - low.x < 1e-6f || high.y - low.y < 1e-6f) return;
    // The corners go round the rectangle, so 0-1-2 and 0-2-3 cover it without overlap.
    const std::array<glm::vec2, 4> corners{low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)};
    std::array<uint32_t, 4> ids{};
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 uv = (corners[i] - low) / (high - low);
        ids[i] = mesh.AddVertex(Place(f, corners[i]), outward, uv);
    }
    AddFacing(mesh, ids[0], ids[1], ids[2], outward);
    AddFacing(mesh, ids[0], ids[2], ids[3], outward);
}

}  // namespace

Mesh BuildRoadMesh(std::span<const RoadPathPoint> points, const RoadMeshOptions& options) {
    Mesh mesh;
    mesh.name = "Road";
    const std::vector<Frame> frames = CleanFrames(points);
    const float half = 0.5f * std::max(options.width, 0.0f);
    // The default options give half = 3, outer = 3.45, top = 0.3 and bottom = -0.8. Negative sizes
    // count as 0.
    const float outer = half + std::max(options.sideWidth, 0.0f);
    const float top = std::max(options.sideHeight, 0.0f);
    const float bottom = -std::max(options.thickness, 0.0f);
    // A zero, negative or NaN length would spoil every v, so it falls back to 1.
    const float repeat = options.textureRepeatLength > 1e-4f ? options.textureRepeatLength : 1.0f;

    // Both sub-meshes are begun even without enough points, so their index constants stay valid on
    // an empty road.
    mesh.BeginSubMesh();  // kRoadSurfaceSubMesh
    if (frames.size() >= 2) {
        // Eight profile pieces with two vertices each make 16 per frame; three cap rectangles with
        // four corners at both ends make 24.
        mesh.vertices.reserve(frames.size() * 16 + 24);
        AddSweep(mesh, frames, {{-half, 0.0f}, {half, 0.0f}, {0.0f, 1.0f}}, 0.0f, 1.0f, repeat);
    }
    mesh.BeginSubMesh();  // kRoadSideSubMesh
    if (frames.size() >= 2) {
        const std::array<ProfileEdge, 7> sides{{
            {{-half, 0.0f}, {-half, top}, {1.0f, 0.0f}},         // left inner face
            {{-half, top}, {-outer, top}, {0.0f, 1.0f}},         // left top
            {{-outer, top}, {-outer, bottom}, {-1.0f, 0.0f}},    // left outer wall
            {{-outer, bottom}, {outer, bottom}, {0.0f, -1.0f}},  // underside
            {{outer, bottom}, {outer, top}, {1.0f, 0.0f}},       // right outer wall
            {{outer, top}, {half, top}, {0.0f, 1.0f}},           // right top
            {{half, top}, {half, 0.0f}, {-1.0f, 0.0f}},          // right inner face
        }};
        for (const ProfileEdge& edge : sides) AddSweep(mesh, frames, edge, 0.0f, 1.0f, repeat);
        for (bool atStart : {true, false}) {
            const Frame& f = atStart ? frames.front() : frames.back();
            const Frame& neighbour = atStart ? frames[1] : frames[frames.size() - 2];
            // Points away from the road: if the start lies at z = 0 and its neighbour at z = 5,
            // the start cap faces -z.
            const glm::vec3 outward = SafeNormalize(f.position - neighbour.position, glm::vec3(0, 0, 1));
            AddCapRectangle(mesh, f, {-outer, bottom}, {outer, 0.0f}, outward);
            AddCapRectangle(mesh, f, {-outer, 0.0f}, {-half, top}, outward);
            AddCapRectangle(mesh, f, {half, 0.0f}, {outer, top}, outward);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

}  // namespace platform
