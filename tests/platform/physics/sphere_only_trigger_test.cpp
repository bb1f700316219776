// Triggers met by spheres only (ColliderDesc::metBySpheresOnly): kept out of the physics
// library, yet every contact with a sphere is the one a library trigger gives: the same
// events on the same steps, in the same order, with the same handles, points and normals.
// Each script below runs twice, with the flag off and on, and the two event logs must agree
// to the bit; each also checks what happened, so that no script passes by meeting nothing.

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "platform/physics/world_fixture.h"

namespace physics_test {
namespace {

const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

// A script builds its world with `Piece` for the triggers under test and steps it.
struct Script {
    std::string name;
    std::function<void(PhysicsWorld&, const std::function<ColliderDesc(ColliderDesc)>&, EventLog&)> run;
    std::string transitions;  // what the script must give (Stay left out)
};

bool SameEvent(const ContactEvent& a, const ContactEvent& b) {
    return a.phase == b.phase && a.isTrigger == b.isTrigger && a.endedByRemoval == b.endedByRemoval &&
           a.bodyA == b.bodyA && a.bodyB == b.bodyB && a.colliderA == b.colliderA &&
           a.colliderB == b.colliderB && a.bodyUserA == b.bodyUserA && a.bodyUserB == b.bodyUserB &&
           a.colliderUserA == b.colliderUserA && a.colliderUserB == b.colliderUserB && a.point == b.point &&
           a.normal == b.normal && a.relativeVelocity == b.relativeVelocity;
}

std::string Show(const EventLog::Entry& e) {
    return std::string(PhaseName(e.event.phase)) + "@" + std::to_string(e.step) + " " +
           std::to_string(e.event.colliderA.value) + "-" + std::to_string(e.event.colliderB.value) +
           (e.event.endedByRemoval ? " removed" : "");
}

void ExpectSameLogs(const Script& script) {
    SCOPED_TRACE(script.name);
    EventLog library, own;
    {
        PhysicsWorld world;
        script.run(
            world, [](ColliderDesc d) { return d; }, library);
    }
    {
        PhysicsWorld world;
        script.run(
            world,
            [](ColliderDesc d) {
                d.metBySpheresOnly = true;
                return d;
            },
            own);
    }
    EXPECT_EQ(library.Transitions(), script.transitions);
    ASSERT_EQ(library.entries.size(), own.entries.size()) << own.Transitions();
    for (size_t i = 0; i < library.entries.size(); ++i) {
        const auto& l = library.entries[i];
        const auto& o = own.entries[i];
        EXPECT_TRUE(l.step == o.step && SameEvent(l.event, o.event))
            << "event " << i << ": library " << Show(l) << ", own " << Show(o);
    }
}

BodyId StaticPiece(PhysicsWorld& world, glm::vec3 position, ColliderDesc desc, glm::quat rotation = kUpright,
                   int layer = 0) {
    BodyDesc body;
    body.type = BodyType::Static;
    body.position = position;
    body.rotation = rotation;
    body.layer = layer;
    body.user = 7;
    const BodyId id = world.CreateBody(body);
    desc.user = 70 + position.x;
    world.AddCollider(id, desc);
    return id;
}

// A unit box beside the path of a sphere of radius 0.5 moving along z at x = 0: the box's
// near face at x = 0.5 + gap. Touching when the gap is within a millimetre.
std::function<void(PhysicsWorld&, const std::function<ColliderDesc(ColliderDesc)>&, EventLog&)> BesidePath(
    float gap, float speed, bool triggerBall) {
    return [=](PhysicsWorld& world, const auto& piece, EventLog& log) {
        StaticPiece(world, glm::vec3(1.0f + gap, 0.0f, 0.0f), piece(Box(glm::vec3(1.0f), true)));
        const BodyId ball =
            Body(world, BodyType::Kinematic, glm::vec3(0, 0, -3.013f), Sphere(0.5f, triggerBall));
        for (int k = 1; k <= 80; ++k) {
            world.MoveTo(ball, glm::vec3(0, 0, -3.013f + speed * kStep * k), kUpright);
            log.StepAndCollect(world);
        }
    };
}

TEST(SphereOnlyTrigger, TouchingIsDecidedAsForALibraryTriggerAtTheMillimetre) {
    // At 3 units/s the ball's centre is at z = -3.013 + 0.05 k after step k; with the face
    // touched it stays within a millimetre of the box while |z| <= 0.5316 (past the face, the
    // box's edge is still that close), with a gap of 0.9 mm while |z| <= 0.51. At 240 units/s one step takes
    // it from z = -3.013 past the box to z = 0.987: only the sweep sees the piece.
    const std::vector<Script> scripts = {
        {"face touched exactly", BesidePath(0.0f, 3.0f, true), "Enter@50 Exit@71"},
        {"gap within the millimetre", BesidePath(0.0009f, 3.0f, true), "Enter@51 Exit@71"},
        {"gap just beyond the millimetre", BesidePath(0.0011f, 3.0f, true), ""},
        {"overlapping by a centimetre", BesidePath(-0.01f, 3.0f, false), "Enter@49 Exit@73"},
        {"passing through within one step", BesidePath(-0.01f, 240.0f, true), "Enter@1 Exit@1"},
        {"grazing within one step", BesidePath(0.0f, 240.0f, false), "Enter@1 Exit@1"},
        {"passing by just out of reach within one step", BesidePath(0.0011f, 240.0f, true), ""},
    };
    for (const Script& s : scripts) ExpectSameLogs(s);
}

TEST(SphereOnlyTrigger, RotatedThinAndScaledBoxesAndSpheresAtEverySpeed) {
    for (float speed : {1.7f, 12.0f, 45.0f, 160.0f}) {
        const auto run = [speed](PhysicsWorld& world, const auto& piece, EventLog& log) {
            // A row of pieces across the path: rotated, thin (its margin inside its size), scaled,
            // a sphere, and one just above the ball's reach.
            StaticPiece(world, glm::vec3(0.3f, 0.0f, 0.0f), piece(Box(glm::vec3(1.0f, 2.0f, 0.6f), true)),
                        glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f))));
            StaticPiece(world, glm::vec3(-0.2f, 0.1f, 1.5f), piece(Box(glm::vec3(3.0f, 3.0f, 0.02f), true)));
            ColliderDesc scaled = Box(glm::vec3(0.5f), true);
            scaled.scale = glm::vec3(2.0f, -1.0f, 0.5f);
            scaled.center = glm::vec3(0.0f, 0.25f, 0.0f);
            StaticPiece(world, glm::vec3(0.8f, 0.0f, 3.0f), piece(scaled));
            StaticPiece(world, glm::vec3(-0.6f, -0.3f, 4.2f), piece(Sphere(0.4f, true)));
            StaticPiece(world, glm::vec3(0.0f, 1.0005f + 0.05f, 5.5f),
                        piece(Box(glm::vec3(1.0f, 0.1f, 1.0f), true)));
            const BodyId ball = Body(world, BodyType::Kinematic, glm::vec3(0, 0, -2.0f), Sphere(0.5f, true));
            // A second trigger sphere on the ball, off its centre.
            ColliderDesc upper = Sphere(0.25f, true);
            upper.center = glm::vec3(0.0f, 0.6f, 0.0f);
            world.AddCollider(ball, upper);
            for (int k = 1; k <= 600 && world.position(ball).z < 8.0f; ++k) {
                world.MoveTo(ball, glm::vec3(0.05f * std::sin(0.3f * k), 0.0f, -2.0f + speed * kStep * k),
                             kUpright);
                log.StepAndCollect(world);
            }
        };
        EventLog probe;
        PhysicsWorld world;
        run(
            world, [](ColliderDesc d) { return d; }, probe);
        SCOPED_TRACE("speed " + std::to_string(speed));
        // Four pieces met (the one above the ball is not), by one sphere or both.
        EXPECT_GE(probe.Count(ContactPhase::Enter), 4);
        EXPECT_EQ(probe.Count(ContactPhase::Enter), probe.Count(ContactPhase::Exit));
        ExpectSameLogs({"row at " + std::to_string(speed), run, probe.Transitions()});
    }
}

TEST(SphereOnlyTrigger, WithinTheMillimetreYetApartByTheirBoundsUntilTheBallIsPlaced) {
    // A collider enters the library's broadphase with its shape's own bounds; they widen by
    // the contact threshold (2 cm) once the world places it. A ball made half a millimetre
    // from a turned box's corner is within touching distance, yet their bounds are apart, so
    // the library's trigger test never sees the pair until the ball is placed.
    const Script corner = {
        "a ball made at a turned box's corner",
        [](PhysicsWorld& world, const auto& piece, EventLog& log) {
            const glm::quat turn = glm::rotation(glm::normalize(glm::vec3(1.0f)), glm::vec3(1, 0, 0));
            const BodyId box = StaticPiece(world, glm::vec3(0.0f), piece(Box(glm::vec3(1.0f), true)), turn);
            const glm::vec3 atCorner(0.5f * std::sqrt(3.0f) + 0.5f + 0.0005f, 0.0f, 0.0f);
            const BodyId ball = Body(world, BodyType::Kinematic, atCorner, Sphere(0.5f, true));
            log.StepAndCollect(world, 2);
            world.MoveTo(ball, atCorner, kUpright);
            log.StepAndCollect(world, 2);
            world.SetPose(box, glm::vec3(0.0f), turn);
            log.StepAndCollect(world, 2);
        },
        "Enter@3"};
    ExpectSameLogs(corner);
}

TEST(SphereOnlyTrigger, DynamicAndSolidSpheresMeetItToo) {
    const Script falling = {
        "a dynamic ball falls through a stack of pieces onto a solid floor",
        [](PhysicsWorld& world, const auto& piece, EventLog& log) {
            Body(world, BodyType::Static, glm::vec3(0, -0.5f, 0), Box(glm::vec3(10, 1, 10)));
            StaticPiece(world, glm::vec3(0.2f, 1.0f, 0.0f), piece(Box(glm::vec3(1.0f, 0.3f, 1.0f), true)));
            StaticPiece(world, glm::vec3(0.0f, 0.3f, 0.1f), piece(Box(glm::vec3(2.0f, 0.6f, 2.0f), true)));
            BodyDesc desc;
            desc.position = glm::vec3(0, 3, 0);
            const BodyId ball = world.CreateBody(desc);
            world.AddCollider(ball, Sphere(0.25f));
            world.SetVelocity(ball, glm::vec3(0, -4, 0));
            log.StepAndCollect(world, 90);
        },
        // The first piece, the second, out of the first, onto the floor (inside the second).
        "Enter@18 Enter@22 Exit@24 Enter@28"};
    ExpectSameLogs(falling);
    const Script solidKinematic = {
        "a kinematic solid ball",
        [](PhysicsWorld& world, const auto& piece, EventLog& log) {
            StaticPiece(world, glm::vec3(0.0f, 0.0f, 0.0f), piece(Box(glm::vec3(1.0f), true)));
            const BodyId ball = Body(world, BodyType::Kinematic, glm::vec3(0, 0, -2), Sphere(0.3f));
            for (int k = 1; k <= 40; ++k) {
                world.MoveTo(ball, glm::vec3(0, 0, -2 + 0.1f * k), kUpright);
                log.StepAndCollect(world);
            }
        },
        "Enter@12 Exit@29"};
    ExpectSameLogs(solidKinematic);
}

TEST(SphereOnlyTrigger, PiecesThatWakeBreakAndMoveKeepTheirHandlesAndOrder) {
    // Pieces made and removed while the ball stands in them and runs through them, between
    // library triggers made at the same moments: the handles interleave, and so must the events.
    const Script churn = {
        "pieces made and removed among library triggers",
        [](PhysicsWorld& world, const auto& piece, EventLog& log) {
            const BodyId ball = Body(world, BodyType::Kinematic, glm::vec3(0, 0, 0), Sphere(0.5f, true));
            ColliderDesc bonus = Sphere(1.0f, true);
            bonus.center = glm::vec3(0, 1, 0);
            world.AddCollider(ball, bonus);
            log.StepAndCollect(world);
            // Made where the ball stands: Enter on the next step, from the pieces' side.
            const BodyId first = StaticPiece(world, glm::vec3(0.5f, 0, 0), piece(Box(glm::vec3(1), true)));
            Body(world, BodyType::Static, glm::vec3(-0.5f, 0, 0), Box(glm::vec3(1), true));
            const BodyId second =
                StaticPiece(world, glm::vec3(0, 0.5f, 0.2f), piece(Box(glm::vec3(1), true)));
            log.StepAndCollect(world, 2);
            // Broken while touching: an Exit at once, marked as a removal.
            world.DestroyBody(first);
            log.Collect(world);
            const ColliderId extra = world.AddCollider(second, piece(Box(glm::vec3(0.5f), true)));
            log.StepAndCollect(world, 2);
            world.RemoveCollider(extra);
            log.StepAndCollect(world);
            // Placed again onto and off the resting ball (teleports, no sweep).
            world.SetPose(second, glm::vec3(5, 0, 0), kUpright);
            log.StepAndCollect(world);
            world.SetPose(second, glm::vec3(0, 0, 0.9f), kUpright);
            log.StepAndCollect(world);
            // Then the ball runs on through a row woken ahead of it.
            for (int i = 0; i < 4; ++i) {
                StaticPiece(world, glm::vec3(0.4f * (i - 1.5f), 0, 3.0f + 0.1f * i),
                            piece(Box(glm::vec3(0.4f), true)));
                Body(world, BodyType::Static, glm::vec3(0.4f * (i - 1.5f), 2.0f, 3.05f + 0.1f * i),
                     Box(glm::vec3(0.4f), true));
            }
            for (int k = 1; k <= 30; ++k) {
                world.MoveTo(ball, glm::vec3(0, 0, 0.25f * k), kUpright);
                log.StepAndCollect(world);
            }
        },
        // Both spheres meet the three made at step 1; the first one broken, the extra made and
        // removed, the second placed away and back; then the row.
        "Enter@2 Enter@2 Enter@2 Enter@2 Enter@2 Enter@2 Exit@3 Exit@3 Enter@4 Enter@4 Exit@6 Exit@6 Exit@7 "
        "Exit@7 Enter@8 Enter@8 Exit@13 Exit@14 Exit@16 Enter@18 Enter@18 Enter@18 Exit@18 Enter@18 Enter@18 "
        "Enter@18 Enter@18 Enter@18 Enter@18 Enter@19 Enter@19 Enter@20 Exit@23 Exit@23 Exit@23 Exit@24 "
        "Exit@24 "
        "Exit@24 Exit@24 Exit@24 Exit@24 Exit@24 Exit@25 Exit@25"};
    ExpectSameLogs(churn);
}

TEST(SphereOnlyTrigger, LayersAndLayerChangesRuleAsForLibraryTriggers) {
    const Script layers = {
        "pieces on their own layer",
        [](PhysicsWorld& world, const auto& piece, EventLog& log) {
            const BodyId piecesOnTwo =
                StaticPiece(world, glm::vec3(0, 0, 0), piece(Box(glm::vec3(1), true)), kUpright, 2);
            StaticPiece(world, glm::vec3(0, 0, 0.2f), piece(Box(glm::vec3(1), true)), kUpright, 3);
            Body(world, BodyType::Kinematic, glm::vec3(0, 0, 0), Sphere(0.5f, true), 1);
            world.SetLayerCollision(1, 3, false);
            log.StepAndCollect(world, 2);
            world.SetLayerCollision(1, 2, false);
            log.StepAndCollect(world, 2);
            world.SetLayer(piecesOnTwo, 4);
            log.StepAndCollect(world, 2);
        },
        "Enter@1 Exit@3 Enter@5"};
    ExpectSameLogs(layers);
}

TEST(SphereOnlyTrigger, OtherShapesNeverMeetItAndRaycastsDoNotSeeIt) {
    PhysicsWorld world;
    ColliderDesc desc = Box(glm::vec3(1), true);
    desc.metBySpheresOnly = true;
    const BodyId piece = Body(world, BodyType::Static, glm::vec3(0, 0, 0), desc);
    ColliderDesc capsule;
    capsule.shape = CapsuleShape{0.3f, 1.5f};
    capsule.isTrigger = true;
    // Both inside the piece, apart from each other and from the ray.
    Body(world, BodyType::Kinematic, glm::vec3(-0.3f, 0, 0.3f), capsule);
    Body(world, BodyType::Kinematic, glm::vec3(0.35f, 0, -0.3f), Box(glm::vec3(0.5f), true));
    const glm::vec3 above(-0.2f, 5.0f, -0.3f);
    EventLog log;
    log.StepAndCollect(world, 3);
    EXPECT_EQ(log.Transitions(), "");
    EXPECT_FALSE(world.Raycast(above, glm::vec3(0, -1, 0), 10.0f, kAllLayers, TriggerQuery::Collide));

    // A body that stops being static takes the trigger into the library: then every shape
    // meets it, and raycasts see it.
    world.SetBodyType(piece, BodyType::Kinematic);
    log.StepAndCollect(world, 2);
    EXPECT_EQ(log.Transitions(), "Enter@4 Enter@4");
    EXPECT_TRUE(world.Raycast(above, glm::vec3(0, -1, 0), 10.0f, kAllLayers, TriggerQuery::Collide));
}

TEST(SphereOnlyTrigger, OtherShapesNeverMeetItWhenItIsMovedThroughThem) {
    // A piece moved (not placed) across a box and a capsule within one step passes them by;
    // the sphere beside them on its way is met, by the sweep.
    for (ColliderDesc desc : {Box(glm::vec3(1), true), Sphere(0.5f, true)}) {
        PhysicsWorld world;
        desc.metBySpheresOnly = true;
        const BodyId piece = Body(world, BodyType::Static, glm::vec3(0, 0, -5), desc);
        ColliderDesc capsule;
        capsule.shape = CapsuleShape{0.3f, 1.5f};
        Body(world, BodyType::Kinematic, glm::vec3(0, 0, -1), Box(glm::vec3(0.5f)));
        Body(world, BodyType::Kinematic, glm::vec3(0, 0, 1), capsule);
        Body(world, BodyType::Kinematic, glm::vec3(0, 0, 3), Sphere(0.25f));
        EventLog log;
        log.StepAndCollect(world);
        world.MoveTo(piece, glm::vec3(0, 0, 5), kUpright);
        log.StepAndCollect(world, 2);
        EXPECT_EQ(log.Transitions(), "Enter@2 Exit@2");
    }
}

}  // namespace
}  // namespace physics_test
