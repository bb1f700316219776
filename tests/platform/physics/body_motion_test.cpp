// Motion of PhysicsWorld bodies: gravity switch, kinematic bodies, force modes, explosions,
// constraints, sleeping, solid contacts and bad input.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/world_fixture.h"

namespace physics_test {
namespace {


// Damping is set to zero so that speeds and distances can be compared with plain formulas; with
// damping each step would take a little speed away. The radius of 0.5 matters wherever balls must
// stay apart or meet.
BodyId FreeBall(PhysicsWorld& world, glm::vec3 position, bool useGravity, float mass = 1.0f) {
    BodyDesc desc;
    desc.position = position;
    desc.useGravity = useGravity;
    desc.mass = mass;
    desc.linearDamping = 0.0f;
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, Sphere(0.5f));
    return body;
}

void Steps(PhysicsWorld& world, int n) {
    for (int i = 0; i < n; ++i) world.Step();
}

TEST(Gravity, SwitchPerBody) {
    PhysicsWorld world;
    const BodyId falling = FreeBall(world, glm::vec3(0, 10, 0), true);
    const BodyId floating = FreeBall(world, glm::vec3(5, 10, 0), false);
    Steps(world, 60);
    // One second of free fall: about g/2 down, at about g units/s.
    EXPECT_NEAR(world.position(falling).y, 10.0f - 0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(world.velocity(falling).y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(world.position(floating).y, 10.0f);

    world.SetUseGravity(falling, false);
    // Switching gravity off stops the acceleration but not the 9.81 units/s already gathered;
    // without this line the ball would drift on and miss heldAt.
    world.SetVelocity(falling, glm::vec3(0.0f));
    world.SetUseGravity(floating, true);
    const float heldAt = world.position(falling).y;
    Steps(world, 30);
    EXPECT_FLOAT_EQ(world.position(falling).y, heldAt);
    EXPECT_LT(world.position(floating).y, 9.0f);
    EXPECT_FALSE(world.usesGravity(falling));
}

TEST(Gravity, OwnConstantGravityThroughVelocity) {
    // A body with the engine's gravity off whose caller lowers its vertical speed each
    // step (a ball's jump) reaches the apex v^2 / 2g above its start.
    PhysicsWorld world;
    const BodyId ball = FreeBall(world, glm::vec3(0.0f), false);
    const float gravity = 30.0f, apex = 7.0f;
    // sqrt(2 * 30 * 7) is about 20.5 units/s, used up after 0.68 s or 41 steps, so the 120 steps
    // of the loop include the apex.
    world.SetVelocity(ball, glm::vec3(0, std::sqrt(2 * gravity * apex), 0));
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        const glm::vec3 v = world.velocity(ball);
        // Speed is lowered before the step moves the ball, so each step travels at its end speed.
        // That costs about v * kStep / 2 = 0.17 of height, an apex near 6.83, which the tolerance
        // of 0.3 covers.
        world.SetVelocity(ball, glm::vec3(v.x, v.y - gravity * kStep, v.z));
        world.Step();
        highest = std::max(highest, world.position(ball).y);
    }
    EXPECT_NEAR(highest, apex, 0.3f);
}

TEST(Kinematic, DoesNotFallAndIgnoresForces) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = glm::vec3(0, 5, 0);
    // Gravity is asked for on purpose: the body must stay put because it is kinematic, not because
    // gravity is off.
    desc.useGravity = true;
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, Sphere(0.5f));
    world.AddForce(body, glm::vec3(0, 0, 100), ForceMode::Impulse);
    world.AddExplosionForce(body, 100, glm::vec3(0, 4, 0), 10);
    Steps(world, 60);
    EXPECT_EQ(world.position(body), glm::vec3(0, 5, 0));

    // The move is carried out by the next step: 1 unit in 1/60 s reads as 60 units/s. A step
    // without a new move must then report zero, or the old speed would linger.
    world.MoveTo(body, glm::vec3(0, 5, 1), glm::quat(1, 0, 0, 0));
    world.Step();
    EXPECT_NEAR(world.velocity(body).z, 60.0f, 1e-3f) << "velocity of its last move";
    world.Step();
    EXPECT_EQ(world.velocity(body), glm::vec3(0.0f));
}

TEST(Kinematic, SwitchingToDynamicStartsAtRestAndFalls) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = glm::vec3(0, 5, 0);
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, Sphere(0.5f));
    // Covering 2 units in one step gives the body 120 units/s. The switch to dynamic has to drop
    // that speed, which the later check of z still at 2 confirms.
    world.MoveTo(body, glm::vec3(0, 5, 2), glm::quat(1, 0, 0, 0));
    world.Step();
    world.SetBodyType(body, BodyType::Dynamic);
    EXPECT_EQ(world.velocity(body), glm::vec3(0.0f));
    Steps(world, 30);
    EXPECT_LT(world.position(body).y, 4.0f);
    EXPECT_NEAR(world.position(body).z, 2.0f, 1e-4f);
    world.SetBodyType(body, BodyType::Kinematic);
    const glm::vec3 heldAt = world.position(body);
    Steps(world, 30);
    EXPECT_EQ(world.position(body), heldAt);
}

TEST(Forces, ModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedDv;  // for 10 units along z on a body of mass 2
    };
    // Worked out for 10 units, mass 2 and a step of 1/60 s: 0.083, 0.167, 5 and 10. Only Force and
    // Impulse divide by the mass, and only Force and Acceleration scale with the step.
    const Case cases[] = {{ForceMode::Force, 10.0f * kStep / 2.0f},
                          {ForceMode::Acceleration, 10.0f * kStep},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        PhysicsWorld world;
        const BodyId body = FreeBall(world, glm::vec3(0.0f), false, 2.0f);
        world.AddForce(body, glm::vec3(0, 0, 10), c.mode);
        world.Step();
        EXPECT_NEAR(world.velocity(body).z, c.expectedDv, 1e-4f);
        world.Step();  // forces last one step; impulses are not repeated
        EXPECT_NEAR(world.velocity(body).z, c.expectedDv, 1e-4f);
    }
}

TEST(Forces, FrozenBodyDoesNotMoveUntilUnfrozen) {
    PhysicsWorld world;
    const BodyId piece = FreeBall(world, glm::vec3(0.0f), true);
    world.SetConstraints(piece, kFreezeAll);
    // Pushed upwards while frozen. If the push were stored, 10 steps after unfreezing would lift
    // the ball by 0.67 and gravity take back only 0.15, so the final check would fail.
    world.AddForce(piece, glm::vec3(3, 4, 5), ForceMode::VelocityChange);
    Steps(world, 10);
    EXPECT_EQ(world.position(piece), glm::vec3(0.0f));
    world.SetConstraints(piece, kFreezeNone);
    Steps(world, 10);
    EXPECT_LT(world.position(piece).y, 0.0f);
}

// A wall of pieces shattered by an explosion just behind its middle.
TEST(Explosion, PushesPiecesAwayFallingOffWithDistance) {
    PhysicsWorld world;
    std::vector<BodyId> pieces;
    for (int column = -2; column <= 2; ++column) {
        for (int row = 0; row < 3; ++row) {
            BodyDesc desc;
            desc.position = glm::vec3(column * 1.0f, row * 1.0f + 0.5f, 0.0f);
            desc.useGravity = false;
            const BodyId piece = world.CreateBody(desc);
            world.AddCollider(piece, Box(glm::vec3(0.98f)));
            world.Sleep(piece);
            pieces.push_back(piece);
        }
    }
    const glm::vec3 centre(0.0f, 0.5f, -1.0f);
    const float radius = 2.5f;
    for (BodyId piece : pieces)
        world.AddExplosionForce(piece, 10.0f, centre, radius, 1.0f, ForceMode::VelocityChange);

    for (BodyId piece : pieces) {
        const glm::vec3 p = world.position(piece);
        const glm::vec3 v = world.velocity(piece);
        // Distance from the centre to the nearest point of the piece, by clamping the centre into
        // its box; 0.49 is half of 0.98. No step has run yet, so the boxes are still unrotated.
        // The middle bottom piece is 0.51 away and gets 10 * (1 - 0.51 / 2.5) = 7.96.
        const float closest = glm::length(glm::clamp(centre, p - 0.49f, p + 0.49f) - centre);
        if (closest > radius) {
            EXPECT_EQ(v, glm::vec3(0.0f)) << "out of reach at " << p.x << "," << p.y;
            EXPECT_TRUE(world.IsSleeping(piece));
            continue;
        }
        EXPECT_FALSE(world.IsSleeping(piece));
        // The upwards modifier of 1 lowers the centre by 1 for the direction only; the speed below
        // is still reckoned from the real centre.
        EXPECT_GT(glm::dot(v, p - (centre - glm::vec3(0, 1, 0))), 0.0f) << "pushed away";
        EXPECT_GT(v.z, 0.0f);
        EXPECT_NEAR(glm::length(v), 10.0f * (1.0f - closest / radius), 1e-3f);
    }
    // The nearest piece flies fastest.
    const glm::vec3 middle = world.velocity(pieces[6]);  // column 0, row 0
    for (BodyId piece : pieces) EXPECT_LE(glm::length(world.velocity(piece)), glm::length(middle) + 1e-4f);

    std::vector<glm::vec3> before;
    for (BodyId piece : pieces) before.push_back(world.position(piece));
    Steps(world, 10);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const glm::vec3 moved = world.position(pieces[i]) - before[i];
        if (world.velocity(pieces[i]) != glm::vec3(0.0f)) {
            EXPECT_GT(moved.z, 0.0f);
        }
    }
}

TEST(Explosion, UpwardsModifierLiftsAndZeroRadiusReachesEverything) {
    PhysicsWorld world;
    const BodyId level = FreeBall(world, glm::vec3(0, 0, 50), false);
    world.Sleep(level);
    // Radius zero means no limit and no fall-off: the full 4 units/s arrives from 50 away.
    world.AddExplosionForce(level, 4.0f, glm::vec3(0.0f), 0.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(world.velocity(level).z, 4.0f, 1e-4f);
    EXPECT_NEAR(world.velocity(level).y, 0.0f, 1e-4f);

    // In the same place as the first ball, which does not matter as long as this test never calls
    // Step.
    const BodyId lifted = FreeBall(world, glm::vec3(0, 0, 50), false);
    world.AddExplosionForce(lifted, 4.0f, glm::vec3(0.0f), 0.0f, 50.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(world.velocity(lifted).y, world.velocity(lifted).z, 1e-3f)
        << "centre lowered by 50: 45 degrees up";
}

TEST(SolidContacts, BallLandsRestsAndLeaves) {
    PhysicsWorld world;
    BodyDesc groundDesc;
    groundDesc.type = BodyType::Static;
    const BodyId ground = world.CreateBody(groundDesc);
    world.AddCollider(ground, Box(glm::vec3(20, 1, 20)));  // top at y = 0.5
    const BodyId ball = FreeBall(world, glm::vec3(0, 2, 0), true);

    EventLog log;
    // The ball falls 1 unit to touch at y = 1, about 27 steps, which leaves some 33 of the 60 for
    // Stay events.
    log.StepAndCollect(world, 60);
    ASSERT_EQ(log.Count(ContactPhase::Enter), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit), 0);
    EXPECT_GT(log.Count(ContactPhase::Stay), 10);
    EXPECT_NEAR(world.position(ball).y, 1.0f, 0.05f);
    const ContactEvent& enter = log.entries[0].event;
    EXPECT_FALSE(enter.isTrigger);
    // Either body may be A, so the expected direction is turned round when the ball is B.
    const glm::vec3 towardsA = enter.bodyA == ball ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    EXPECT_GT(glm::dot(enter.normal, towardsA), 0.9f) << "normal points from B to A";

    world.SetPose(ball, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
    log.StepAndCollect(world, 2);
    EXPECT_EQ(log.Count(ContactPhase::Exit), 1);
}

TEST(SolidContacts, FastBallDoesNotPassThroughAThinWall) {
    PhysicsWorld world;
    BodyDesc wallDesc;
    wallDesc.type = BodyType::Static;
    const BodyId wall = world.CreateBody(wallDesc);
    world.AddCollider(wall, Box(glm::vec3(4, 4, 0.1f)));
    BodyDesc ballDesc;
    ballDesc.position = glm::vec3(0, 0, -3);
    ballDesc.useGravity = false;
    const BodyId ball = world.CreateBody(ballDesc);
    world.AddCollider(ball, Sphere(0.2f));
    // About 1.67 units per step: the ball goes from -3 to -1.33 to 0.33, and both later places are
    // clear of the wall, which it touches only within 0.25 of z = 0. Testing end positions alone
    // would miss the hit.
    world.SetVelocity(ball, glm::vec3(0, 0, 100));
    Steps(world, 30);
    EXPECT_LT(world.position(ball).z, 0.0f);
}

TEST(Sleeping, SleepsUntilWokenOrTouched) {
    PhysicsWorld world;
    const BodyId piece = FreeBall(world, glm::vec3(0.0f), true);
    world.Sleep(piece);
    Steps(world, 30);
    EXPECT_TRUE(world.IsSleeping(piece));
    EXPECT_EQ(world.position(piece), glm::vec3(0.0f));
    world.WakeUp(piece);
    Steps(world, 5);
    EXPECT_FALSE(world.IsSleeping(piece));
    EXPECT_LT(world.position(piece).y, 0.0f);

    // A dynamic body hitting a sleeper wakes it.
    const BodyId sleeper = FreeBall(world, glm::vec3(10, 0, 0), false);
    world.Sleep(sleeper);
    // A gap of 2 at 10 units/s closes in about 12 steps, leaving the rest for the sleeper to be
    // pushed along. Gravity is off for both so that they meet head on.
    const BodyId hitter = FreeBall(world, glm::vec3(10, 0, -3), false);
    world.SetVelocity(hitter, glm::vec3(0, 0, 10));
    Steps(world, 30);
    EXPECT_GT(world.position(sleeper).z, 0.1f);
}

TEST(BadInput, ClearErrorsAndNothingChanged) {
    PhysicsWorld world;
    BodyDesc massless;
    massless.mass = 0.0f;
    EXPECT_THROW(world.CreateBody(massless), std::invalid_argument);
    BodyDesc farAway;
    farAway.position = glm::vec3(NAN, 0, 0);
    EXPECT_THROW(world.CreateBody(farAway), std::invalid_argument);
    BodyDesc badLayer;
    badLayer.layer = 40;
    EXPECT_THROW(world.CreateBody(badLayer), std::invalid_argument);
    EXPECT_EQ(world.bodyCount(), 0u);

    const BodyId body = world.CreateBody(BodyDesc{});
    EXPECT_THROW(world.AddCollider(body, Sphere(-1.0f)), std::invalid_argument);
    ColliderDesc mesh;
    mesh.shape = TriangleMeshShape{std::make_shared<TriangleMesh>(
        TriangleMesh{{glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)}, {0, 1, 2}})};
    EXPECT_THROW(world.AddCollider(body, mesh), std::invalid_argument) << "mesh on a dynamic body";
    const BodyId ground = world.CreateBody(BodyDesc{BodyType::Static});
    // One vertex but indices up to 2: the mesh is refused for itself, since the body is static.
    ColliderDesc brokenMesh;
    brokenMesh.shape =
        TriangleMeshShape{std::make_shared<TriangleMesh>(TriangleMesh{{glm::vec3(0)}, {0, 1, 2}})};
    EXPECT_THROW(world.AddCollider(ground, brokenMesh), std::invalid_argument);
    // The very mesh refused on the dynamic body is accepted here, which shows that the body type
    // was the reason.
    EXPECT_NO_THROW(world.AddCollider(ground, mesh));
    EXPECT_THROW(world.SetMass(body, -2.0f), std::invalid_argument);
    EXPECT_FLOAT_EQ(world.mass(body), 1.0f);
    EXPECT_THROW(world.SetFixedTimeStep(0.0f), std::invalid_argument);

    // After this the handle is stale: calls that need the body throw, a second destroy included,
    // while Contains just answers false.
    world.DestroyBody(body);
    EXPECT_THROW(world.velocity(body), std::invalid_argument);
    EXPECT_THROW(world.DestroyBody(body), std::invalid_argument);
    EXPECT_FALSE(world.Contains(body));
}

}  // namespace
}  // namespace physics_test
