// The light debris body: flight, landing on its ground patch, rest, freezing and pushes.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ballistic_body.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Only the half size is set; the rest keeps its defaults. The heights checked below count on that
// default plane lying at y = 0 with its middle at the origin.
platform::BallisticGround Patch(float halfWidth, float halfDepth) {
    platform::BallisticGround ground;
    ground.halfSize = glm::vec2(halfWidth, halfDepth);
    return ground;
}

// Steps while the summed time is below seconds, so a part of a step counts as a whole one, and
// float rounding in the sum can add one more. Checks on moving bodies after it therefore use
// bounds, not exact distances.
void StepFor(platform::BallisticBody& body, float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) body.Step(kStep, kGravity);
}

TEST(BallisticBody, FliesOnAParabolaWithoutGround) {
    platform::BallisticBody body;
    body.Place(glm::vec3(0.0f, 10.0f, 0.0f), kIdentity, glm::vec3(0.5f));
    body.AddVelocityChange(glm::vec3(3.0f, 4.0f, 0.0f));
    const int steps = 30;
    for (int i = 0; i < steps; ++i) body.Step(kStep, kGravity);
    // With t = 0.5 the exact height is 10 + 2 - 1.226 = 10.774. Updating velocity before position
    // lowers that by 9.81 * t * kStep / 2, about 0.041, half of the tolerance allowed below.
    const float t = steps * kStep;
    EXPECT_NEAR(body.position().x, 3.0f * t, 1e-3f);
    // Semi-implicit Euler runs a little below the exact curve; within a step's worth.
    EXPECT_NEAR(body.position().y, 10.0f + 4.0f * t - 0.5f * 9.81f * t * t, 9.81f * t * kStep);
    EXPECT_NEAR(body.velocity().y, 4.0f - 9.81f * t, 1e-3f);
}

TEST(BallisticBody, LandsOnItsGroundAndFallsAsleepThere) {
    struct Case {
        const char* name;
        glm::quat rotation;
        glm::vec3 push;
    };
    const Case cases[] = {
        {"dropped flat", kIdentity, glm::vec3(0.0f)},
        {"thrown sideways", kIdentity, glm::vec3(2.0f, 3.0f, 1.0f)},
        {"dropped on an edge", glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 0.0f, 1.0f)),
         glm::vec3(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::BallisticBody body;
        body.Place(glm::vec3(0.0f, 3.0f, 0.0f), c.rotation, glm::vec3(1.0f, 0.5f, 1.0f));
        body.SetGround(Patch(20.0f, 20.0f));
        body.AddVelocityChange(c.push);
        StepFor(body, 6.0f);
        EXPECT_TRUE(body.IsSleeping());
        // At rest on a face: the centre is half a box side above the ground, never under it.
        const float height = body.position().y;
        // Place takes half extents, so the box is 2 x 1 x 2 and rests with its centre at 0.5 on a
        // broad face or 1.0 on a side; the tilted case may end on either.
        EXPECT_GT(height, 0.45f);
        EXPECT_LT(height, 1.05f);
        // Compared exactly: falling asleep has to clear the velocity, not just leave it small.
        EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    }
}

TEST(BallisticBody, BouncesLowerEachTimeItLands) {
    platform::BallisticBody body;
    body.restitution = 0.5f;
    body.Place(glm::vec3(0.0f, 5.0f, 0.0f), kIdentity, glm::vec3(0.5f));
    body.SetGround(Patch(5.0f, 5.0f));
    float lastUpSpeed = 1e9f;
    int bounces = 0;
    bool wasFalling = false;
    for (int i = 0; i < 600 && bounces < 2; ++i) {
        const bool falling = body.velocity().y < 0.0f;
        body.Step(kStep, kGravity);
        if (wasFalling && body.velocity().y > 0.0f) {
            EXPECT_LT(body.velocity().y, lastUpSpeed);
            lastUpSpeed = body.velocity().y;
            ++bounces;
        }
        wasFalling = falling || body.velocity().y < 0.0f;
    }
    EXPECT_EQ(bounces, 2);
}

TEST(BallisticBody, OffItsGroundPatchItFallsOnPastThePlane) {
    platform::BallisticBody body;
    // The box spans x from 5.5 to 6.5 and the patch ends at 5, so no part of it is over the
    // ground. One second of free fall takes it from 1 to about -4.
    body.Place(glm::vec3(6.0f, 1.0f, 0.0f), kIdentity, glm::vec3(0.5f));
    body.SetGround(Patch(5.0f, 5.0f));
    StepFor(body, 1.0f);
    EXPECT_LT(body.position().y, -1.0f);
    EXPECT_FALSE(body.IsSleeping());
}

// A box hovering just clear of its ground (a corner 0.1 above it) meets the ground once its
// corner reaches lower: the ground tilted under it, or the box turned by its spin.
TEST(BallisticBody, AHoveringBoxTouchesOnceTheGroundOrItsTurnBringsACornerDown) {
    struct Case {
        const char* name;
        float tilt;  // of the ground about z, degrees
        float spin;  // about z, radians/s
    };
    const Case cases[] = {{"ground tilted", 45.0f, 0.0f}, {"box turning", 0.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::BallisticBody body;
        body.SetUseGravity(false);
        body.Place(glm::vec3(0.0f, 0.6f, 0.0f), kIdentity, glm::vec3(0.5f));
        body.SetGround(Patch(20.0f, 20.0f));
        StepFor(body, 0.1f);
        ASSERT_FALSE(body.touchingGround());
        platform::BallisticGround tilted = Patch(20.0f, 20.0f);
        const glm::quat turn = glm::angleAxis(glm::radians(c.tilt), glm::vec3(0.0f, 0.0f, 1.0f));
        tilted.up = turn * tilted.up;
        tilted.right = turn * tilted.right;
        body.SetGround(tilted);
        body.SetAngularVelocity(glm::vec3(0.0f, 0.0f, c.spin));
        bool touched = false;
        for (int i = 0; i < 30 && !touched; ++i) {
            body.Step(kStep, kGravity);
            touched = body.touchingGround();
        }
        EXPECT_TRUE(touched);
    }
}

TEST(BallisticBody, FrozenOrAsleepItStaysUntilPushed) {
    platform::BallisticBody body;
    body.Place(glm::vec3(0.0f, 2.0f, 0.0f), kIdentity, glm::vec3(0.5f));
    body.SetFrozen(true);
    body.AddVelocityChange(glm::vec3(0.0f, 5.0f, 0.0f));
    StepFor(body, 0.5f);
    EXPECT_EQ(body.position(), glm::vec3(0.0f, 2.0f, 0.0f)) << "frozen: pushes are ignored";

    body.SetFrozen(false);
    body.Sleep();
    StepFor(body, 0.5f);
    EXPECT_EQ(body.position(), glm::vec3(0.0f, 2.0f, 0.0f)) << "asleep: gravity waits";
    body.AddVelocityChange(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(body.IsSleeping());
    StepFor(body, 0.1f);
    EXPECT_GT(body.position().x, 0.05f);
    // Gravity alone has to win here. Had the upward push of 5 made while frozen been kept, the
    // body would have risen by nearly 0.5 in this 0.1 s.
    EXPECT_LT(body.position().y, 2.0f);
}

TEST(BallisticBody, ExplosionPushesAwayWithinItsRadiusOnly) {
    platform::BallisticBody near;
    near.Place(glm::vec3(2.0f, 0.5f, 0.0f), kIdentity, glm::vec3(0.5f));
    near.AddExplosionVelocityChange(10.0f, glm::vec3(0.0f, 0.5f, 0.0f), 4.0f, 0.0f);
    // The closest point is 1.5 from the centre: 10 x (1 - 1.5 / 4), straight along +x.
    EXPECT_NEAR(near.velocity().x, 10.0f * (1.0f - 1.5f / 4.0f), 1e-4f);
    EXPECT_NEAR(near.velocity().y, 0.0f, 1e-5f);

    platform::BallisticBody far;
    far.Place(glm::vec3(9.0f, 0.5f, 0.0f), kIdentity, glm::vec3(0.5f));
    // Put to sleep first, so that the last check can tell an ignored explosion from one that adds
    // nothing but still wakes the body. The nearest point is 8.5 away, the radius 4.
    far.Sleep();
    far.AddExplosionVelocityChange(10.0f, glm::vec3(0.0f, 0.5f, 0.0f), 4.0f, 0.0f);
    EXPECT_EQ(far.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(far.IsSleeping()) << "out of reach: not woken";
}

}  // namespace
