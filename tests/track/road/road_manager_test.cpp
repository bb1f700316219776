/*
 * Rolls a ball over a real two-road level and checks when a RoadManager moves it to another road,
 * what changes with the move, and when nothing may change. A typical test builds the roads with
 * StartWithSideRoad, sets the ball's sideways place, starts play with FirstTouch and rolls to a
 * distance on the main road. The setup must come first, because it creates the roads, the manager
 * and the ball that the other helpers use. Callbacks subscribed there write to a shared log, from
 * which a test reads both whether a switch happened and in what order its events came.
 */
#include "track/road/road_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "track/detection/track_scene.h"

namespace {

using Game::RoadManager;
using Game::RoadTransition;

class RoadManagerTest : public track_test::TrackScene {
protected:
    // Used for the side road's first control point and for the begin fraction in ToSide, so the
    // switch stays at the place where the roads part.
    static constexpr float kBranchZ = 100.0f;

    // The main road (600 units along +z) and a side road to its right that leaves it at
    // z = 100, runs 7 units beside it and joins it again at z = 340; a road manager with
    // `transitions` built from the two; then the ball is created.
    Game::PlayerManager& StartWithSideRoad(const std::function<std::vector<RoadTransition>()>& transitions) {
        BuildLevel();
        auto& sideObject = scene().CreateGameObject("SideRoad", &level->transform());
        side = &sideObject.AddComponent<platform::SplineComputer>(platform::ControlPointsAt(
            {{0, 0, kBranchZ}, {3, 0, 120}, {7, 0, 145}, {7, 0, 300}, {3, 0, 325}, {0, 0, 340}}));
        roadManager = &scene().CreateGameObject("RoadManager").AddComponent<RoadManager>();
        // The transitions come as a function because they hold pointers to the roads: called here,
        // ToSide and BackToMain find side already set, while a list built by the caller beforehand
        // would have stored null.
        roadManager->roadTransitions = transitions();
        events = roadManager->OnRoadTransitionStarted.SubscribeScoped([this] { log.push_back("started"); });
        ended = roadManager->OnRoadTransitionEnded.SubscribeScoped([this](glm::vec3 local) {
            log.push_back("ended");
            endedAt = local;
        });
        Frames(2);
        return Player();
    }

    // Opens at 100 / 600, about 0.167 of the main road, and lasts 8 units, so the ball can branch
    // off between z = 100 and z = 108.
    RoadTransition ToSide(float toXBound = 3.35f) const {
        RoadTransition t;
        t.fromComputer = road;
        t.toComputer = side;
        t.transitionBeginPercent = kBranchZ / 600.0;
        t.transitionDistanceByMeter = 8.0f;
        t.left = false;
        t.toSideRoad = true;
        t.toXBound = toXBound;
        return t;
    }
    RoadTransition BackToMain() const {
        RoadTransition t;
        t.fromComputer = side;
        t.toComputer = road;
        // The side road is a little over 240 units long, so 0.97 leaves some 7 units and the
        // 8-unit window reaches to its end.
        t.transitionBeginPercent = 0.97;
        t.transitionDistanceByMeter = 8.0f;
        t.center = true;
        t.toXBound = 3.35f;
        return t;
    }

    void SetBallSide(float x) {
        glm::vec3 local = Ball().localPosition();
        local.x = x;
        Ball().SetLocalPosition(local);
    }
    // Rolls until the follower is `z` units along the main road.
    void RollTo(float z) {
        // Also stops once the ball has changed road, because distance() would then be measured
        // along another spline. The caller must therefore check which road it is on. The frame cap
        // ends the loop if the ball never gets there.
        for (int frame = 0; frame < 2000 && follower->spline() == road && follower->distance() < z; ++frame)
            Frames(1);
    }
    bool OnSideRoad() const { return follower->spline() == side; }
    bool AnalyticsHas(const std::string& event) const {
        for (const std::string& line : analytics.recordedLines()) {
            // The quotes are part of the search, so a longer event name that merely contains this
            // one does not match.
            if (line.find("\"" + event + "\"") != std::string::npos) return true;
        }
        return false;
    }

    platform::SplineComputer* side = nullptr;
    RoadManager* roadManager = nullptr;
    std::vector<std::string> log;
    glm::vec3 endedAt{0.0f};
    // Members are destroyed in reverse order, so both subscriptions go before log and endedAt,
    // which their callbacks write to.
    platform::ScopedSubscription events;
    platform::ScopedSubscription ended;
};

TEST_F(RoadManagerTest, ARightBranchWaitsForTheBallToBeRightOfCentreWithinItsWindow) {
    Game::PlayerManager& player = StartWithSideRoad([this] { return std::vector{ToSide()}; });
    EXPECT_TRUE(roadManager->TransitionsEnabled());
    EXPECT_EQ(roadManager->CurrentComputer(), road);
    SetBallSide(-1.5f);
    FirstTouch();
    // At 103 the ball is inside the 100 to 108 window, so only its side can be holding the switch
    // back.
    RollTo(kBranchZ + 3.0f);
    EXPECT_FALSE(OnSideRoad()) << "left of centre at a right branch";
    EXPECT_TRUE(log.empty());

    SetBallSide(1.0f);
    const glm::vec3 worldBefore = Ball().position();
    Frames(1);
    ASSERT_TRUE(OnSideRoad());
    EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
    EXPECT_EQ(roadManager->CurrentComputer(), side);
    EXPECT_EQ(roadManager->CurrentTransition(), 0);
    EXPECT_FALSE(player.ReadyForBonus);
    EXPECT_FLOAT_EQ(player.GetSpeed(), 24.0f) << "side roads are faster";
    EXPECT_FLOAT_EQ(player.GetDefaultSpeed(), 24.0f);
    EXPECT_FLOAT_EQ(player.PlayerController()->XBound(), 3.35f);
    EXPECT_TRUE(AnalyticsHas("side_road_enter"));
    EXPECT_EQ(endedAt, Ball().localPosition());
    // The ball keeps its place in the world (one frame of rolling, at most 24 / 60 units, apart).
    EXPECT_LT(glm::distance(Ball().position(), worldBefore), 24.0f / 60.0f + 0.05f);
}

TEST_F(RoadManagerTest, ABallThatReachesTheRightSideOnlyAfterTheWindowStaysOnTheMainRoad) {
    StartWithSideRoad([this] { return std::vector{ToSide()}; });
    SetBallSide(-1.5f);
    FirstTouch();
    // One unit past the window's end at 108.
    RollTo(kBranchZ + 9.0f);
    SetBallSide(1.5f);
    Frames(10);
    EXPECT_FALSE(OnSideRoad());
    EXPECT_TRUE(log.empty());
}

TEST_F(RoadManagerTest, TheSideOffsetIsClampedIntoTheNewRoadAndTheCameraTargetIntoItsBound) {
    Game::PlayerManager& player = StartWithSideRoad([this] { return std::vector{ToSide(1.0f)}; });
    SetBallSide(3.0f);
    player.CameraTarget()->SetLocalPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    FirstTouch();
    RollTo(kBranchZ + 8.0f);
    ASSERT_TRUE(OnSideRoad());
    EXPECT_FLOAT_EQ(Ball().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(endedAt.x, 1.0f);
    // The target started at 3.0 and stops at its own controller's bound of 1.25, not at the new
    // road's 1.0.
    EXPECT_FLOAT_EQ(player.CameraTarget()->localPosition().x, 1.25f);
    EXPECT_FLOAT_EQ(player.PlayerController()->XBound(), 1.0f);
    EXPECT_FLOAT_EQ(player.CameraTargetController()->XBound(), 1.25f) << "left alone: 1.0 is below 1.25";
}

TEST_F(RoadManagerTest, TheRejoinPutsTheBallBackOnTheMainRoadAtTheMainSpeed) {
    Game::PlayerManager& player = StartWithSideRoad([this] { return std::vector{ToSide(), BackToMain()}; });
    SetBallSide(1.0f);
    FirstTouch();
    RollTo(kBranchZ + 4.0f);
    ASSERT_TRUE(OnSideRoad());
    // Some 240 units at 24 units a second take about 600 frames, so 1200 is reached only if the
    // rejoin fails.
    for (int frame = 0; frame < 1200 && OnSideRoad(); ++frame) Frames(1);
    ASSERT_EQ(follower->spline(), road);
    EXPECT_EQ(roadManager->CurrentTransition(), 1);
    EXPECT_TRUE(player.ReadyForBonus);
    EXPECT_FLOAT_EQ(player.GetSpeed(), 16.0f);
    // Re-attached at the projection of where the ball was: near the join, level with the ball.
    EXPECT_GT(follower->distance(), 325.0f);
    // The main road runs straight along z from 0, so distance along it and world z are the same
    // number.
    EXPECT_NEAR(follower->distance(), Ball().position().z, 0.5f);
    // Two switches, each with one started and one ended.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoadManagerTest, NothingSwitchesOutsidePlay) {
    StartWithSideRoad([this] { return std::vector{ToSide()}; });
    SetBallSide(1.0f);
    // Inside the window and right of centre, but without FirstTouch: play not having started is
    // the one condition that differs from a switch that works.
    MovePlayerTo(kBranchZ + 2.0f);
    Frames(5);
    EXPECT_FALSE(OnSideRoad());
}

TEST_F(RoadManagerTest, WithoutTransitionsTheManagerStaysIdle) {
    StartWithSideRoad([] { return std::vector<RoadTransition>{}; });
    EXPECT_FALSE(roadManager->TransitionsEnabled());
    EXPECT_EQ(RoadManager::Instance(), roadManager);
}

}  // namespace
