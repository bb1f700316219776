/*
 * Drives a component that moves its object along a spline, and checks where the object ends up,
 * which way it faces and when it reports an end. The fixture owns a runtime and its scene; a test
 * builds a path and a follower, steps frames, and compares distance, fraction or transform with
 * values worked out by hand. The expected numbers rest on 60 frames making one second of unscaled
 * time. Setters that place the object are checked without stepping a frame, so they must act at
 * once.
 */
#include "platform/spline/spline_follower.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/test_paths.h"
#include "platform/time/time.h"

namespace {
using platform::ControlPointsAt;
using platform::SplineComputer;
using platform::SplineDirection;
using platform::SplineFollower;
using platform::SplineSample;

using spline_test::ExpectNear;

// The scene reference is initialised from runtime, so runtime has to be declared before it.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplineComputer& MakePath(const std::vector<glm::vec3>& points, const char* name = "road") {
        return scene.CreateGameObject(name).AddComponent<SplineComputer>(ControlPointsAt(points));
    }
    // Starts the follower at fraction 0 and records the fraction of each reported end in ends, in
    // order of arrival. Tests compare that list to see both which end was reported and how often.
    SplineFollower& MakeFollower(SplineComputer& path, float speed) {
        auto& follower = scene.CreateGameObject("ball holder").AddComponent<SplineFollower>();
        follower.SetSpline(&path, 0.0);
        follower.SetFollowSpeed(speed);
        follower.OnEndReached.Subscribe([this](double fraction) { ends.push_back(fraction); });
        return follower;
    }

    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    std::vector<double> ends;
};

TEST_F(SplineFollowerTest, MovesFollowSpeedTimesScaledTimeAlongThePath) {
    SplineComputer& line = MakePath({{0, 0, 0}, {100, 0, 0}});
    SplineFollower& follower = MakeFollower(line, 12.0f);
    runtime.StepFrames(60);
    EXPECT_NEAR(follower.distance(), 12.0f, 1e-3f);
    ExpectNear(follower.transform().position(), glm::vec3(12, 0, 0), 1e-3f);
    ExpectNear(follower.transform().forward(), glm::vec3(1, 0, 0), 1e-4f, "faces along the path");

    // Half speed for the next 60 frames adds 6 units to the first 12. The result is 18 of 100
    // units, or a fraction of 0.18.
    platform::Time::SetTimeScale(0.5f);
    runtime.StepFrames(60);
    EXPECT_NEAR(follower.distance(), 18.0f, 1e-3f) << "scaled time";
    EXPECT_NEAR(follower.percent(), 0.18, 1e-5);
}

TEST_F(SplineFollowerTest, PaceAlongACurveIsWorldUnitsAlongTheArc) {
    const float radius = 60.0f;
    SplineComputer& arc = MakePath(spline_test::QuarterCircle(radius, 17));
    SplineFollower& follower = MakeFollower(arc, 20.0f);
    runtime.StepFrames(120);  // 40 units along the arc
    const glm::vec3 p = follower.transform().position();
    // On a circle the angle is arc length over radius, here 40 / 60, or about 0.667 radians. An
    // even pace in the curve's own parameter instead of in world units would miss it.
    EXPECT_NEAR(std::atan2(p.z, p.x), 40.0f / radius, 1e-3f);
    EXPECT_NEAR(glm::length(p), radius, 0.02f);
}

TEST_F(SplineFollowerTest, OffsetsPlaceTheObjectBesideAndAboveThePath) {
    SplineComputer& arc = MakePath(spline_test::QuarterCircle(30.0f, 9));
    // With speed 0 the follower has no motion of its own, so the setters below account for every
    // change of place.
    SplineFollower& follower = MakeFollower(arc, 0.0f);
    follower.SetPercent(0.5);
    follower.SetMotionOffset({2.0f, 1.0f});
    const SplineSample frame = follower.sample();
    // The offset's x goes along the frame's right and its y along the frame's up, in world units.
    ExpectNear(follower.transform().position(), frame.position + 2.0f * frame.right + 1.0f * frame.up, 1e-4f,
               "offset along right and up");
    ExpectNear(follower.transform().forward(), frame.forward, 1e-4f, "forward");
    ExpectNear(follower.transform().up(), frame.up, 1e-4f, "up");

    follower.SetYawOffsetDegrees(90.0f);
    ExpectNear(follower.transform().forward(), frame.right, 1e-4f, "yawed a quarter turn about up");
    ExpectNear(follower.transform().up(), frame.up, 1e-4f, "yaw keeps up");

    // The identity rotation faces +z, which differs from the path's direction at 0.8, so a
    // follower that still turned its object would be caught.
    follower.transform().SetRotation(glm::quat(1, 0, 0, 0));
    follower.SetApplyRotation(false);
    follower.SetPercent(0.8);
    ExpectNear(follower.transform().forward(), glm::vec3(0, 0, 1), 1e-5f, "rotation left alone");
    const SplineSample later = follower.sample();
    ExpectNear(follower.transform().position(), later.position + 2.0f * later.right + later.up, 1e-4f);

    // The direction is changed while rotation is off, and turning rotation on applies the frame
    // again. Forward equals the path's right because of the 90 degree yaw; a frame flipped for
    // backward travel would give the opposite.
    follower.SetDirection(SplineDirection::Backward);
    follower.SetApplyRotation(true);
    ExpectNear(follower.transform().forward(), later.right, 1e-4f,
               "going backward keeps the path's frame (and the yaw)");
}

TEST_F(SplineFollowerTest, DirectionSwitchRunsBackAndEachEndIsReportedOncePerArrival) {
    SplineComputer& line = MakePath({{0, 0, 0}, {0, 0, 10}});
    SplineFollower& follower = MakeFollower(line, 30.0f);
    // 10 units at 30 per second take 20 frames, so the follower rests at the end for about 40
    // more, during which nothing further may be reported.
    runtime.StepFrames(60);
    EXPECT_EQ(ends, (std::vector<double>{1.0})) << "the end, once, though the follower stays there";
    ExpectNear(follower.transform().position(), glm::vec3(0, 0, 10), 1e-4f);

    follower.SetDirection(SplineDirection::Backward);
    runtime.StepFrames(10);
    // 10 frames cover 5 units, back from 10 to 5. The next 50 frames are more than enough for the
    // rest.
    EXPECT_NEAR(follower.distance(), 5.0f, 1e-3f);
    runtime.StepFrames(50);
    EXPECT_EQ(ends, (std::vector<double>{1.0, 0.0})) << "going backward the start is the end";

    follower.SetDirection(SplineDirection::Forward);
    // Being set onto the end counts as an arrival, although no travel led there.
    follower.SetPercent(1.0);
    runtime.StepFrames(3);
    EXPECT_EQ(ends, (std::vector<double>{1.0, 0.0, 1.0})) << "placed at the end while following";

    follower.SetFollow(false);
    follower.SetPercent(0.5);
    runtime.StepFrames(30);
    EXPECT_NEAR(follower.percent(), 0.5, 1e-9) << "not following: stays put";
    follower.SetFollow(true);
    // From 0.5 the end is 5 units away, about 10 frames, so 30 frames bring the fourth report.
    runtime.StepFrames(30);
    EXPECT_EQ(ends.size(), 4u) << "a new arrival after being away";
}

TEST_F(SplineFollowerTest, ReattachedFollowerGoesOnAlongTheNewPathFromTheGivenFraction) {
    SplineComputer& road = MakePath({{0, 0, 0}, {0, 0, 10}}, "road");
    SplineComputer& stage = MakePath({{50, 0, 0}, {50, 0, 100}}, "stage");
    SplineFollower& follower = MakeFollower(road, 30.0f);
    bool switched = false;
    follower.OnEndReached.Subscribe([&](double) {
        // The new path's end raises the same event. Without this guard that second arrival would
        // put the follower back at 0.25.
        if (switched) return;
        switched = true;
        // The path is swapped from inside the follower's own notification, so the follower must
        // cope with its spline changing in the middle of a move.
        EXPECT_TRUE(follower.SetSpline(&stage, 0.25));
    });

    runtime.StepUntil([&] { return switched; }, 120);
    ASSERT_TRUE(switched);
    EXPECT_EQ(follower.spline(), &stage);
    // 0.25 of 100 units is z = 25 exactly: what was left of the arriving frame's movement is not
    // carried over to the new path.
    ExpectNear(follower.transform().position(), glm::vec3(50, 0, 25), 1e-4f, "moved at once");

    runtime.StepFrames(60);
    EXPECT_NEAR(follower.distance(), 55.0f, 1e-3f) << "25 + 30 units in one second";
    ExpectNear(follower.transform().position(), glm::vec3(50, 0, 55), 1e-3f);
    // 60 more units from 55 would pass 100, so the follower stops at the end of the stage and
    // reports it.
    runtime.StepFrames(120);
    EXPECT_EQ(ends, (std::vector<double>{1.0, 1.0})) << "the new path's end is reported too";
}

TEST_F(SplineFollowerTest, ProjectThenSetPercentPutsAFreeObjectBackOnThePath) {
    SplineComputer& arc = MakePath(spline_test::QuarterCircle(40.0f, 9));
    SplineFollower& follower = MakeFollower(arc, 15.0f);
    follower.SetFollow(false);
    const SplineSample landing = arc.path().Evaluate(0.6);
    // The point is moved off the path along right and up, both perpendicular to the direction of
    // travel, so its projection should land back at fraction 0.6.
    const glm::vec3 ballPosition = landing.position + 1.5f * landing.right + 3.0f * landing.up;
    follower.SetPercent(arc.path().Project(ballPosition, follower.percent()).fraction);
    ExpectNear(follower.transform().position(), landing.position, 1e-3f);
    follower.SetFollow(true);
    runtime.StepFrames(60);
    // The arc is about 62.8 units long and 0.6 of it about 37.7. One second at 15 gives about
    // 52.7, still short of the end.
    EXPECT_NEAR(follower.distance(), landing.distanceFromStart + 15.0f, 1e-2f);
}

TEST_F(SplineFollowerTest, LeavesItsObjectAloneWhenDisabledOrWithoutAPath) {
    SplineComputer& line = MakePath({{0, 0, 0}, {0, 0, 100}});
    SplineFollower& follower = MakeFollower(line, 10.0f);
    follower.SetEnabled(false);
    // The fraction is remembered although the object does not move; enabling then places it at z =
    // 50.
    follower.SetPercent(0.5);
    runtime.StepFrames(10);
    ExpectNear(follower.transform().position(), glm::vec3(0), 1e-6f, "disabled: not moved");
    follower.SetEnabled(true);
    ExpectNear(follower.transform().position(), glm::vec3(0, 0, 50), 1e-4f, "placed when enabled");

    scene.Destroy(line.gameObject());
    // The step carries out the queued destruction. Afterwards spline() must answer null and not a
    // dangling pointer.
    runtime.Step();
    const glm::vec3 before = follower.transform().position();
    runtime.StepFrames(10);
    EXPECT_EQ(follower.spline(), nullptr);
    ExpectNear(follower.transform().position(), before, 0.0f, "path gone: stays put");
}

// A child's transform moves along with the follower, so a path held there would shift as it was
// being followed.
TEST_F(SplineFollowerTest, RefusesAPathHeldByItsOwnObjectOrChildren) {
    SplineComputer& line = MakePath({{0, 0, 0}, {0, 0, 100}});
    SplineFollower& follower = MakeFollower(line, 10.0f);
    auto& child = scene.CreateGameObject("child path", &follower.transform());
    auto& ownPath = child.AddComponent<SplineComputer>(ControlPointsAt({{0, 0, 0}, {10, 0, 0}}));
    EXPECT_FALSE(follower.SetSpline(&ownPath, 0.5));
    EXPECT_EQ(follower.spline(), &line);
    // A refused call changes nothing: the old path stays, and the 0.5 passed with the new one is
    // not taken over.
    EXPECT_EQ(follower.percent(), 0.0);
}

TEST_F(SplineFollowerTest, NonFiniteValuesAreRefused) {
    SplineComputer& line = MakePath({{0, 0, 0}, {0, 0, 100}});
    SplineFollower& follower = MakeFollower(line, 10.0f);
    follower.SetPercent(0.3);
    // A NaN or infinity let in here would spread to the object's position, so these setters keep
    // the value they had: 10, 0.3 and a zero offset.
    follower.SetFollowSpeed(std::nanf(""));
    follower.SetPercent(std::nan(""));
    follower.SetMotionOffset({INFINITY, 0.0f});
    EXPECT_EQ(follower.followSpeed(), 10.0f);
    EXPECT_NEAR(follower.percent(), 0.3, 1e-12);
    EXPECT_EQ(follower.motionOffset(), glm::vec2(0.0f));
}

}  // namespace
