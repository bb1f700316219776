#include "platform/physics/simple_overlap.h"

#include <cmath>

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
    s.normal = length > 1e-6f ? between / length : glm::vec3(0.0f, 1.0f, 0.0f);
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
    if (clamped == local) {
        // Centre inside: out through the nearest face.
        const glm::vec3 depth = box.halfExtents - glm::abs(local);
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
    s.normal = box.rotation * normal;
    s.pointOnSecond = box.centre + box.rotation * surface;
    return s;
}

}  // namespace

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
        s.normal = -fromBox.normal;
        s.pointOnSecond = b.centre + s.normal * b.radius;
    } else {
        return false;
    }
    if (!(s.distance <= tolerance)) return false;
    sample.point = s.pointOnSecond;
    sample.normal = s.normal;
    return true;
}

}  // namespace platform::physics_detail
