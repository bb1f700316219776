// Movers that level designers put on decorations and hazards: bobbing, patrolling,
// spinning and following, stepped in simulated time.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/runtime.h"
#include "track/helpers/mover_and_rotator.h"
#include "track/helpers/object_follower.h"
#include "track/helpers/rotator.h"
#include "track/helpers/up_down_mover.h"

namespace {

using platform::GameObject;

// Frames last 1/60 s unless a test passes its own length to Step, so a speed divided by 60 is the
// way covered in one step. The expected positions below are counted in such steps.
class MotionHelpersTest : public ::testing::Test {
protected:
    GameObject& Make(const char* name, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject& object = runtime.scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        return object;
    }
    // Angle in degrees of the object's local rotation about `axis` (signed).
    static float SignedAngleAbout(const glm::quat& q, const glm::vec3& axis) {
        // For a rotation about this axis the quaternion holds sin(a/2) along the axis and cos(a/2)
        // in w, so twice the atan2 gives a. With 90 degrees both are 0.707, atan2 gives 45 and the
        // result is 90. The value is meaningful only while the object turns about that one axis.
        return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
    }

    platform::Runtime runtime;
};

TEST_F(MotionHelpersTest, UpDownMoverTurnsAroundAtEachPointAndKeepsItsXZ) {
    // Both points lie far off in x and z on purpose: the mover may take nothing but their heights,
    // 2 and 0.
    GameObject& up = Make("up", {100.0f, 2.0f, -50.0f});
    GameObject& down = Make("down", {-30.0f, 0.0f, 7.0f});
    GameObject& bobber = Make("bobber", {1.0f, 1.0f, 3.0f});
    auto& mover = bobber.AddComponent<Game::UpDownMover>();
    mover.targetTransform = &bobber.transform();
    mover.upPoint = &up.transform();
    mover.downPoint = &down.transform();
    mover.speed = 3.0f;

    float highest = 0.0f;
    float lowest = 10.0f;
    bool turnedDown = false;
    // 240 frames are 4 s, or 12 units of travel at speed 3. That is enough to climb from 1 to 2
    // and then cross the 2-unit range several times.
    for (int frame = 0; frame < 240; ++frame) {
        runtime.Step();
        const glm::vec3 p = bobber.transform().position();
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
        highest = std::max(highest, p.y);
        if (!mover.HeadingUp()) turnedDown = true;
        // Lows are recorded from the first turn on, so lowest is a height reached on the way down
        // from the upper point.
        if (turnedDown) lowest = std::min(lowest, p.y);
    }
    // One step is 3 / 60 = 0.05 units, so the tolerance leaves room for turning a step early or
    // late.
    EXPECT_NEAR(highest, 2.0f, 0.1f);
    EXPECT_NEAR(lowest, 0.0f, 0.1f);
}

TEST_F(MotionHelpersTest, UpDownMoverUsesLocalHeightsWhenLocal) {
    GameObject& parent = Make("parent", {0.0f, 10.0f, 0.0f});
    GameObject& up = Make("up");
    // With false the local values are kept, so the point ends up relative to the parent instead of
    // holding its world place.
    up.transform().SetParent(&parent.transform(), false);
    up.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject& down = Make("down");
    down.transform().SetParent(&parent.transform(), false);
    GameObject& bobber = Make("bobber");
    bobber.transform().SetParent(&parent.transform(), false);
    auto& mover = bobber.AddComponent<Game::UpDownMover>();
    mover.targetTransform = &bobber.transform();
    mover.upPoint = &up.transform();
    mover.downPoint = &down.transform();
    mover.speed = 1.0f;
    mover.isLocal = true;

    // One frame to start and 30 steps of 1/60 unit give a local height of 0.5. Under the parent at
    // 10 that is a world height of 10.5.
    runtime.StepFrames(31);  // physics steps start the frame after the component started
    EXPECT_NEAR(bobber.transform().localPosition().y, 0.5f, 1e-3f);
    EXPECT_NEAR(bobber.transform().position().y, 10.5f, 1e-3f);
}

TEST_F(MotionHelpersTest, MoverAndRotatorPatrolsInALoop) {
    GameObject& a = Make("a", {2.0f, 0.0f, 0.0f});
    GameObject& b = Make("b", {2.0f, 0.0f, 2.0f});
    GameObject& fresh = Make("patroller");  // authored while inactive: points are taken at Awake
    fresh.SetActive(false);
    auto& freshMover = fresh.AddComponent<Game::MoverAndRotator>();
    freshMover.transforms = {&a.transform(), &b.transform()};
    freshMover.moveSpeed = 6.0f;
    // Activating runs Awake, which reads the points, so transforms has to be filled before this
    // line.
    fresh.SetActive(true);

    // 2 units at 0.1 units per step: at a after 20 steps, the next step turns to b (physics
    // steps start the frame after the component started).
    runtime.StepFrames(22);
    EXPECT_NEAR(glm::distance(fresh.transform().position(), a.transform().position()), 0.0f, 1e-4f);
    EXPECT_EQ(freshMover.CurrentPointIndex(), 1u);
    // Again 20 steps for the 2 units from a to b and one step to turn, with no starting frame this
    // time.
    runtime.StepFrames(21);
    EXPECT_NEAR(glm::distance(fresh.transform().position(), b.transform().position()), 0.0f, 1e-4f);
    EXPECT_EQ(freshMover.CurrentPointIndex(), 0u);  // wrapped to the first point
    // Moving a point object later does not move the patrol.
    a.transform().SetPosition({50.0f, 0.0f, 0.0f});
    // The patrol returns to x = 2, where a stood at Awake, and not to 50. The positions were
    // copied, not read from the point objects on each step.
    runtime.StepFrames(21);
    EXPECT_NEAR(fresh.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(fresh.transform().position().z, 0.0f, 1e-4f);
}

TEST_F(MotionHelpersTest, MoverAndRotatorWithOnePointSpinsInPlaceOnceThere) {
    GameObject& point = Make("point", {0.0f, 0.0f, 0.5f});
    GameObject& spinner = Make("spinner");
    spinner.SetActive(false);
    auto& mover = spinner.AddComponent<Game::MoverAndRotator>();
    mover.transforms = {&point.transform()};
    mover.moveSpeed = 3.0f;  // 0.05 units per step: there after 10 steps
    mover.angle = 180.0f;    // 9 degrees per step
    mover.rotateByMovement = true;
    spinner.SetActive(true);

    // One frame to start, 10 steps to cover the 0.5 units and one more at the point, so the angle
    // below is first read when the travel is over.
    runtime.StepFrames(12);
    const glm::vec3 reached = spinner.transform().position();
    EXPECT_NEAR(reached.z, 0.5f, 1e-4f);
    const float before = SignedAngleAbout(spinner.transform().localRotation(), {0, 0, 1});
    // Four steps of 180 / 60 = 9 degrees make 36 degrees, while the position must stay where it
    // was.
    runtime.StepFrames(4);
    EXPECT_NEAR(glm::distance(spinner.transform().position(), reached), 0.0f, 1e-4f);
    const float after = SignedAngleAbout(spinner.transform().localRotation(), {0, 0, 1});
    // At the point nothing lies further along z or x, so it spins the negative way.
    EXPECT_NEAR(after - before, -36.0f, 1e-2f);
}

TEST_F(MotionHelpersTest, RotatorSpinsPerFrameOrPerStepAndReverses) {
    struct Case {
        bool fixedUpdate;
        double frameSeconds;
    };
    // Per frame at 1/30 s the object turns 90 / 30 = 3 degrees each time, 30 in ten frames. Per
    // physics step at 1/60 s it turns 1.5 degrees, 15 in ten frames.
    for (const Case c : {Case{false, 1.0 / 30.0}, Case{true, 1.0 / 60.0}}) {
        GameObject& object = Make("spinning");
        object.SetActive(false);
        auto& rotator = object.AddComponent<Game::Rotator>();
        rotator.fixedUpdate = c.fixedUpdate;
        rotator.rotateAngle = 90.0f;
        object.SetActive(true);
        runtime.Step(c.frameSeconds);  // Start; physics steps begin with the next frame
        // Read after the first step instead of assuming 0, so a turn already made in that step
        // does not disturb the comparison.
        const float before = SignedAngleAbout(object.transform().localRotation(), {0, 1, 0});
        for (int i = 0; i < 10; ++i) runtime.Step(c.frameSeconds);
        const float expected = before + 90.0f * 10.0f * static_cast<float>(c.frameSeconds);
        EXPECT_NEAR(SignedAngleAbout(object.transform().localRotation(), {0, 1, 0}), expected, 0.05f)
            << "fixedUpdate " << c.fixedUpdate;
        // Ten equal steps the other way have to cancel the first ten, which brings the angle back
        // to before.
        rotator.ReverseAxis();
        for (int i = 0; i < 10; ++i) runtime.Step(c.frameSeconds);
        EXPECT_NEAR(SignedAngleAbout(object.transform().localRotation(), {0, 1, 0}), before, 0.05f);
        // Removes the object at once, so the next case starts with a scene free of the previous
        // spinner.
        runtime.scene().DestroyImmediate(object);
    }
}

TEST_F(MotionHelpersTest, ObjectFollowerCopiesWorldPositionUntilTheLeaderIsGone) {
    GameObject& leader = Make("leader", {1.0f, 2.0f, 3.0f});
    GameObject& parent = Make("parent", {10.0f, 0.0f, 0.0f});
    GameObject& follower = Make("follower");
    // The parent stands at x = 10, so copying the leader's position into the local position would
    // land 10 units off. The checks below compare world positions.
    follower.transform().SetParent(&parent.transform(), false);
    auto& follow = follower.AddComponent<Game::ObjectFollower>();
    follow.transformToFollow = &leader.transform();

    runtime.Step();
    EXPECT_TRUE(follow.CanFollow());
    EXPECT_NEAR(glm::distance(follower.transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);

    leader.transform().SetPosition({-4.0f, 0.0f, 8.0f});
    runtime.Step();
    EXPECT_NEAR(glm::distance(follower.transform().position(), glm::vec3(-4, 0, 8)), 0.0f, 1e-5f);

    // The follower must notice that its leader is gone and keep the last place it copied. Destroy
    // is deferred, so frames have to run before that can be checked.
    platform::Destroy(leader);
    runtime.StepFrames(2);
    EXPECT_FALSE(follow.CanFollow());
    EXPECT_NEAR(glm::distance(follower.transform().position(), glm::vec3(-4, 0, 8)), 0.0f, 1e-5f);
}

}  // namespace
