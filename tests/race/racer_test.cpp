// Racer balls in a race level: their start level, their start with the player's ball, dying
// without ending the race, and the bump from behind between two balls.

#include <gtest/gtest.h>

#include "../player/player_scene.h"
#include "player/ball_locomotion.h"
#include "race/racers/npc_player_holder.h"
#include "race/racers/npc_player_manager.h"
#include "race/racers/player_and_npc_detector.h"
#include "race/racers/racer_ball_template.h"

namespace {

// Builds a race level in which each racer has its own lane on the player's road. A test calls
// BuildLevel(), adds lanes, runs a few frames so that the racers exist, and then reaches them
// through Racer().
class RacerTest : public testing_support::PlayerScene {
protected:
    // The race flag, the racer template and the upgrade values are all in place before a test
    // calls BuildLevel() or adds a lane.
    RacerTest() {
        raceLevel = true;
        Game::RegisterRacerBallTemplate();
        Game::PlayerUpgradeValues::SetCurrent(&upgrades);
    }

    // The percent sets how far along the road the lane starts, and following is off so that it
    // waits there. The side offset is written after the holder is added, so it takes effect in the
    // frames that follow.
    Game::NpcPlayerHolder& AddLane(float side, double percent = 0.0) {
        auto& lane = runtime->scene().CreateGameObject("RacerLane", &level->transform());
        auto& laneFollower = lane.AddComponent<platform::SplineFollower>();
        laneFollower.SetSpline(road);
        laneFollower.SetPercent(percent);
        laneFollower.SetFollow(false);
        auto& holder = lane.AddComponent<Game::NpcPlayerHolder>();
        holder.startXOffset = side;
        return holder;
    }
    // Call this after some frames have run, as the tests do, because it dereferences the manager
    // the holder provides.
    Game::NpcPlayerManager& Racer(Game::NpcPlayerHolder& lane) { return *lane.PlayerManager(); }

    testing_support::FakeUpgradeValues upgrades;
};

// An upgrade level of 7 raises the player's ball but not the racer's start level. Only the change
// event makes the racer add it, giving startNumberLevel + 7.
TEST_F(RacerTest, ARacerStartsAtLevelTwentyWhateverTheUpgradesAndFollowsALaterUpgrade) {
    upgrades.levelValue = 7;
    BuildLevel();
    Game::NpcPlayerHolder& lane = AddLane(2.5f);
    Frames(3);
    Game::NpcPlayerManager& racer = Racer(lane);
    EXPECT_EQ(racer.NumberLevel(), Game::NpcPlayerManager::kRaceStartLevel);
    EXPECT_GT(Player().NumberLevel(), 7);
    EXPECT_FLOAT_EQ(racer.transform().localPosition().x, 2.5f) << "on its starting side offset";
    // The value is still 7; the event alone triggers the new calculation.
    upgrades.RaiseLevelValueChanged();
    EXPECT_EQ(racer.NumberLevel(), racer.startNumberLevel + 7);
}

TEST_F(RacerTest, RacersSetOffOnTheFrameThePlayersBallStarts) {
    BuildLevel();
    Game::NpcPlayerHolder& left = AddLane(-2.5f);
    Game::NpcPlayerHolder& right = AddLane(2.5f);
    Frames(3);
    EXPECT_FALSE(Racer(left).Locomotion()->MovementEnabled());
    Player().StartMovement();
    // No frame runs between the player's start and these checks, so the racers must be released
    // within the StartMovement() call itself.
    EXPECT_TRUE(Racer(left).Locomotion()->MovementEnabled());
    EXPECT_TRUE(Racer(right).Locomotion()->MovementEnabled());
    Seconds(1.0f);
    EXPECT_GT(Racer(left).Follower()->distance(), 1.0f);
}

TEST_F(RacerTest, ARacerAtLevelZeroStopsAndShrinksAndTheRaceGoesOn) {
    BuildLevel();
    Game::NpcPlayerHolder& lane = AddLane(2.5f);
    Frames(3);
    Player().StartMovement();
    Frames(2);
    Game::NpcPlayerManager& racer = Racer(lane);
    racer.SetNumberLevel(1);
    // A hit of 5 on a racer at level 1 uses up its whole level, which is what kills it.
    racer.OnObstacleHit(Game::ObstacleType::Default, 5, true);
    EXPECT_TRUE(racer.IsDead());
    // Read right after the death, so any travel during the next second would show as a difference.
    const float stoppedAt = racer.Follower()->distance();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(racer.Follower()->distance(), stoppedAt);
    EXPECT_NEAR(racer.ScaleHandler()->CurrentScaleAmount(), 0.0f, 1e-3f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_EQ(State(), Game::GameState::InGame) << "a racer's death does not end the race";
}

// Each ball is told about the other, as in a real touch, and progress along the road decides the
// outcome: the one at 0.10 slows and the one at 0.11 does not.
TEST_F(RacerTest, OnlyTheBallBehindSlowsWhenTwoBallsTouch) {
    BuildLevel();
    Game::NpcPlayerHolder& behind = AddLane(0.0f, 0.10);
    Game::NpcPlayerHolder& ahead = AddLane(0.0f, 0.11);
    Frames(3);
    Player().StartMovement();
    Frames(1);
    auto* back = Racer(behind).GetComponent<Game::PlayerAndNpcDetector>();
    auto* front = Racer(ahead).GetComponent<Game::PlayerAndNpcDetector>();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    // The contacts are built by hand with just the other detector's id, so this test does not
    // depend on sphere sizes or on physics timing.
    platform::Contact touch;
    touch.otherInstanceId = front->InstanceID();
    back->OnTriggerEnter(touch);
    touch.otherInstanceId = back->InstanceID();
    front->OnTriggerEnter(touch);
    EXPECT_TRUE(Racer(behind).SpeedChanges().IsSlowingByOtherPlayer());
    EXPECT_FALSE(Racer(ahead).SpeedChanges().IsSlowingByOtherPlayer());

    // Level with each other: neither slows.
    Game::NpcPlayerHolder& side = AddLane(2.5f, Racer(ahead).Follower()->percent());
    Frames(2);
    auto* beside = Racer(side).GetComponent<Game::PlayerAndNpcDetector>();
    touch.otherInstanceId = beside->InstanceID();
    // Two frames have passed since the lane was placed, so the progress is made equal again just
    // before the contact.
    Racer(ahead).Follower()->SetPercent(Racer(side).Follower()->percent());
    front->OnTriggerEnter(touch);
    EXPECT_FALSE(Racer(ahead).SpeedChanges().IsSlowingByOtherPlayer());
}

TEST_F(RacerTest, ARacerRunningIntoTheBallAheadSlowsThroughThePhysicsContact) {
    BuildLevel();
    Game::NpcPlayerHolder& behind = AddLane(0.0f, 0.0);
    Game::NpcPlayerHolder& ahead = AddLane(0.0f, 0.012);  // about 7 units ahead on a 600-unit road
    Frames(3);
    Racer(ahead).ApplyBonusSpeed(0.0f);
    Player().StartMovement();
    Racer(ahead).ApplyBonusSpeed(1.0f);  // crawling: the one behind catches it up
    bool slowed = false;
    // Stops at the first slowed frame, since a slowdown that ended before the last frame would
    // otherwise be missed. The limit of 240 frames keeps a failing run finite.
    for (int frame = 0; frame < 240 && !slowed; ++frame) {
        Frames(1);
        slowed = Racer(behind).SpeedChanges().IsSlowingByOtherPlayer();
    }
    EXPECT_TRUE(slowed) << "the trigger spheres of two racers meet";
    EXPECT_FALSE(Racer(ahead).SpeedChanges().IsSlowingByOtherPlayer());
}

}  // namespace
