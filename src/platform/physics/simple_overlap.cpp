/*
 * Measures gaps and first touches between spheres and boxes with closed formulas. Box cases are
 * turned into the box's own frame, where the nearest point is a plain clamp, and the result is
 * rotated back. SimpleShapesTouch picks a separation helper by shape kind and compares its signed
 * distance with the tolerance. SweptSphereHit solves a quadratic for the fraction of the path at
 * first touch, then derives the point and normal from the sphere's centre there. No state is kept
 * between calls.
 */
#include "platform/physics/simple_overlap.h"

#include <cmath>
#include <utility>

namespace platform::physics_detail {

namespace {

using Kind = SimpleShape::Kind;

struct Separation {
    float distance = 0.0f;  // negative when overlapping
    glm::vec3 pointOnSecond{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from the second shape towards the first
};

Separation SphereFromSphere(const SimpleShape& sphere, const SimpleShape& other) {
    const glm::vec3 between = sphere.centre - other.centre;
    const float length = glm::length(between);
    Separation s;
    // Coincident centres give no direction, so up is used and the division by zero is avoided.
    s.normal = length > 1e-6f ? between / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // Radii 1 and 2 with centres 2.5 apart give -0.5: an overlap half a unit deep.
    s.distance = length - sphere.radius - other.radius;
    s.pointOnSecond = other.centre + s.normal * other.radius;
    return s;
}

Separation SphereFromBox(const SimpleShape& sphere, const SimpleShape& box) {
    const glm::vec3 local = glm::inverse(box.rotation) * (sphere.centre - box.centre);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    Separation s;
    glm::vec3 normal;
    glm::vec3 surface = clamped;
    // Clamping leaves an inside point bit for bit unchanged, so exact equality is a valid test. A
    // centre right on a face also lands here, which keeps a zero-length `outside` out of the other
    // branch.
    if (clamped == local) {
        // Centre inside: out through the nearest face.
        const glm::vec3 depth = box.halfExtents - glm::abs(local);
        // Picks the axis with the least depth; ties keep the earlier axis. With half extents of 1
        // and local (0.2, 0.9, 0) the depths are (0.8, 0.1, 1), so the way out is +y and a sphere
        // of radius 0.5 gets distance -0.6.
        int axis = 0;
        if (depth.y < depth[axis]) axis = 1;
        if (depth.z < depth[axis]) axis = 2;
        normal = glm::vec3(0.0f);
        normal[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
        surface[axis] = normal[axis] * box.halfExtents[axis];
        s.distance = -depth[axis] - sphere.radius;
    } else {
        const glm::vec3 outside = local - clamped;
        const float length = glm::length(outside);
        normal = outside / length;
        s.distance = length - sphere.radius;
    }
    // A direction is only rotated back to world space; the surface point also needs the box's
    // centre added.
    s.normal = box.rotation * normal;
    s.pointOnSecond = box.centre + box.rotation * surface;
    return s;
}

// The point of `shape`'s surface nearest to `point` (for a box, `point` itself inside it).
glm::vec3 NearestPointOn(const SimpleShape& shape, const glm::vec3& point) {
    if (shape.kind == Kind::Box)
        return ClosestPointOnBox(shape.centre, shape.rotation, shape.halfExtents, point);
    const glm::vec3 between = point - shape.centre;
    const float length = glm::length(between);
    const glm::vec3 direction = length > 1e-6f ? between / length : glm::vec3(0.0f, 1.0f, 0.0f);
    return shape.centre + direction * shape.radius;
}

// The first t in [low, high] where a t^2 + b t + c <= 0 (a >= 0), if any.
std::optional<float> FirstWithin(float a, float b, float c, float low, float high) {
    auto value = [&](float t) { return (a * t + b) * t + c; };
    // A range that starts within reach answers with its own start, so a sphere already touching
    // yields the earliest possible time.
    if (value(low) <= 0.0f) return low;
    // With no quadratic term the expression is a straight line, or a constant that is already
    // known to be positive. Dividing by 2a below would fail here.
    if (a <= 1e-12f) {
        if (std::abs(b) <= 1e-12f) return std::nullopt;
        const float t = -c / b;
        return (t >= low && t <= high) ? std::optional<float>(t) : std::nullopt;
    }
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is where the curve first drops to zero; the larger one is where the sphere
    // leaves again. For a = 100, b = -100, c = 24 the discriminant is 400 and t is 0.4.
    const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    return (t >= low && t <= high) ? std::optional<float>(t) : std::nullopt;
}

// The first share of the way from `from` along `way` at which a sphere of `radius` touches
// the box: the squared distance to a box along a line is a convex piecewise quadratic whose
// pieces change where the line crosses a face plane.
std::optional<float> FirstTouchOfBox(const glm::vec3& from, const glm::vec3& way, float radius,
                                     const SimpleShape& box) {
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 start = toLocal * (from - box.centre);
    const glm::vec3 step = toLocal * way;
    const glm::vec3& half = box.halfExtents;
    // Room for the start, the end and two face planes on each of three axes.
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Motion parallel to a pair of faces never crosses them, and the division below would blow
        // up.
        if (std::abs(step[axis]) <= 1e-12f) continue;
        for (float plane : {half[axis], -half[axis]}) {
            const float t = (plane - start[axis]) / step[axis];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    cuts[count++] = 1.0f;
    // At most eight values: insertion order.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    }
    for (int piece = 0; piece + 1 < count; ++piece) {
        const float low = cuts[piece];
        const float high = cuts[piece + 1];
        // No face plane is crossed within a piece, so its middle tells on which side of each face
        // the whole piece lies.
        const float middle = 0.5f * (low + high);
        float a = 0.0f;
        float b = 0.0f;
        // The three coefficients describe squared distance minus squared radius, which is zero or
        // less exactly when the sphere touches.
        float c = -radius * radius;
        for (int axis = 0; axis < 3; ++axis) {
            const float at = start[axis] + middle * step[axis];
            // An axis on which the centre lies between the faces adds no distance. If that holds
            // on all three, c stays at minus the squared radius and the piece counts as touching
            // from its start.
            if (std::abs(at) <= half[axis]) continue;
            const float excess = start[axis] - (at > 0.0f ? half[axis] : -half[axis]);
            a += step[axis] * step[axis];
            b += 2.0f * step[axis] * excess;
            c += excess * excess;
        }
        // Pieces are visited in path order, so the first answer is the earliest touch. For half
        // extents of 1, radius 1, start x = -5 and step 10, the first piece is 0 to 0.4 with a =
        // 100, b = -80, c = 15. That gives t = 0.3, placing the centre at x = -2, one radius off
        // the face.
        if (auto t = FirstWithin(a, b, c, low, high)) return t;
    }
    return std::nullopt;
}

}  // namespace

glm::vec3 ClosestPointOnBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& halfExtents,
                            const glm::vec3& point) {
    const glm::vec3 local = glm::inverse(rotation) * (point - centre);
    return centre + rotation * glm::clamp(local, -halfExtents, halfExtents);
}

std::optional<SweptHit> SweptSphereHit(const glm::vec3& from, const glm::vec3& to, float radius,
                                       const SimpleShape& target) {
    const glm::vec3 way = to - from;
    std::optional<float> fraction;
    if (target.kind == Kind::Sphere) {
        const glm::vec3 offset = from - target.centre;
        const float reach = radius + target.radius;
        // Expands the squared distance between the centres along the path, less the squared sum of
        // the radii. When `from` equals `to`, a and b are zero and only a touch at the start can
        // be found.
        fraction = FirstWithin(glm::dot(way, way), 2.0f * glm::dot(way, offset),
                               glm::dot(offset, offset) - reach * reach, 0.0f, 1.0f);
    } else {
        fraction = FirstTouchOfBox(from, way, radius, target);
    }
    if (!fraction) return std::nullopt;
    SweptHit hit;
    hit.fraction = *fraction;
    const glm::vec3 centre = from + way * *fraction;
    hit.point = NearestPointOn(target, centre);
    const glm::vec3 away = centre - hit.point;
    const float length = glm::length(away);
    const float wayLength = glm::length(way);
    // A centre inside the box is its own nearest point, leaving no direction. The normal then
    // opposes the motion, or points up when there is no motion either.
    hit.normal =
        length > 1e-6f ? away / length : (wayLength > 1e-6f ? -way / wayLength : glm::vec3(0.0f, 1.0f, 0.0f));
    return hit;
}

bool SimpleShapesTouch(const SimpleShape& a, const SimpleShape& b, float tolerance, ContactSample& sample) {
    Separation s;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        s = SphereFromSphere(a, b);
    } else if (a.kind == Kind::Sphere) {
        s = SphereFromBox(a, b);
    } else if (b.kind == Kind::Sphere) {
        // Measured from the box's side, then turned round: the point lies on the sphere.
        const Separation fromBox = SphereFromBox(b, a);
        s.distance = fromBox.distance;
        // SphereFromBox points from the box `a` to the sphere `b`, while callers expect the
        // direction from b towards a.
        s.normal = -fromBox.normal;
        s.pointOnSecond = b.centre + s.normal * b.radius;
    } else {
        return false;
    }
    // Written as a negation so that a NaN distance counts as not touching. `sample` is left
    // untouched on this path.
    if (!(s.distance <= tolerance)) return false;
    sample.point = s.pointOnSecond;
    sample.normal = s.normal;
    return true;
}

}  // namespace platform::physics_detail
