// Exact sphere/sphere and sphere/box overlap answers used by the trigger checks.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/simple_overlap.h"

namespace {

using platform::physics_detail::ContactSample;
using platform::physics_detail::SimpleShape;
using platform::physics_detail::SimpleShapesTouch;
using Kind = SimpleShape::Kind;

constexpr float kTolerance = 1e-3f;

SimpleShape Sphere(const glm::vec3& centre, float radius) {
    SimpleShape s;
    s.kind = Kind::Sphere;
    s.centre = centre;
    s.radius = radius;
    return s;
}

SimpleShape Box(const glm::vec3& centre, const glm::vec3& half, float yawDegrees = 0.0f) {
    SimpleShape s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.halfExtents = half;
    s.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return s;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(SimpleOverlap, TouchingIsDecidedByTheTrueDistance) {
    const SimpleShape unitBox = Box(glm::vec3(0.0f), glm::vec3(1.0f));
    struct Case {
        const char* name;
        SimpleShape a, b;
        bool touching;
    };
    const Case cases[] = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.1f, 0, 0}, 1), false},
        {"spheres just touching", Sphere({0, 0, 0}, 1), Sphere({2.0005f, 0, 0}, 1), true},
        {"spheres inside each other", Sphere({0, 0, 0}, 1), Sphere({0, 0, 0}, 0.5f), true},
        {"sphere before a face", Sphere({2.2f, 0, 0}, 1), unitBox, false},
        {"sphere on a face", Sphere({1.9f, 0, 0}, 1), unitBox, true},
        // Near a corner the box's bounds would say yes; the true distance says no.
        {"sphere off a corner", Sphere({1.6f, 1.6f, 1.6f}, 1), unitBox, false},
        {"sphere on a corner", Sphere({1.5f, 1.5f, 1.5f}, 1), unitBox, true},
        {"sphere centre inside", Sphere({0.2f, 0.1f, 0}, 0.1f), unitBox, true},
        {"box first, sphere second", unitBox, Sphere({0, 1.5f, 0}, 0.6f), true},
        // A box turned 45 degrees reaches sqrt(2) along x.
        {"turned box reaches further", Sphere({2.3f, 0, 0}, 1), Box({0, 0, 0}, glm::vec3(1.0f), 45.0f), true},
        {"turned box, out of reach", Sphere({2.5f, 0, 0}, 1), Box({0, 0, 0}, glm::vec3(1.0f), 45.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactSample sample;
        EXPECT_EQ(SimpleShapesTouch(c.a, c.b, kTolerance, sample), c.touching);
    }
}

TEST(SimpleOverlap, SampleLiesOnTheSecondShapeAndPointsTowardsTheFirst) {
    ContactSample sample;
    // Sphere against a box face: point on the face, normal out of it towards the sphere.
    ASSERT_TRUE(
        SimpleShapesTouch(Sphere({1.5f, 0.2f, 0}, 1), Box({0, 0, 0}, glm::vec3(1.0f)), kTolerance, sample));
    ExpectNear(sample.point, {1.0f, 0.2f, 0.0f});
    ExpectNear(sample.normal, {1.0f, 0.0f, 0.0f});
    // The same pair the other way round: point on the sphere, normal towards the box.
    ASSERT_TRUE(
        SimpleShapesTouch(Box({0, 0, 0}, glm::vec3(1.0f)), Sphere({1.5f, 0.2f, 0}, 1), kTolerance, sample));
    ExpectNear(sample.point, {0.5f, 0.2f, 0.0f});
    ExpectNear(sample.normal, {-1.0f, 0.0f, 0.0f});
    // A centre inside the box leaves through the nearest face (+y here).
    ASSERT_TRUE(SimpleShapesTouch(Sphere({0.1f, 0.8f, 0}, 0.1f), Box({0, 0, 0}, glm::vec3(1.0f)), kTolerance,
                                  sample));
    ExpectNear(sample.point, {0.1f, 1.0f, 0.0f});
    ExpectNear(sample.normal, {0.0f, 1.0f, 0.0f});
    // Two spheres: point on the second, along the line of centres.
    ASSERT_TRUE(SimpleShapesTouch(Sphere({0, 0, 1.5f}, 1), Sphere({0, 0, 0}, 1), kTolerance, sample));
    ExpectNear(sample.point, {0.0f, 0.0f, 1.0f});
    ExpectNear(sample.normal, {0.0f, 0.0f, 1.0f});
}

TEST(SimpleOverlap, SweptSphereMeetsWhatItPassesOnTheWay) {
    using platform::physics_detail::SweptSphereHit;
    // A thin gate across the way, entirely passed within one move.
    const SimpleShape gate = Box({0, 0, 5}, glm::vec3(2.0f, 2.0f, 0.05f));
    struct Case {
        const char* name;
        glm::vec3 from, to;
        SimpleShape target;
        bool hits;
        float fraction;
    };
    const Case cases[] = {
        {"straight through the gate", {0, 0, 0}, {0, 0, 10}, gate, true, (5.0f - 0.05f - 0.5f) / 10.0f},
        {"past the gate's side", {3.0f, 0, 0}, {3.0f, 0, 10}, gate, false, 0.0f},
        {"grazing the gate's edge", {2.4f, 0, 0}, {2.4f, 0, 10}, gate, true, (5.0f - 0.05f - 0.3f) / 10.0f},
        {"stops short of the gate", {0, 0, 0}, {0, 0, 4.0f}, gate, false, 0.0f},
        {"starts touching", {0, 0, 4.6f}, {0, 0, 9}, gate, true, 0.0f},
        {"through a turned gate",
         {0, 0, 0},
         {0, 0, 10},
         Box({0, 0, 5}, glm::vec3(2.0f, 2.0f, 0.05f), 30.0f),
         true,
         -1.0f},
        {"through a sphere", {0, 0, 0}, {0, 0, 10}, Sphere({0, 0, 5}, 1.0f), true, 3.5f / 10.0f},
        {"beside a sphere", {0, 1.6f, 0}, {0, 1.6f, 10}, Sphere({0, 0, 5}, 1.0f), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = SweptSphereHit(c.from, c.to, 0.5f, c.target);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        if (c.fraction >= 0.0f) {
            EXPECT_NEAR(hit->fraction, c.fraction, 1e-4f);
        }
        // Where it first touches, the sphere's surface meets the target's.
        const glm::vec3 centre = glm::mix(c.from, c.to, hit->fraction);
        if (hit->fraction > 0.0f) {
            EXPECT_NEAR(glm::length(centre - hit->point), 0.5f, 1e-3f);
        }
        EXPECT_GT(glm::dot(hit->normal, c.from - c.to), 0.0f) << "normal faces the sphere's way back";
    }
}

TEST(SimpleOverlap, TwoBoxesAreLeftToTheGeneralTest) {
    ContactSample sample;
    EXPECT_FALSE(SimpleShapesTouch(Box({0, 0, 0}, glm::vec3(1.0f)), Box({0.5f, 0, 0}, glm::vec3(1.0f)),
                                   kTolerance, sample));
}

}  // namespace
