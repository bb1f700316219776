// Trigger contacts of PhysicsWorld: exact enter/exit pairs at any speed, stays, removal,
// layers and the pairs that never interact.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/world_fixture.h"

namespace physics_test {
namespace {

// Half the thickness plus the ball's radius gives 0.15, the distance from the gate's centre at
// which contact begins and ends.
constexpr float kGateHalfThickness = 0.05f;  // the gate is 0.1 thick along z
constexpr float kBallRadius = 0.1f;
// From -3.0 at speed 1, step 171 would put the ball at -0.15, the very edge of contact, and float
// rounding would pick the step. The extra 0.013 keeps the expected steps clear of such ties.
constexpr float kStartZ = -3.013f;  // no step lands exactly on a boundary

enum class Mover { KinematicSolid, KinematicTrigger, DynamicSolid };
enum class Gate { StaticTrigger, StaticSolid };

struct PassCase {
    float speed;
    Mover mover;
    Gate gate;
};

std::string Describe(const PassCase& c) {
    const char* mover = c.mover == Mover::KinematicSolid     ? "kinematic solid ball"
                        : c.mover == Mover::KinematicTrigger ? "kinematic trigger ball"
                                                             : "dynamic solid ball";
    const char* gate = c.gate == Gate::StaticTrigger ? "trigger gate" : "solid gate";
    return std::string(mover) + " through " + gate + " at " + std::to_string(c.speed);
}

// Step after which the ball's sphere first reaches the gate / has fully left it.
uint64_t FirstStepWhere(float speed, bool (*reached)(float z)) {
    // The expected step comes from the motion formula alone, so it is independent of the world's
    // own contact tests. Steps count from 1, which leaves 0 free to mean that the condition was
    // not met. At speed 100 the ball is at -1.346 after step 1 and 0.320 after step 2, so the
    // enter and exit conditions both first hold at step 2.
    for (uint64_t k = 1; k < 100000; ++k) {
        if (reached(kStartZ + speed * kStep * static_cast<float>(k))) return k;
    }
    return 0;
}

TEST(TriggerPassThrough, OneEnterAndOneExitOnTheStepsTheyHappen) {
    // A solid gate is paired with a trigger ball, because a pair without a trigger could not give
    // the trigger events checked below. At 100 the ball moves 1.667 per step against a contact
    // zone 0.3 long, so it can jump the gate without ending a step inside it.
    const std::vector<PassCase> cases = {
        {1.0f, Mover::KinematicSolid, Gate::StaticTrigger},
        {7.0f, Mover::KinematicSolid, Gate::StaticTrigger},
        {20.0f, Mover::KinematicSolid, Gate::StaticTrigger},
        {55.0f, Mover::KinematicSolid, Gate::StaticTrigger},
        {100.0f, Mover::KinematicSolid, Gate::StaticTrigger},
        {3.0f, Mover::KinematicTrigger, Gate::StaticTrigger},
        {100.0f, Mover::KinematicTrigger, Gate::StaticTrigger},
        {100.0f, Mover::KinematicTrigger, Gate::StaticSolid},
        {2.0f, Mover::DynamicSolid, Gate::StaticTrigger},
        {30.0f, Mover::DynamicSolid, Gate::StaticTrigger},
        {100.0f, Mover::DynamicSolid, Gate::StaticTrigger},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        // Each case needs its own world, since the expected steps are counted from that world's
        // first step.
        PhysicsWorld world;
        const BodyId gate =
            Body(world, BodyType::Static, glm::vec3(0.0f),
                 Box(glm::vec3(4.0f, 4.0f, 2 * kGateHalfThickness), c.gate == Gate::StaticTrigger));
        const bool dynamic = c.mover == Mover::DynamicSolid;
        const BodyId ball =
            Body(world, dynamic ? BodyType::Dynamic : BodyType::Kinematic, glm::vec3(0, 0, kStartZ),
                 Sphere(kBallRadius, c.mover == Mover::KinematicTrigger));
        // A dynamic ball gets its speed once and must keep it. Body turns gravity off, so the
        // flight stays on the z axis.
        if (dynamic) world.SetVelocity(ball, glm::vec3(0, 0, c.speed));

        EventLog log;
        // Running on to z = 3 leaves room for the exit at 0.15 to be logged. The slowest case,
        // speed 1, needs 361 steps, so the limit of 600 matters only if the ball gets stuck.
        for (int k = 1; k <= 600 && world.position(ball).z < 3.0f; ++k) {
            // The target is computed from k rather than added up, which is the same formula
            // FirstStepWhere uses, so rounding cannot drift between the two.
            if (!dynamic)
                world.MoveTo(ball, glm::vec3(0, 0, kStartZ + c.speed * kStep * k), glm::quat(1, 0, 0, 0));
            log.StepAndCollect(world);
        }

        // The lambdas capture nothing, as they must to convert to a plain function pointer. They
        // can still use the gate and ball sizes because those are namespace constants.
        const uint64_t enter =
            FirstStepWhere(c.speed, [](float z) { return z >= -(kGateHalfThickness + kBallRadius); });
        const uint64_t exit =
            FirstStepWhere(c.speed, [](float z) { return z > kGateHalfThickness + kBallRadius; });
        // Transitions leaves out Stay, so one expected string fits slow and fast passes alike. At
        // speed 1 it is "Enter@172 Exit@190", at 100 "Enter@2 Exit@2".
        EXPECT_EQ(log.Transitions(), "Enter@" + std::to_string(enter) + " Exit@" + std::to_string(exit));
        for (const auto& entry : log.entries) {
            EXPECT_TRUE(entry.event.isTrigger);
            // The test does not depend on which side of the event the ball is on: it takes the
            // other body and expects the gate.
            EXPECT_EQ(entry.event.bodyA == ball ? entry.event.bodyB : entry.event.bodyA, gate);
        }
        if (dynamic) {
            EXPECT_NEAR(world.velocity(ball).z, c.speed, 1e-3f) << "a trigger must not slow the ball";
        }
    }
}

TEST(TriggerPassThrough, ManyGatesInOneStepEachGiveTheirPair) {
    PhysicsWorld world;
    std::vector<BodyId> gates;
    // The gates stand at z = 0, 0.3, 0.6, 0.9 and 1.2, all between the ball's start at -1 and its
    // target at 3.
    for (int i = 0; i < 5; ++i) {
        gates.push_back(
            Body(world, BodyType::Static, glm::vec3(0, 0, 0.3f * i), Box(glm::vec3(2, 2, 0.1f), true)));
    }
    const BodyId ball = Body(world, BodyType::Kinematic, glm::vec3(0, 0, -1), Sphere(0.1f));
    EventLog log;
    // This step runs with the ball still clear of the gates, so the events counted below come from
    // the one long move.
    log.StepAndCollect(world);
    world.MoveTo(ball, glm::vec3(0, 0, 3), glm::quat(1, 0, 0, 0));  // past all five in one step
    log.StepAndCollect(world);
    EXPECT_EQ(log.Count(ContactPhase::Enter), 5);
    EXPECT_EQ(log.Count(ContactPhase::Exit), 5);
    // Events must come gate by gate, each Enter followed directly by the Exit of the same
    // collider, not five Enters and then five Exits. Writing the bound as i + 1 keeps the loop in
    // range for an empty or odd-sized log.
    for (size_t i = 0; i + 1 < log.entries.size(); i += 2) {
        EXPECT_EQ(log.entries[i].event.phase, ContactPhase::Enter);
        EXPECT_EQ(log.entries[i + 1].event.phase, ContactPhase::Exit);
        EXPECT_EQ(log.entries[i].event.colliderB, log.entries[i + 1].event.colliderB);
    }
}

// The ball starts inside the box. Of the ten steps the first reports Enter and the other nine
// report Stay, so a step never carries both for this pair.
TEST(TriggerStay, ReportedEveryStepWhileOverlappingAndAwake) {
    PhysicsWorld world;
    Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f), true));
    const BodyId ball = Body(world, BodyType::Kinematic, glm::vec3(0.0f), Sphere(0.2f));
    EventLog log;
    log.StepAndCollect(world, 10);
    EXPECT_EQ(log.Transitions(), "Enter@1");
    EXPECT_EQ(log.Count(ContactPhase::Stay), 9);

    // At y = 5 the ball is far above the box's top at y = 1, so step 11 reports the Exit and no
    // further Stay. The Stay count must therefore remain 9.
    world.MoveTo(ball, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
    log.StepAndCollect(world, 3);
    EXPECT_EQ(log.Transitions(), "Enter@1 Exit@11");
    EXPECT_EQ(log.Count(ContactPhase::Stay), 9);
}

TEST(TriggerStay, QuietWhileTheBodySleepsAndEndsWhenItLeaves) {
    PhysicsWorld world;
    Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f), true));
    const BodyId piece = Body(world, BodyType::Dynamic, glm::vec3(0.0f), Box(glm::vec3(0.2f)));
    EventLog log;
    log.StepAndCollect(world, 2);
    // The contact is already open when the piece is put to sleep. Sleeping must silence it without
    // ending it, so neither a Stay nor an Exit may appear in the next five steps.
    world.Sleep(piece);
    const size_t before = log.entries.size();
    log.StepAndCollect(world, 5);
    EXPECT_EQ(log.entries.size(), before) << "no stays while asleep";
    EXPECT_TRUE(world.IsSleeping(piece));

    // Setting a velocity has to wake the piece. It then rises 1 unit per step: after step 8 its
    // bottom is at 0.9, still under the box's top at 1.0, and after step 9 it is at 1.9, hence
    // Exit@9. The five steps asleep count too.
    world.SetVelocity(piece, glm::vec3(0, 60, 0));
    log.StepAndCollect(world, 10);
    EXPECT_EQ(log.Transitions(), "Enter@1 Exit@9");
}

TEST(TriggerRemoval, PartnerGetsAnExitAtOnceMarkedAsRemoval) {
    // Each case ends the same open contact in a different way, and the checks after it are shared,
    // so the three ways must produce the same Exit.
    struct Case {
        const char* name;
        void (*remove)(PhysicsWorld&, BodyId ball, ColliderId ballCollider);
    };
    const Case cases[] = {
        {"destroy body", [](PhysicsWorld& w, BodyId b, ColliderId) { w.DestroyBody(b); }},
        {"remove collider", [](PhysicsWorld& w, BodyId, ColliderId c) { w.RemoveCollider(c); }},
        {"collider stops being a trigger",
         [](PhysicsWorld& w, BodyId, ColliderId c) {
             // The new description carries no user value of 78, yet the Exit is expected to report
             // 78 and isTrigger. The event has to describe the collider as it was while the
             // contact was open.
             ColliderDesc solid = Sphere(0.2f);
             w.UpdateCollider(c, solid);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // A solid static box and a kinematic trigger ball: once the ball is solid the pair
        // (kinematic solid against static solid) no longer interacts.
        const BodyId box = Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f)));
        // The body is built by hand because Body returns no ColliderId, and the removal needs one.
        // Different user values on body and collider show which of them the event carries.
        BodyDesc ballDesc;
        ballDesc.type = BodyType::Kinematic;
        ballDesc.user = 77;
        const BodyId ball = world.CreateBody(ballDesc);
        ColliderDesc trigger = Sphere(0.2f, true);
        trigger.user = 78;
        const ColliderId ballCollider = world.AddCollider(ball, trigger);
        EventLog log;
        log.StepAndCollect(world, 3);
        ASSERT_EQ(log.Transitions(), "Enter@1");

        c.remove(world, ball, ballCollider);
        // No step has run since the third, so the journal stamps this Exit with step 3.
        log.Collect(world);  // queued at once, before any further step
        // This has to be an ASSERT: on failure it leaves the test before back() is called on a log
        // that may be empty.
        ASSERT_EQ(log.Transitions(), "Enter@1 Exit@3");
        // The reference points into the log's vector, so it must not be used after the next
        // StepAndCollect, which may reallocate the entries.
        const ContactEvent& exit = log.entries.back().event;
        EXPECT_TRUE(exit.endedByRemoval);
        EXPECT_TRUE(exit.isTrigger);
        EXPECT_EQ(exit.bodyB == box ? exit.bodyA : exit.bodyB, ball);
        EXPECT_EQ(exit.bodyB == box ? exit.colliderUserA : exit.colliderUserB, 78u);

        log.StepAndCollect(world, 3);
        EXPECT_EQ(log.Transitions(), "Enter@1 Exit@3") << "nothing more after the removal";
    }
}

// Gates that come and go (a bonus stage's walls): a gate added after others were removed
// takes over what they left (records, library objects, box shapes), and must behave as new:
// its own size and place, no contact of the gates before it, handles still counting up.
TEST(TriggerRemoval, AGateAddedAfterOthersWentIsANewGate) {
    // The ball's collider is the first in this world and gets handle 1, the three wide gates get
    // 2, 3 and 4, and the two later gates 5 and 6. The checks below rely on this order of
    // creation.
    PhysicsWorld world;
    BodyDesc ballDesc;
    ballDesc.type = BodyType::Kinematic;
    const BodyId ball = world.CreateBody(ballDesc);
    world.AddCollider(ball, Sphere(0.2f));
    // Wide gates round the ball, touching it, then gone.
    for (int i = 0; i < 3; ++i) {
        const BodyId gate = Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(4.0f), true));
        world.Step();
        // Each wide gate must really be in contact before it is destroyed, or there would be no
        // old contact for the later gates to inherit by mistake.
        ASSERT_TRUE(world.AreTouching(ColliderId{1}, ColliderId{2 + static_cast<uint32_t>(i)}));
        world.DestroyBody(gate);
    }
    // A small gate beside the ball, then a thin one where the ball will pass (either would
    // touch the ball with a wide gate's size).
    const BodyId far = Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(0.5f), true));
    BodyDesc aheadDesc;
    aheadDesc.type = BodyType::Static;
    const BodyId ahead = world.CreateBody(aheadDesc);
    const ColliderId aheadGate = world.AddCollider(ahead, Box(glm::vec3(0.5f, 0.5f, 0.1f), true));
    EXPECT_EQ(aheadGate.value, 6u) << "handles keep counting up";
    // The small gate's near face is at x = 1.25, clear of the ball's radius of 0.2. With the old
    // half size of 2 it would reach x = -0.5 and cover the ball.
    world.SetPose(far, glm::vec3(1.5f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world.SetPose(ahead, glm::vec3(0.0f, 0.0f, 1.5f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    std::vector<ContactEvent> before;
    // The journal below must start empty of the old gates' events, so they are drained into a list
    // that is then ignored.
    world.TakeEvents(before);  // the wide gates' Enter and Exit
    EventLog log;
    log.StepAndCollect(world, 2);
    EXPECT_EQ(log.Transitions(), "") << "the ball is inside neither the small gate nor the one ahead";
    // Through the gate ahead in one step: only that gate, only then.
    world.MoveTo(ball, glm::vec3(0.0f, 0.0f, 3.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    log.StepAndCollect(world, 2);
    // Three steps with the wide gates and two quiet ones came before, so the pass falls in step 6.
    // The second step of this call must add nothing.
    EXPECT_EQ(log.Transitions(), "Enter@6 Exit@6");
    for (const auto& entry : log.entries) {
        const ColliderId other = entry.event.colliderA.value == 1 ? entry.event.colliderB : entry.event.colliderA;
        EXPECT_EQ(other, aheadGate);
    }
}

TEST(TriggerLayers, MatrixDecidesWhichLayersMeet) {
    PhysicsWorld world;
    world.SetLayerCollision(3, 5, false);
    Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f), true), 3);
    // Both balls sit at the same place inside the trigger, so the layer alone decides which is
    // met. They are kinematic solids and give no events with each other.
    const BodyId blocked = Body(world, BodyType::Kinematic, glm::vec3(0.0f), Sphere(0.2f), 5);
    const BodyId allowed = Body(world, BodyType::Kinematic, glm::vec3(0.0f), Sphere(0.2f), 4);
    EventLog log;
    log.StepAndCollect(world, 2);
    ASSERT_EQ(log.Transitions(), "Enter@1");
    EXPECT_TRUE(log.entries[0].event.bodyA == allowed || log.entries[0].event.bodyB == allowed);

    // Moving the blocked ball onto an allowed layer starts its contact; switching the pair
    // of layers off ends both.
    world.SetLayer(blocked, 4);
    log.StepAndCollect(world);
    // Two contacts are open here, one for each ball, so the next step must close both, giving
    // Exit@4 twice.
    world.SetLayerCollision(3, 4, false);
    log.StepAndCollect(world, 2);
    EXPECT_EQ(log.Transitions(), "Enter@1 Enter@3 Exit@4 Exit@4");
    // The pair was switched off as (3, 4) and is read back as (4, 3), so the matrix has to be
    // symmetric.
    EXPECT_FALSE(world.layerMatrix().Collides(4, 3));
    // A layer number out of range must be refused with an exception.
    EXPECT_THROW(world.SetLayerCollision(0, 32, false), std::invalid_argument);
}

TEST(TriggerPairs, PairsThatNeverInteract) {
    struct Case {
        const char* name;
        BodyType first, second;
        bool firstTrigger, secondTrigger;
    };
    const Case cases[] = {
        {"static trigger and static solid", BodyType::Static, BodyType::Static, true, false},
        {"two static triggers", BodyType::Static, BodyType::Static, true, true},
        {"kinematic solid on static solid", BodyType::Kinematic, BodyType::Static, false, false},
        {"two kinematic solids", BodyType::Kinematic, BodyType::Kinematic, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // The shapes overlap deeply, so silence can come only from the kinds of the pair, not from
        // distance. The check is on the whole log, which rules out Stay events as well.
        Body(world, c.first, glm::vec3(0.0f), Box(glm::vec3(1.0f), c.firstTrigger));
        Body(world, c.second, glm::vec3(0.2f), Sphere(0.5f, c.secondTrigger));
        EventLog log;
        log.StepAndCollect(world, 3);
        EXPECT_TRUE(log.entries.empty());
    }

    // Box and sphere share a centre and one is a trigger on a kinematic body, a mix that would
    // meet on two bodies. Belonging to the same body must be enough to keep them quiet.
    PhysicsWorld world;  // two colliders of one body
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, Box(glm::vec3(1.0f), true));
    world.AddCollider(body, Sphere(0.5f));
    EventLog log;
    log.StepAndCollect(world, 3);
    EXPECT_TRUE(log.entries.empty());
}

TEST(TriggerPairs, KinematicAndDynamicMeetTriggersOfEveryKind) {
    const BodyType movers[] = {BodyType::Kinematic, BodyType::Dynamic};
    for (BodyType mover : movers) {
        for (bool moverTrigger : {false, true}) {
            for (bool otherTrigger : {false, true}) {
                // At least one side has to be a trigger; two solids are not the subject here.
                if (!moverTrigger && !otherTrigger) continue;
                SCOPED_TRACE(testing::Message() << "mover " << int(mover) << " trigger " << moverTrigger
                                                << " other trigger " << otherTrigger);
                PhysicsWorld world;
                Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(1.0f), otherTrigger));
                Body(world, mover, glm::vec3(0.3f), Sphere(0.5f, moverTrigger));
                EventLog log;
                log.StepAndCollect(world, 2);
                EXPECT_EQ(log.Transitions(), "Enter@1");
            }
        }
    }
}

// A static trigger placed onto a ball meets it however many moving bodies the world holds
// (a static body's test is left out only where none of them is near), also when the ball
// comes after many others far away.
TEST(TriggerPairs, AStaticTriggerPlacedOntoABallAmongManyMovingBodiesMeetsIt) {
    // The two counts put the world on either side of a small and a large number of moving bodies,
    // and the result must be the same for both.
    for (int farAway : {3, 80}) {
        for (bool spheresOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << farAway << " bodies far away, sphere-only " << spheresOnly);
            PhysicsWorld world;
            ColliderDesc gate = Box(glm::vec3(1.0f), true);
            // The body to be met is a sphere, so this flag must make no difference.
            gate.metBySpheresOnly = spheresOnly;
            const BodyId trigger = Body(world, BodyType::Static, glm::vec3(0.0f, 50.0f, 0.0f), gate);
            for (int i = 0; i < farAway; ++i) {
                const glm::vec3 place(3.0f * static_cast<float>(i), -50.0f, 0.0f);
                Body(world, BodyType::Kinematic, place, Sphere(0.5f));
            }
            // The ball is created last, after the far bodies, so a search that stops early would
            // miss it.
            Body(world, BodyType::Kinematic, glm::vec3(0.0f, 10.0f, 0.0f), Sphere(0.5f));
            EventLog log;
            log.StepAndCollect(world, 2);
            EXPECT_TRUE(log.entries.empty());
            // The box now spans y = 9.8 to 10.8 and the ball 9.5 to 10.5, so they overlap. The
            // trigger moved and the ball did not, and step 3 must still find the pair.
            world.SetPose(trigger, glm::vec3(0.0f, 10.3f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            log.StepAndCollect(world, 2);
            EXPECT_EQ(log.Transitions(), "Enter@3");
        }
    }
}

TEST(TriggerCompound, EventNamesTheColliderThatTouched) {
    PhysicsWorld world;
    // The gate spans x = 1.1 to 2.1. The right sphere reaches from 0.6 to 1.4 and touches it,
    // while the left one ends at -0.6, so one Enter is expected and it must name the right
    // collider.
    const BodyId gate = Body(world, BodyType::Static, glm::vec3(1.6f, 0, 0), Box(glm::vec3(1.0f), true));
    BodyDesc desc;
    desc.useGravity = false;
    const BodyId body = world.CreateBody(desc);
    ColliderDesc left = Sphere(0.4f);
    left.center = glm::vec3(-1, 0, 0);
    ColliderDesc right = Sphere(0.4f);
    right.center = glm::vec3(1, 0, 0);
    world.AddCollider(body, left);
    const ColliderId rightId = world.AddCollider(body, right);
    EventLog log;
    log.StepAndCollect(world, 2);
    ASSERT_EQ(log.Transitions(), "Enter@1");
    const ContactEvent& e = log.entries[0].event;
    EXPECT_EQ(e.colliderA == rightId || e.colliderB == rightId, true);
    EXPECT_EQ(e.bodyA == gate || e.bodyB == gate, true);
}

// Debris on a layer that meets only its ground: it flies through a trigger gate unnoticed,
// while a ball crossing the same gate at any speed still gets exactly one Enter and one
// Exit. A trigger put on a layer the debris does meet is found, by the sweep (fast) and by
// the end-of-step test (resting), and still found after another trigger on that layer went.
constexpr int kDebrisLayer = 12;
constexpr int kGroundLayer = 13;

void KeepDebrisToItsGround(PhysicsWorld& world) {
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
        world.SetLayerCollision(kDebrisLayer, layer, layer == kGroundLayer);
        // The debris and ground pair is left to the line above, because the matrix is symmetric
        // and clearing it from the ground's side would undo that setting. Ground meets neither
        // itself nor the other layers.
        if (layer != kDebrisLayer) world.SetLayerCollision(kGroundLayer, layer, false);
    }
}

BodyId FlyingDebris(PhysicsWorld& world, float speed) {
    const BodyId debris =
        Body(world, BodyType::Dynamic, glm::vec3(0.0f, 0.0f, kStartZ), Box(glm::vec3(0.2f)), kDebrisLayer);
    world.SetVelocity(debris, glm::vec3(0.0f, 0.0f, speed));
    return debris;
}

// Either side of the event may hold the body, so callers need not know the order.
bool Involves(const ContactEvent& e, BodyId body) {
    return e.bodyA == body || e.bodyB == body;
}

TEST(TriggerLayers, DebrisOnItsOwnLayerIsIgnoredWhileABallStillCrossesTheGate) {
    for (float speed : {1.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(speed);
        PhysicsWorld world;
        KeepDebrisToItsGround(world);
        Body(world, BodyType::Static, glm::vec3(0.0f),
             Box(glm::vec3(2.0f, 2.0f, 2 * kGateHalfThickness), true));
        const BodyId debris = FlyingDebris(world, speed);
        // The ball flies beside the debris at x = 0.5, still within the gate's half width of 1, so
        // both cross the same trigger at the same speed.
        const BodyId ball =
            Body(world, BodyType::Kinematic, glm::vec3(0.5f, 0.0f, kStartZ), Sphere(kBallRadius));
        EventLog log;
        float z = kStartZ;
        while (z < 3.0f) {
            z += speed * kStep;
            world.MoveTo(ball, glm::vec3(0.5f, 0.0f, z), glm::quat(1, 0, 0, 0));
            log.StepAndCollect(world);
        }
        // Proves that the debris did cross the gate; otherwise having no events for it would show
        // nothing.
        ASSERT_GT(world.position(debris).z, 3.0f);
        int enters = 0, exits = 0;
        for (const auto& entry : log.entries) {
            EXPECT_FALSE(Involves(entry.event, debris));
            enters += entry.event.phase == ContactPhase::Enter;
            exits += entry.event.phase == ContactPhase::Exit;
        }
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(exits, 1);
    }
}

TEST(TriggerLayers, DebrisMeetsATriggerOnceOneSitsOnALayerItMeets) {
    PhysicsWorld world;
    KeepDebrisToItsGround(world);
    // At 1.667 per step the fast piece goes from z = -1.346 to 0.320 in step 2 and ends neither
    // step touching the gate, so the sweep has to find it. The resting piece never moves and
    // depends on the end-of-step test.
    const BodyId fast = FlyingDebris(world, 100.0f);
    const BodyId resting =
        Body(world, BodyType::Dynamic, glm::vec3(4.0f, 0.0f, 0.0f), Box(glm::vec3(0.2f)), kDebrisLayer);
    const BodyId gate = Body(world, BodyType::Static, glm::vec3(0.0f),
                             Box(glm::vec3(2.0f, 2.0f, 2 * kGateHalfThickness), true), kGroundLayer);
    // A pad around the resting piece.
    Body(world, BodyType::Static, glm::vec3(4.0f, 0.0f, 0.0f), Box(glm::vec3(1.0f), true), kGroundLayer);
    EventLog log;
    log.StepAndCollect(world, 8);
    int fastPasses = 0;
    for (const auto& entry : log.entries) {
        if (Involves(entry.event, fast)) fastPasses += entry.event.phase == ContactPhase::Enter;
    }
    EXPECT_EQ(fastPasses, 1);
    EXPECT_TRUE(std::any_of(log.entries.begin(), log.entries.end(), [&](const EventLog::Entry& e) {
        return Involves(e.event, resting) && e.event.phase == ContactPhase::Enter;
    }));

    // With one of the two triggers gone the other is still met: the fast piece, sent
    // through the pad, passes it once.
    world.DestroyBody(gate);
    // The piece now flies along x = 4, through the pad and through the resting piece. Debris does
    // not meet its own layer, so the two cannot collide and spoil the pass.
    world.SetPose(fast, glm::vec3(4.0f, 0.0f, kStartZ), glm::quat(1, 0, 0, 0));
    world.SetVelocity(fast, glm::vec3(0.0f, 0.0f, 100.0f));
    // The first pass also logged an Enter for this piece, which would make the count 2.
    log.entries.clear();
    log.StepAndCollect(world, 8);
    EXPECT_EQ(std::count_if(log.entries.begin(), log.entries.end(),
                            [&](const EventLog::Entry& e) {
                                return Involves(e.event, fast) && e.event.phase == ContactPhase::Enter;
                            }),
              1);
}

}  // namespace
}  // namespace physics_test
