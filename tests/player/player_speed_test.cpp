/*
 * Checks the ball's forward speed: how boost pads, slow pads and bumps from racers change it, how
 * their timers restore it, and what narrower bounds and a full stop do. Each change starts from a
 * default of 16, or 24 on a side road, and shows in GetSpeed at once, while the follower is read a
 * frame later. Timers are tested by stepping whole frames a little past their end.
 */
#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "player/player_scene.h"

namespace {

using testing_support::PlayerScene;

class PlayerSpeedTest : public PlayerScene {
protected:
    float Speed() const { return Player().GetSpeed(); }
};

TEST_F(PlayerSpeedTest, TwoBoostPadsStackAndTheDefaultReturnsAfterTheSecondTimer) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.InteractWithSpeed(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 1.5f);
    EXPECT_TRUE(player.HasBoostedSpeed());
    EXPECT_FALSE(player.HasDefaultSpeed());
    Seconds(1.0f);
    // The first boost multiplies by 1.5 (24) and the second only by 1.05 (25.2). Their timers end
    // 2 s and 3 s after the first pad, and the speed changes only when the last one ends.
    player.InteractWithSpeed(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 1.5f * 1.05f);
    Frames(1);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 16.0f * 1.5f * 1.05f)
        << "the follower runs at the boosted speed";
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 1.5f * 1.05f) << "the first timer fired; one boost still runs";
    EXPECT_TRUE(player.HasBoostedSpeed());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f);
    EXPECT_TRUE(player.HasDefaultSpeed());
    EXPECT_FALSE(player.HasBoostedSpeed());
    EXPECT_EQ(feedback.Count(Game::BallFeedbackMoment::SpeedBoost), 2);
}

TEST_F(PlayerSpeedTest, BoostsAndSlowsCancelEachOther) {
    Game::PlayerManager& player = StartRolling();
    player.InteractWithSlow(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 0.75f);
    EXPECT_TRUE(player.HasSlowerSpeed());
    player.InteractWithSlow(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 0.75f * 0.95f);
    player.InteractWithSpeed(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 1.5f) << "back to default first, then the boost";
    EXPECT_FALSE(player.HasSlowerSpeed());
    EXPECT_TRUE(player.HasBoostedSpeed());
    // The boost is cancelled first, back to 16. The two earlier slows still count, so this one
    // applies the smaller step of 0.95 (15.2) and not 0.75 (12).
    player.InteractWithSlow(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f * 0.95f) << "the slow count was not reset";
}

TEST_F(PlayerSpeedTest, ARacersBumpHalvesTheSpeedForHalfASecondAndCancelsBoosts) {
    Game::PlayerManager& player = StartRolling();
    player.InteractWithSpeed(2.0f);
    player.SlowDown();
    EXPECT_FLOAT_EQ(Speed(), 8.0f);
    EXPECT_FALSE(player.HasBoostedSpeed());
    EXPECT_FALSE(player.HasDefaultSpeed());
    EXPECT_TRUE(Locomotion().IsSlowingByNpc);
    EXPECT_EQ(player.SpeedChanges().BoosterCount(), 0);
    player.InteractWithSpeed(2.0f);
    EXPECT_FLOAT_EQ(Speed(), 8.0f) << "no boost while a racer slows the ball";
    player.SlowDown();
    // 33 frames, just past the half second. The speed returns to 16 in one go although two bumps
    // were made.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f);
    EXPECT_TRUE(player.HasDefaultSpeed());
    EXPECT_FALSE(Locomotion().IsSlowingByNpc);
    EXPECT_EQ(feedback.Count(Game::BallFeedbackMoment::BallCrash), 2);
}

TEST_F(PlayerSpeedTest, OnASideRoadTheTimersRestoreTheSideSpeed) {
    Game::PlayerManager& player = StartRolling();
    player.ReadyForBonus = false;
    EXPECT_FLOAT_EQ(player.GetDefaultSpeed(), 24.0f);
    player.InteractWithSpeed(1.0f);
    Seconds(1.1f);
    // The timer asks for the default that holds when it fires, so the ball returns to 24 and not
    // to the main road's 16.
    EXPECT_FLOAT_EQ(Speed(), 24.0f);
}

TEST_F(PlayerSpeedTest, TimersRunOnRealTime) {
    Game::PlayerManager& player = StartRolling();
    player.InteractWithSpeed(1.0f);
    platform::Time::SetTimeScale(0.0f);
    Seconds(1.1f);
    // The time scale is shared by the whole process and the fixture does not reset it, so leaving
    // it at 0 would freeze later tests.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(Speed(), 16.0f) << "the boost ended during the pause";
}

TEST_F(PlayerSpeedTest, NewBoundsNarrowTheSteeringAndTheCameraFollowsUpToItsLimit) {
    Game::PlayerManager& player = StartLevel();
    player.SetNewBounds(2.0f);
    EXPECT_FLOAT_EQ(player.PlayerController()->XBound(), 2.0f);
    // The steering takes the new bound as given, but the camera target stops at 1.25. A camera
    // bound that is already narrower, such as 0.5 against 1.0, is not widened.
    EXPECT_FLOAT_EQ(player.CameraTargetController()->XBound(), 1.25f);
    player.CameraTargetController()->SetXBound(0.5f);
    player.SetNewBounds(1.0f);
    EXPECT_FLOAT_EQ(player.PlayerController()->XBound(), 1.0f);
    EXPECT_FLOAT_EQ(player.CameraTargetController()->XBound(), 0.5f) << "left as it was";
}

TEST_F(PlayerSpeedTest, StopAllMovementFinishesAndHaltsTheBall) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.StopAllMovement();
    EXPECT_EQ(State(), Game::GameState::Finished);
    EXPECT_TRUE(player.InputController()->DisableInput()) << "disabled after the state change";
    // One frame lets the stop take effect before the distance is read. At 16 units per second the
    // next 20 frames would otherwise add more than 5 units.
    Frames(1);
    const float stopped = TrackDistance();
    Frames(20);
    EXPECT_FLOAT_EQ(TrackDistance(), stopped);
}

}  // namespace
