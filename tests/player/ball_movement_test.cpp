/*
 * Checks how the ball moves along its track: the start, steady rolling, pausing, crashes from both
 * sides and the bump hop. Each test gets to a known state through `StartLevel` or `StartRolling`,
 * runs a set number of frames and then compares the distance travelled, the follower's speed and
 * direction, or the position and rotation of the model. Expected values follow from 60 frames to
 * the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "player/player_scene.h"

namespace {

using Game::GameState;
using testing_support::PlayerScene;

class BallMovementTest : public PlayerScene {};

TEST_F(BallMovementTest, TheFirstTouchStartsTheBallAndSetsInGame) {
    Game::PlayerManager& player = StartLevel();
    int started = 0;
    auto subscription = player.OnMovementStarted.SubscribeScoped([&] { ++started; });
    Frames(30);
    EXPECT_EQ(State(), GameState::Init);
    EXPECT_FALSE(Locomotion().MovementEnabled());
    EXPECT_FLOAT_EQ(TrackDistance(), 0.0f) << "the ball waits for the first touch";

    FirstTouch();
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Locomotion().MovementEnabled());
    EXPECT_GT(TrackDistance(), 0.0f);

    // Release and press take one frame each, so three frames play both. The level is already
    // running, and the start must not be announced again.
    script.Release().Press(PlayerScene::kTouchPoint);
    Frames(3);
    EXPECT_EQ(started, 1) << "only the first touch starts the ball";
}

// The spin is measured after 5 frames because the angle between two rotations cannot show full
// turns. At 802.14 degrees per second it is about 66.8 degrees by then, but more than two turns
// after all 60 frames.
TEST_F(BallMovementTest, TheBallRollsAtItsSettingsSpeedAndSpins) {
    StartRolling();
    const float afterTouch = TrackDistance();
    const glm::quat before = Visual().localRotation();
    Frames(5);
    const float spunDegrees = glm::degrees(glm::angle(glm::inverse(before) * Visual().localRotation()));
    Frames(55);
    EXPECT_NEAR(TrackDistance() - afterTouch, 16.0f, 0.01f) << "16 units in one second";
    EXPECT_FLOAT_EQ(follower->followSpeed(), 16.0f);
    // A turn speed of 14 over the circumference of a circle of radius 1 gives 14 / 6.283 = 2.228
    // turns per second, and 360 times that is 802.14 degrees.
    const float expectedSpin = 14.0f / (2.0f * std::numbers::pi_v<float>)*360.0f;
    EXPECT_NEAR(Locomotion().VerticalRotationValue(), expectedSpin, 0.01f);
    EXPECT_NEAR(expectedSpin, 802.14f, 0.01f);
    EXPECT_NEAR(spunDegrees, expectedSpin * 5.0f / 60.0f, 0.05f) << "spun about its own x axis";
    EXPECT_NEAR(Ball().position().z, TrackDistance(), 1e-3f) << "the ball rides on the follower";
}

TEST_F(BallMovementTest, ThePausedStateHoldsTheFollowerAndLeavingItResumes) {
    StartRolling();
    Frames(10);
    SetState(GameState::Paused);
    // One frame passes before the distance is noted, so movement in the frame of the change does
    // not count against the pause.
    Frames(1);
    const float held = TrackDistance();
    Frames(30);
    EXPECT_FLOAT_EQ(TrackDistance(), held);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    SetState(GameState::InGame);
    Frames(2);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 16.0f);
    EXPECT_GT(TrackDistance(), held);
}

// `VirtualMoveSpeed` has a sign, negative while the ball is pushed back, and `MoveSpeed` is its
// size. The follower gets the sign as a direction, and the spin takes it over directly.
TEST_F(BallMovementTest, AFrontCrashPushesBackHarderThenRecoversToTheMoveSpeed) {
    StartRolling();
    Frames(10);
    int crashStarted = 0;
    int crashComplete = 0;
    auto s1 = Locomotion().OnCrashStarted.SubscribeScoped([&] { ++crashStarted; });
    auto s2 = Locomotion().OnCrashComplete.SubscribeScoped([&] { ++crashComplete; });
    Locomotion().PlayFrontCrashSequence();
    EXPECT_EQ(crashStarted, 1);

    // The push: 0.3 s from 6.25 to 25 backwards, the follower running backwards.
    float previous = 0.0f;
    // 0.3 s is 18 frames, so the last pass has to reach 25. The completion event belongs to the
    // push: it has fired by the end of this loop, although the recovery is still to come.
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1);
        const float v = Locomotion().VirtualMoveSpeed();
        ASSERT_LT(v, 0.0f) << "frame " << frame;
        EXPECT_GE(-v, 6.25f - 1e-3f);
        EXPECT_LE(-v, 25.0f + 1e-3f);
        EXPECT_GT(-v, previous) << "faster and faster";
        previous = -v;
        EXPECT_FLOAT_EQ(Locomotion().MoveSpeed(), -v);
        EXPECT_EQ(follower->direction(), platform::SplineDirection::Backward);
        EXPECT_LT(Locomotion().turnSpeed, 0.0f) << "the spin follows the signed speed";
    }
    EXPECT_NEAR(previous, 25.0f, 1e-3f);
    EXPECT_EQ(crashComplete, 1);

    // The recovery: from 25 forwards to 16 in 1 s.
    Frames(1);
    // The speed does not pass through zero on the way back. The frame after -25 already runs
    // forwards, still faster than 16.
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 16.0f);
    EXPECT_LE(Locomotion().VirtualMoveSpeed(), 25.0f);
    EXPECT_EQ(follower->direction(), platform::SplineDirection::Forward);
    // With the frame above this makes 61 frames, just past the end of the recovery. The turn speed
    // has to return to 14 along with the move speed, or the ball would go on spinning too fast.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Locomotion().MoveSpeed(), 16.0f);
    EXPECT_FLOAT_EQ(Locomotion().VirtualMoveSpeed(), 16.0f);
    EXPECT_NEAR(Locomotion().turnSpeed, 14.0f, 1e-4f);
    const float distance = TrackDistance();
    Frames(60);
    EXPECT_NEAR(TrackDistance() - distance, 16.0f, 0.01f);
}

// Passing true leaves the recovery out. Movement is still enabled 0.5 s after the crash and is off
// by 1.05 s, so the stop falls between the two. The follower is then at speed 0 and also switched
// off.
TEST_F(BallMovementTest, AFrontCrashWithoutRecoveryLeavesTheBallStopped) {
    StartRolling();
    Frames(10);
    Locomotion().PlayFrontCrashSequence(true);
    Seconds(0.5f);
    EXPECT_TRUE(Locomotion().MovementEnabled()) << "still pushed back";
    Seconds(0.55f);
    EXPECT_FALSE(Locomotion().MovementEnabled());
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    EXPECT_FALSE(follower->follow());
    const float stopped = TrackDistance();
    Frames(30);
    EXPECT_FLOAT_EQ(TrackDistance(), stopped);
}

// Being hit from behind never turns the follower round: the speed is above 16 after 17 frames and
// back at 16 about 1.7 s after the crash.
TEST_F(BallMovementTest, ABackCrashShovesForwardThenRecovers) {
    StartRolling();
    Frames(10);
    Locomotion().PlayBackCrashAnimation();
    Frames(17);
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 16.0f);
    EXPECT_EQ(follower->direction(), platform::SplineDirection::Forward);
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(Locomotion().MoveSpeed(), 16.0f);
}

TEST_F(BallMovementTest, ASecondBumpStartsFromTheRestHeight) {
    StartRolling();
    platform::Transform& model = *Locomotion().BumpTransform();
    const float rest = model.localPosition().y;
    Locomotion().PlayBumpAnimation();
    Frames(2);
    const float raised = model.localPosition().y;
    EXPECT_GT(raised, rest);
    Locomotion().PlayBumpAnimation();
    // No frame runs between the call and this check, so the new hop itself puts the model back at
    // rest. Without that, each overlapping bump would take the raised height as its rest height
    // and the ball would creep upwards.
    EXPECT_FLOAT_EQ(model.localPosition().y, rest) << "cut short: back at rest before the new hop";
    float highest = rest;
    // Twelve frames, 0.2 s, hold the whole hop: the loop keeps the peak, and the last frame is at
    // rest again.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        highest = std::max(highest, model.localPosition().y);
    }
    EXPECT_NEAR(highest, rest + 0.5f, 1e-4f) << "the hop rises 0.5 above rest, not above the raised height";
    EXPECT_FLOAT_EQ(model.localPosition().y, rest);
}

}  // namespace
