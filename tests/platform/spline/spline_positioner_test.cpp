/*
 * Tests the placing of objects along a spline. A computer turns control points, given in its
 * holder's local space, into a world-space path with a version number; a positioner remembers a
 * place on that path as a fraction or a distance and poses its own object there. SetPercent and
 * SetDistance pose an active object at once, while a changed path reaches it when the runtime
 * steps. Expected poses come from the path itself or from straight lines that can be worked out by
 * hand.
 */
#include "platform/spline/spline_positioner.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/test_paths.h"

namespace {
using platform::ControlPointsAt;
using platform::SplineComputer;
using platform::SplinePlaceMode;
using platform::SplinePositioner;

using spline_test::ExpectNear;

class SplinePositionerTest : public ::testing::Test {
protected:
    // Each call makes a new object, so several positioners can share one path without moving the
    // same transform. The positioner is given the path's address, so the path should live as long
    // as it is followed.
    SplinePositioner& MakePositioner(SplineComputer& path) {
        auto& positioner = scene.CreateGameObject("wall").AddComponent<SplinePositioner>();
        positioner.SetSpline(&path);
        return positioner;
    }

    platform::Runtime runtime;
    // Refers into runtime, which therefore has to be declared first.
    platform::Scene& scene = runtime.scene();
};

TEST_F(SplinePositionerTest, PathIsAuthoredInTheHoldersSpace) {
    auto& holder = scene.CreateGameObject("road");
    holder.transform().SetPosition({10, 0, 0});
    holder.transform().SetRotation(
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // +Z turns to +X
    holder.transform().SetLocalScale(glm::vec3(2.0f));
    auto& road = holder.AddComponent<SplineComputer>(ControlPointsAt({{0, 0, 0}, {0, 0, 10}}));
    // The local length 10 doubles to 20 under the scale. The end point (0, 0, 10) is scaled to (0,
    // 0, 20), turned to (20, 0, 0) and moved by the holder to (30, 0, 0).
    EXPECT_NEAR(road.path().length(), 20.0f, 1e-4f) << "world length";
    ExpectNear(road.path().Evaluate(1.0).position, glm::vec3(30, 0, 0), 1e-4f, "end in world space");
    ExpectNear(road.path().Evaluate(0.5).forward, glm::vec3(1, 0, 0), 1e-4f, "direction in world space");

    const uint64_t before = road.version();
    EXPECT_EQ(road.version(), before) << "no rebuild while nothing changes";
    // No frame runs in this test, so the version and the path have to pick up the holder's move
    // when they are read.
    holder.transform().SetPosition({10, 0, 50});
    EXPECT_NE(road.version(), before);
    ExpectNear(road.path().Evaluate(0.0).position, glm::vec3(10, 0, 50), 1e-4f, "moved with its holder");

    const uint64_t moved = road.version();
    holder.transform().SetPosition({10, 0, 50});
    EXPECT_EQ(road.version(), moved) << "a holder set to the pose it had keeps its path";
    auto& stage = scene.CreateGameObject("stage");
    // The stage is still at the origin when it becomes the parent, so the road stays at (10, 0,
    // 50) and the rise to y = 5 comes from the stage's own move.
    holder.transform().SetParent(&stage.transform());
    stage.transform().SetPosition({0, 5, 0});
    ExpectNear(road.path().Evaluate(0.0).position, glm::vec3(10, 5, 50), 1e-4f, "moved with an ancestor");
}

TEST_F(SplinePositionerTest, HoldsAFractionOrADistanceWithOffsets) {
    SplineComputer& road = scene.CreateGameObject("road").AddComponent<SplineComputer>(
        ControlPointsAt(spline_test::QuarterCircle(50.0f, 9)));
    SplinePositioner& byFraction = MakePositioner(road);
    byFraction.SetPercent(0.25);
    byFraction.SetMotionOffset({-1.5f, 0.5f});
    const auto frame = road.path().Evaluate(0.25);
    // The offset's x runs along the frame's right and its y along the frame's up, so -1.5 shifts
    // the object to the left. The offsets move it without turning it.
    ExpectNear(byFraction.transform().position(), frame.position - 1.5f * frame.right + 0.5f * frame.up,
               1e-4f);
    ExpectNear(byFraction.transform().forward(), frame.forward, 1e-4f);
    ExpectNear(byFraction.sample().forward, frame.forward, 1e-5f, "sample() is the frame without offsets");

    SplinePositioner& byDistance = MakePositioner(road);
    byDistance.SetDistance(30.0f);
    EXPECT_EQ(byDistance.placeMode(), SplinePlaceMode::Distance);
    ExpectNear(byDistance.transform().position(), road.path().EvaluateAtDistance(30.0f).position, 1e-4f);
    // The fraction is the distance divided by the path's world length.
    EXPECT_NEAR(byDistance.percent(), 30.0 / road.path().length(), 1e-6);

    byDistance.SetDistance(1e6f);
    ExpectNear(byDistance.transform().position(), road.path().Evaluate(1.0).position, 1e-3f,
               "clamped to the end");
}

TEST_F(SplinePositionerTest, GeometryChangeKeepsTheLastSetUnitAndReplacesAtLateUpdate) {
    auto& holder = scene.CreateGameObject("stage");
    auto& stage = holder.AddComponent<SplineComputer>(ControlPointsAt({{0, 0, 0}, {0, 0, 100}}));
    SplinePositioner& byFraction = MakePositioner(stage);
    byFraction.SetPercent(0.5);
    SplinePositioner& byDistance = MakePositioner(stage);
    byDistance.SetDistance(20.0f);
    SplinePositioner& switched = MakePositioner(stage);
    switched.SetPercent(0.3);
    // Switching converts the place at the current length: 0.3 of 100 becomes distance 30, and from
    // then on the distance is what is kept.
    switched.SetPlaceMode(SplinePlaceMode::Distance);
    EXPECT_NEAR(switched.distance(), 30.0f, 1e-4f) << "switching mode keeps the place";

    // The length doubles to 200 and the holder moves to x = 5 before a single step. Fraction 0.5
    // then lies at z = 100 and distance 20 stays at z = 20. The switched one stays at 30, where a
    // kept fraction of 0.3 would have given 60.
    stage.SetPoints(ControlPointsAt({{0, 0, 0}, {0, 0, 200}}));
    holder.transform().SetPosition({5, 0, 0});
    runtime.Step();
    ExpectNear(byFraction.transform().position(), glm::vec3(5, 0, 100), 1e-3f, "fraction kept");
    ExpectNear(byDistance.transform().position(), glm::vec3(5, 0, 20), 1e-3f, "distance kept");
    ExpectNear(switched.transform().position(), glm::vec3(5, 0, 30), 1e-3f, "distance kept after the switch");
}

TEST_F(SplinePositionerTest, ObjectsBuiltInactiveArePlacedWhenEnabled) {
    SplineComputer& road =
        scene.CreateGameObject("road").AddComponent<SplineComputer>(ControlPointsAt({{0, 0, 0}, {0, 0, 40}}));
    auto& pickup = scene.CreateGameObject("pickup");
    // Switched off before the component is added, so the setters below run while it is not
    // enabled.
    pickup.SetActive(false);
    auto& positioner = pickup.AddComponent<SplinePositioner>();
    positioner.SetSpline(&road);
    positioner.SetDistance(10.0f);
    ExpectNear(pickup.transform().position(), glm::vec3(0), 0.0f, "inactive: not placed yet");
    // 10 of 40 gives 0.25, worked out without posing the object.
    EXPECT_NEAR(positioner.percent(), 0.25, 1e-9) << "but its place is known";
    // Enabling places the object by itself, with no frame stepped.
    pickup.SetActive(true);
    ExpectNear(pickup.transform().position(), glm::vec3(0, 0, 10), 1e-4f);
}

TEST_F(SplinePositionerTest, DistanceLeftUnposedReadsAtOnceAndPosesAtTheNextPlacement) {
    auto& holder = scene.CreateGameObject("stage");
    auto& stage = holder.AddComponent<SplineComputer>(ControlPointsAt({{0, 0, 0}, {0, 0, 100}}));
    SplinePositioner& post = MakePositioner(stage);
    post.SetDistance(10.0f);
    // From here the remembered place, 40, and the object's position, 10, differ on purpose until
    // something poses it again.
    post.SetDistanceLeavingPose(40.0f);
    EXPECT_EQ(post.placeMode(), SplinePlaceMode::Distance);
    EXPECT_NEAR(post.distance(), 40.0f, 1e-4f) << "the place reads as set";
    ExpectNear(post.transform().position(), glm::vec3(0, 0, 10), 1e-4f, "the object stays");
    post.SetDistanceLeavingPose(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(post.distance(), 40.0f, 1e-4f) << "a non-finite distance is refused";
    // A step alone does not pose the object; it takes a changed path to do so.
    runtime.Step();
    ExpectNear(post.transform().position(), glm::vec3(0, 0, 10), 1e-4f, "no path change: still not posed");
    stage.SetPoints(ControlPointsAt({{0, 0, 0}, {0, 0, 200}}));
    runtime.Step();
    ExpectNear(post.transform().position(), glm::vec3(0, 0, 40), 1e-3f, "a path change poses it at its place");
    post.SetDistanceLeavingPose(60.0f);
    // Rebuild poses at once, with neither a step nor a path change.
    post.Rebuild();
    ExpectNear(post.transform().position(), glm::vec3(0, 0, 60), 1e-3f, "so does Rebuild");
}

}  // namespace
