// Physics components in a running scene: contact callbacks on both objects, transform
// exchange, removal, child colliders, scale and raycasts.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace platform;
using Journal = std::vector<std::string>;

// Writes "tag.Phase(otherId)" for every contact callback.
class ContactRecorder : public Component {
public:
    // The journal is borrowed, not owned, and has to outlive the component. Recorders share one
    // journal, so its order shows the order of callbacks across objects.
    ContactRecorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}
    void OnTriggerEnter(const Contact& c) override { Log("TriggerEnter", c); }
    // Stays are counted, not logged: they come every step and would swamp the journal, whose exact
    // size and content the tests compare.
    void OnTriggerStay(const Contact& c) override {
        ++stays;
        lastOther = c.other;
    }
    void OnTriggerExit(const Contact& c) override { Log("TriggerExit", c); }
    void OnCollisionEnter(const Contact& c) override { Log("CollisionEnter", c); }
    void OnCollisionStay(const Contact& c) override {
        ++stays;
        lastOther = c.other;
    }
    void OnCollisionExit(const Contact& c) override { Log("CollisionExit", c); }
    int stays = 0;
    GameObject* lastOther = nullptr;

private:
    void Log(const char* what, const Contact& c) {
        // The id is read from the contact itself and c.other is not followed, so an exit can still
        // name a partner that has been destroyed.
        _journal->push_back(_tag + "." + what + "(" + std::to_string(c.otherInstanceId) + ")");
        lastOther = c.other;
    }
    Journal* _journal;
    std::string _tag;
};

class ScenePhysics : public ::testing::Test {
protected:
    ScenePhysics() : physics(runtime.AddSystem<PhysicsSystem>()) {}

    // The position is set before the body is added, so the body starts there instead of being
    // moved from the origin. A kinematic ball gets gravity switched off, a dynamic one keeps it;
    // the scene owns the result, and the reference ends with the object.
    GameObject& Ball(glm::vec3 position, bool kinematic, bool trigger, float radius = 0.25f) {
        GameObject& ball = runtime.scene().CreateGameObject("ball");
        ball.transform().SetPosition(position);
        auto& body = ball.AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(!kinematic);
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return ball;
    }
    // Has a collider but no Rigidbody, so nothing moves it except its transform. Passing trigger =
    // false turns it into solid ground or a block.
    GameObject& Gate(glm::vec3 position, glm::vec3 size, bool trigger = true) {
        GameObject& gate = runtime.scene().CreateGameObject("gate");
        gate.transform().SetPosition(position);
        auto& box = gate.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return gate;
    }
    static std::string Id(const GameObject& o) { return std::to_string(o.GetInstanceID()); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Members are initialised in the order declared here, and physics is bound by a call on
    // runtime, so runtime has to stay first.
    Runtime runtime;
    PhysicsSystem& physics;
    Journal journal;
};

TEST_F(ScenePhysics, TriggerCallbacksReachEveryComponentOfBothObjectsInPairs) {
    GameObject& gate = Gate(glm::vec3(0.0f), glm::vec3(4, 4, 0.1f));
    GameObject& ball = Ball(glm::vec3(0, 0, -3), true, true);
    ball.AddComponent<ContactRecorder>(journal, "ballFirst");
    ball.AddComponent<ContactRecorder>(journal, "ballSecond");
    auto& gateRecorder = gate.AddComponent<ContactRecorder>(journal, "gate");

    // The slow ball moves 0.05 per step and overlaps the gate for several steps. The fast one
    // moves 1.67, from -1.33 to 0.33, while touching needs |z| below 0.3, so it is never seen
    // overlapping and its enter and exit must come from the sweep between positions.
    const float speeds[] = {3.0f, 100.0f};
    for (float speed : speeds) {
        SCOPED_TRACE(speed);
        journal.clear();
        ball.GetComponent<Rigidbody>()->SetPosition(glm::vec3(0, 0, -3));  // back without sweeping
        // Lets the jump back to the start take effect before the pass begins. Had it been swept
        // through the gate, extra entries would break the count of 6 below.
        runtime.StepFrames(2);
        while (ball.transform().position().z < 3.0f) {
            ball.transform().Translate(glm::vec3(0, 0, speed / 60.0f));
            runtime.Step();
        }
        runtime.StepFrames(2);
        for (const char* tag : {"ballFirst", "ballSecond"}) {
            EXPECT_EQ(Count(std::string(tag) + ".TriggerEnter(" + Id(gate) + ")"), 1) << tag;
            EXPECT_EQ(Count(std::string(tag) + ".TriggerExit(" + Id(gate) + ")"), 1) << tag;
        }
        EXPECT_EQ(Count("gate.TriggerEnter(" + Id(ball) + ")"), 1);
        EXPECT_EQ(Count("gate.TriggerExit(" + Id(ball) + ")"), 1);
        ASSERT_EQ(journal.size(), 6u);
        // Every enter comes before every exit.
        for (size_t i = 0; i < 3; ++i) EXPECT_NE(journal[i].find("Enter"), std::string::npos) << journal[i];
    }
    EXPECT_EQ(gateRecorder.lastOther, &ball);
}

TEST_F(ScenePhysics, StaysWhileOverlapping) {
    Gate(glm::vec3(0.0f), glm::vec3(2.0f));
    GameObject& ball = Ball(glm::vec3(0.0f), true, true);
    auto& recorder = ball.AddComponent<ContactRecorder>(journal, "ball");
    runtime.StepFrames(10);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(recorder.stays, 9);
}

TEST_F(ScenePhysics, DynamicBallFallsLandsAndReportsCollisions) {
    GameObject& ground = Gate(glm::vec3(0, -0.5f, 0), glm::vec3(20, 1, 20), false);
    ground.AddComponent<ContactRecorder>(journal, "ground");
    GameObject& ball = Ball(glm::vec3(0, 3, 0), false, false, 0.5f);
    ball.AddComponent<ContactRecorder>(journal, "ball");
    // Falling 2.5 units to the ground's top at y = 0 takes about 43 steps; the rest of the 120 is
    // time to settle.
    runtime.StepFrames(120);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "the transform follows the body";
    // The order of the two enters is not under test, so the journal is sorted to match the
    // expected list, which is written in sorted order. Comparing it whole also rules out exits and
    // second enters from bouncing.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Journal{"ball.CollisionEnter(" + Id(ground) + ")",
                                "ground.CollisionEnter(" + Id(ball) + ")"}));

    // Setting the transform of a dynamic body teleports it.
    ball.transform().SetPosition(glm::vec3(5, 10, 0));
    runtime.Step();
    // One step of falling costs only a few thousandths, so the height shows that the teleport was
    // kept and not overwritten by the body's old resting place.
    EXPECT_GT(ball.transform().position().y, 9.5f);
    EXPECT_EQ(Count("ball.CollisionExit(" + Id(ground) + ")"), 1);
    EXPECT_EQ(Count("ground.CollisionExit(" + Id(ball) + ")"), 1);
}

TEST_F(ScenePhysics, KinematicBodyFollowsItsTransformAndDoesNotFall) {
    GameObject& ball = Ball(glm::vec3(0, 5, 0), true, false);
    auto* body = ball.GetComponent<Rigidbody>();
    // Ball switched gravity off for a kinematic body; it is switched on again to show that being
    // kinematic is what holds the ball up.
    body->SetUseGravity(true);
    runtime.StepFrames(30);
    EXPECT_EQ(ball.transform().position(), glm::vec3(0, 5, 0));

    // Switching to dynamic lets it fall from where its transform is.
    ball.transform().SetPosition(glm::vec3(2, 5, 0));
    // No step runs between moving the transform and this switch, so the new place must not get
    // lost when the body turns dynamic; x staying at 2 checks that.
    body->SetIsKinematic(false);
    runtime.StepFrames(30);
    EXPECT_LT(ball.transform().position().y, 4.0f);
    EXPECT_FLOAT_EQ(ball.transform().position().x, 2.0f);
    body->SetUseGravity(false);
    // Needed as well as switching gravity off, since the speed gathered in the fall would carry
    // the ball on.
    body->SetVelocity(glm::vec3(0.0f));
    const float heldAt = ball.transform().position().y;
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(ball.transform().position().y, heldAt);
}

TEST_F(ScenePhysics, DestroyedObjectIsNotCalledButItsPartnerGetsTheExit) {
    GameObject& gate = Gate(glm::vec3(0.0f), glm::vec3(2.0f));
    gate.AddComponent<ContactRecorder>(journal, "gate");
    GameObject& ball = Ball(glm::vec3(0.0f), true, true);
    ball.AddComponent<ContactRecorder>(journal, "ball");
    runtime.StepFrames(3);
    // Taken before Destroy, because the ids are still needed once the ball is gone.
    const std::string ballId = Id(ball), gateId = Id(gate);
    ASSERT_EQ(journal.size(), 2u);

    // From here the ball's own recorder must stay silent; the gate alone gets an exit, delivered
    // while the next steps run.
    Destroy(ball);
    runtime.StepFrames(3);
    EXPECT_EQ(journal, (Journal{"gate.TriggerEnter(" + ballId + ")", "ball.TriggerEnter(" + gateId + ")",
                                "gate.TriggerExit(" + ballId + ")"}));
}

TEST_F(ScenePhysics, SwitchingAColliderOffEndsItsContactsForBothSides) {
    GameObject& gate = Gate(glm::vec3(0.0f), glm::vec3(2.0f));
    gate.AddComponent<ContactRecorder>(journal, "gate");
    GameObject& ball = Ball(glm::vec3(0.0f), true, true);
    ball.AddComponent<ContactRecorder>(journal, "ball");
    runtime.StepFrames(2);
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    runtime.StepFrames(2);
    EXPECT_EQ(Count("gate.TriggerExit(" + Id(ball) + ")"), 1);
    EXPECT_EQ(Count("ball.TriggerExit(" + Id(gate) + ")"), 1);

    // The ball's solid sphere takes over inside the trigger: a new enter.
    ball.GetComponent<SphereCollider>()->SetIsTrigger(false);
    // Solid now, but the gate is still a trigger, and one trigger in a pair is enough for trigger
    // callbacks. The count of 2 below includes the enter from the start of the test.
    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    runtime.StepFrames(2);
    EXPECT_EQ(Count("gate.TriggerEnter(" + Id(ball) + ")"), 2);
}

TEST_F(ScenePhysics, ColliderOnAChildMovesWithTheParentsBodyAndReportsForItsOwnObject) {
    GameObject& gate = Gate(glm::vec3(0, 0, 10), glm::vec3(4, 4, 0.2f));
    gate.AddComponent<ContactRecorder>(journal, "gate");
    GameObject& ball = runtime.scene().CreateGameObject("ball");
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& bonus = runtime.scene().CreateGameObject("bonus collider", &ball.transform());
    bonus.transform().SetLocalPosition(glm::vec3(0, 1, 0));
    // The child has no Rigidbody of its own, so its sphere joins the body of its parent. At y = 1
    // it passes through the gate, which spans y from -2 to 2.
    bonus.AddComponent<SphereCollider>().SetRadius(0.3f);
    bonus.AddComponent<ContactRecorder>(journal, "bonus");
    ASSERT_EQ(bonus.GetComponent<SphereCollider>()->attachedRigidbody(), &body);

    body.SetVelocity(glm::vec3(0, 0, 30));
    runtime.StepFrames(40);
    EXPECT_GT(ball.transform().position().z, 15.0f);
    EXPECT_EQ(Count("bonus.TriggerEnter(" + Id(gate) + ")"), 1);
    EXPECT_EQ(Count("bonus.TriggerExit(" + Id(gate) + ")"), 1);
    // The gate hears of the child, which owns the collider, not of the parent with the body.
    EXPECT_EQ(Count("gate.TriggerEnter(" + Id(bonus) + ")"), 1);
}

TEST_F(ScenePhysics, AChildsColliderFindsTheParentsBodyWithFewOrManyBodiesAround) {
    // Twenty bodies elsewhere, then all but two switched off again: below and above the
    // count at which the owner search changes its way, a collider finds the body above it,
    // whether the body or the collider comes first.
    std::vector<Rigidbody*> others;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << others.size() << " bodies elsewhere");
        GameObject& carrier = runtime.scene().CreateGameObject("carrier");
        GameObject& child = runtime.scene().CreateGameObject("child", &carrier.transform());
        auto& collider = child.AddComponent<SphereCollider>();
        EXPECT_EQ(collider.attachedRigidbody(), nullptr);
        auto& body = carrier.AddComponent<Rigidbody>();
        EXPECT_EQ(collider.attachedRigidbody(), &body);
        GameObject& laterChild = runtime.scene().CreateGameObject("later child", &carrier.transform());
        EXPECT_EQ(laterChild.AddComponent<SphereCollider>().attachedRigidbody(), &body);
        body.SetEnabled(false);
        EXPECT_EQ(collider.attachedRigidbody(), nullptr);
        if (round == 0) {
            for (int i = 0; i < 20; ++i)
                others.push_back(&runtime.scene().CreateGameObject("other").AddComponent<Rigidbody>());
        } else if (round == 1) {
            for (size_t i = 2; i < others.size(); ++i) others[i]->SetEnabled(false);
            others.resize(2);
        }
    }
}

TEST_F(ScenePhysics, PlacedInTheFrameItWasCreatedDoesNotSweep) {
    GameObject& ball = Ball(glm::vec3(0, 0, 5), true, true);
    ball.AddComponent<ContactRecorder>(journal, "ball");
    // Puts the ball into the world first. It lies at z = 5, halfway along the line from the origin
    // to the mover's place at z = 10, so a sweep over that line would log an enter.
    runtime.Step();
    GameObject& mover = runtime.scene().CreateGameObject("mover");
    mover.AddComponent<Rigidbody>().SetIsKinematic(true);
    mover.AddComponent<BoxCollider>().SetIsTrigger(true);
    mover.transform().SetPosition(glm::vec3(0, 0, 10));  // created at the origin, placed past the ball
    runtime.StepFrames(2);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(ScenePhysics, ExplosionShattersPiecesAwayFromTheCentre) {
    std::vector<GameObject*> pieces;
    for (int column = -1; column <= 1; ++column) {
        GameObject& piece = runtime.scene().CreateGameObject("piece");
        piece.transform().SetPosition(glm::vec3(column * 1.0f, 0.5f, 0.0f));
        auto& body = piece.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetConstraints(kFreezeAll);
        piece.AddComponent<BoxCollider>().SetSize(glm::vec3(0.95f));
        pieces.push_back(&piece);
    }
    runtime.Step();
    const glm::vec3 centre(0, 0.5f, -1);
    for (GameObject* piece : pieces) {
        auto* body = piece->GetComponent<Rigidbody>();
        // Unfreezing has to come before the explosion, because a frozen body ignores pushes.
        body->SetConstraints(kFreezeNone);
        body->SetUseGravity(true);
        body->AddExplosionForce(15.0f, centre, 7.0f, 1.0f, ForceMode::VelocityChange);
    }
    runtime.StepFrames(10);
    for (GameObject* piece : pieces) {
        const glm::vec3 p = piece->transform().position();
        EXPECT_GT(p.z, 0.5f) << "thrown forward";
        EXPECT_GT(p.y, 0.5f) << "and lifted";
    }
    EXPECT_LT(pieces[0]->transform().position().x, -1.0f) << "the left piece flies left";
    EXPECT_GT(pieces[2]->transform().position().x, 1.0f) << "the right piece flies right";
    EXPECT_NEAR(pieces[1]->transform().position().x, 0.0f, 1e-3f) << "the middle piece flies straight";
}

TEST_F(ScenePhysics, RaycastUsesTheObjectsLayerAndScale) {
    GameObject& road = runtime.scene().CreateGameObject("road");
    road.SetLayer(8);
    auto mesh = std::make_shared<TriangleMesh>(
        TriangleMesh{{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}});
    road.AddComponent<MeshCollider>().SetMesh(mesh);
    GameObject& block = Gate(glm::vec3(0, 0, 0), glm::vec3(1.0f), false);
    block.transform().SetLocalScale(glm::vec3(1, 4, 1));  // a 4 unit tall placeholder block

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 200, 0), glm::vec3(0, -1, 0), hit, 99999.0f));
    EXPECT_EQ(hit.transform, &block.transform());
    runtime.Step();  // the block's collider takes the scale with the step
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 200, 0), glm::vec3(0, -1, 0), hit, 99999.0f));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // The mask leaves out the block, which kept its default layer, so the ray goes on to the road
    // below.
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 200, 0), glm::vec3(0, -1, 0), hit, 99999.0f, LayerBit(8)));
    EXPECT_EQ(hit.collider, road.GetComponent<MeshCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 200, 0), glm::vec3(0, -1, 0), 99999.0f, LayerBit(9)));
}

// Layers are plain values on the objects: one set long after the bodies joined still reaches
// the world at the next step, for a static collider and for a rigidbody alike.
TEST_F(ScenePhysics, ALayerSetAfterThingsSettledReachesTheWorld) {
    GameObject& wall = Gate(glm::vec3(0.0f), glm::vec3(1.0f), false);
    GameObject& crate = Gate(glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(1.0f), false);
    crate.AddComponent<Rigidbody>().SetIsKinematic(true);
    runtime.StepFrames(5);
    const auto hitsOn = [](float x, int layer) {
        return Physics::Raycast(glm::vec3(x, 50.0f, 0.0f), glm::vec3(0, -1, 0), 100.0f, LayerBit(layer));
    };
    ASSERT_TRUE(hitsOn(0.0f, 0) && hitsOn(5.0f, 0));
    wall.SetLayer(6);
    crate.SetLayer(7);
    runtime.Step();
    EXPECT_TRUE(hitsOn(0.0f, 6));
    EXPECT_FALSE(hitsOn(0.0f, 0));
    EXPECT_TRUE(hitsOn(5.0f, 7));
    EXPECT_FALSE(hitsOn(5.0f, 0));
}

// The step reads only transforms that changed since it last looked; every change made after
// things settled must still reach the world: a parent's scale, a child collider's offset,
// a kinematic body's move and a resting dynamic body's teleport.
TEST_F(ScenePhysics, ChangesMadeAfterThingsSettledStillReachTheWorld) {
    GameObject& stand = runtime.scene().CreateGameObject("stand");
    GameObject& block = Gate(glm::vec3(0), glm::vec3(1.0f), false);
    block.transform().SetParent(&stand.transform(), false);
    GameObject& carrier = runtime.scene().CreateGameObject("carrier");
    carrier.transform().SetPosition(glm::vec3(10, 0, 0));
    carrier.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& arm = runtime.scene().CreateGameObject("arm", &carrier.transform());
    arm.AddComponent<BoxCollider>().SetSize(glm::vec3(1.0f));
    GameObject& resting = Ball(glm::vec3(20, 0, 0), false, false);
    resting.GetComponent<Rigidbody>()->SetUseGravity(false);
    // The changes below must come after a few quiet steps, so that they are seen as new changes
    // and not as part of the first placement.
    runtime.StepFrames(5);

    // Height of the highest surface at x, z. Every top surface in this test lies above 0, so the
    // -1 returned for a miss can be told apart by its sign.
    auto topAt = [&](float x, float z) {
        RaycastHit hit;
        return Physics::Raycast(glm::vec3(x, 100, z), glm::vec3(0, -1, 0), hit, 1000.0f) ? hit.point.y
                                                                                         : -1.0f;
    };
    ASSERT_NEAR(topAt(0, 0), 0.5f, 1e-3f);
    ASSERT_NEAR(topAt(10, 0), 0.5f, 1e-3f);

    stand.transform().SetLocalScale(glm::vec3(1, 4, 1));
    arm.transform().SetLocalPosition(glm::vec3(0, 0, 3));
    carrier.transform().SetPosition(glm::vec3(12, 0, 0));
    resting.transform().SetPosition(glm::vec3(20, 0, 6));
    runtime.Step();
    EXPECT_NEAR(topAt(0, 0), 2.0f, 1e-3f) << "the block takes its parent's scale";
    EXPECT_NEAR(topAt(12, 3), 0.5f, 1e-3f) << "the arm sits at its new offset on the moved carrier";
    // The arm is now centred on x = 12, z = 3, and the carrier has no collider of its own.
    EXPECT_LT(topAt(10, 0), 0.0f) << "nothing is left where the carrier was";
    EXPECT_LT(topAt(20, 0), 0.0f) << "the resting ball is gone from its old place";
    EXPECT_NEAR(topAt(20, 6), 0.25f, 1e-3f) << "and found where its transform was put";
}

// Moves made while a collider is out of the world, or by an object that goes away before the
// step, must neither be lost nor reach back to what is gone.
TEST_F(ScenePhysics, MovesAroundSwitchingOffAndDestroyingReachTheWorld) {
    GameObject& block = Gate(glm::vec3(0), glm::vec3(1.0f), false);
    GameObject& doomed = Gate(glm::vec3(5, 0, 0), glm::vec3(1.0f), false);
    runtime.StepFrames(2);
    auto topAt = [&](float x) {
        RaycastHit hit;
        return Physics::Raycast(glm::vec3(x, 100, 0), glm::vec3(0, -1, 0), hit, 1000.0f) ? hit.point.y
                                                                                         : -1.0f;
    };
    ASSERT_NEAR(topAt(0), 0.5f, 1e-3f);

    auto* box = block.GetComponent<BoxCollider>();
    box->SetEnabled(false);
    // Steps on both sides of the move make sure that the collider has left the world and that the
    // change is noticed while it is out, which is the case in question.
    runtime.Step();
    block.transform().SetPosition(glm::vec3(0, 1, 0));
    runtime.Step();
    box->SetEnabled(true);
    runtime.Step();
    EXPECT_NEAR(topAt(0), 1.5f, 1e-3f) << "moved while switched off";
    block.transform().SetPosition(glm::vec3(0, 2, 0));
    runtime.Step();
    EXPECT_NEAR(topAt(0), 2.5f, 1e-3f) << "and moved again after it came back";

    // Moved and destroyed without a step in between, so the noted change belongs to an object that
    // no longer exists when the step comes to it.
    doomed.transform().SetPosition(glm::vec3(5, 3, 0));
    runtime.scene().DestroyImmediate(doomed);
    runtime.StepFrames(2);
    EXPECT_LT(topAt(5), 0.0f);
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(ScenePhysics, BadSizesAndMeshesAreRefusedWithoutLosingTheCollider) {
    GameObject& ball = Ball(glm::vec3(0.0f), false, false, 0.5f);
    auto* sphere = ball.GetComponent<SphereCollider>();
    sphere->SetRadius(-1.0f);
    // NaN fails every ordered comparison, so a check for radius <= 0 alone would let it through;
    // the old radius has to stay.
    sphere->SetRadius(NAN);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
    EXPECT_TRUE(sphere->inWorld());

    // A concave mesh cannot be a dynamic body's solid: left out, with an error logged.
    auto& meshCollider = ball.AddComponent<MeshCollider>();
    meshCollider.SetMesh(
        std::make_shared<TriangleMesh>(TriangleMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}}));
    EXPECT_FALSE(meshCollider.inWorld());
    EXPECT_TRUE(sphere->inWorld());
    runtime.StepFrames(2);
    EXPECT_EQ(runtime.scene().callbackErrorCount(), 0u);
}

// Uses no fixture, because ScenePhysics adds the PhysicsSystem at once.
TEST(ScenePhysicsWithoutSystem, ComponentsKeepTheirValuesAndJoinWhenTheSystemArrives) {
    Runtime runtime;
    GameObject& ball = runtime.scene().CreateGameObject("ball");
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // With no system yet, the velocity is only held by the component; the step below leaves the
    // ball where it is, and the value takes effect once the body joins.
    body.SetVelocity(glm::vec3(0, 0, 6));
    ball.AddComponent<SphereCollider>();
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 5, 0), glm::vec3(0, -1, 0)));
    runtime.Step();
    EXPECT_EQ(ball.transform().position(), glm::vec3(0.0f));

    auto& physics = runtime.AddSystem<PhysicsSystem>();
    // Adding the system registers the components that already exist, before any step runs.
    EXPECT_EQ(physics.rigidbodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 1u);
    runtime.StepFrames(60);
    EXPECT_NEAR(ball.transform().position().z, 6.0f, 0.01f);
}

TEST(ScenePhysicsTwoSystems, ASecondSystemFollowsTransformsTheFirstWatches) {
    // The first system watches the wall's transform; the second, whose collider sits on the
    // same object, looks at it every step instead, also after its collider left and came back.
    Runtime runtime;
    runtime.AddSystem<PhysicsSystem>();
    GameObject& wall = runtime.scene().CreateGameObject("wall");
    wall.AddComponent<BoxCollider>().SetSize(glm::vec3(1.0f));
    auto& second = runtime.AddSystem<PhysicsSystem>();
    auto& own = wall.AddComponent<BoxCollider>();
    own.SetSize(glm::vec3(1.0f));
    EXPECT_EQ(second.colliderCount(), 1u);
    const auto hitsAt = [&](float x) {
        return second.Raycast(glm::vec3(x, 5, 0), glm::vec3(0, -1, 0), 10.0f, kAllLayers, TriggerQuery::Ignore)
            .has_value();
    };
    for (int round = 0; round < 2; ++round) {
        const float x = 3.0f * static_cast<float>(round + 1);
        wall.transform().SetPosition(glm::vec3(x, 0, 0));
        runtime.Step();
        EXPECT_TRUE(hitsAt(x)) << "round " << round;
        EXPECT_FALSE(hitsAt(0.0f)) << "round " << round;
        own.SetEnabled(false);
        EXPECT_EQ(second.colliderCount(), 0u);
        runtime.Step();
        EXPECT_FALSE(hitsAt(x));
        own.SetEnabled(true);
        EXPECT_EQ(second.colliderCount(), 1u);
    }
}

}  // namespace
