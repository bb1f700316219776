/*
 * Drives the ball through its physics episodes: jumps, drops and rails. An episode takes the ball
 * off the spline follower, makes its body dynamic and swaps the trigger sphere for the solid one.
 * Landing reverses this and keeps the track height in the follower's motion offset, so the ball's
 * own local height returns to zero. The tests start rolling, begin an episode through
 * PlayerManager and step frames until inPhysicMode clears. Expected numbers rest on 60 frames a
 * second, a forward speed of 16 and a gravity of 30.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "player/player_scene.h"

namespace {

using Game::PlayerPhysicInteractionType;
using testing_support::PlayerScene;

class PlayerPhysicsTest : public PlayerScene {
protected:
    // Steps until the ball is back on the track (at most `maxSeconds`); answers the highest
    // world height the ball reached on the way.
    float FlyUntilLanded(float maxSeconds = 4.0f) {
        float highest = Ball().position().y;
        runtime->StepUntil(
            [&] {
                highest = std::max(highest, Ball().position().y);
                return !Physics().inPhysicMode;
            },
            static_cast<int>(maxSeconds * 60));
        // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value; the
        // caller still gets the height reached when the frame limit, 240 by default, runs out.
        EXPECT_FALSE(Physics().inPhysicMode) << "still in the air";
        return highest;
    }
    // The two spheres are told apart only by their order on the ball, so changing that order would
    // swap what the tests check.
    platform::SphereCollider& TriggerSphere() const {
        return *Ball().gameObject().GetComponents<platform::SphereCollider>()[0];
    }
    platform::SphereCollider& SolidSphere() const {
        return *Ball().gameObject().GetComponents<platform::SphereCollider>()[1];
    }
    Game::HorizontalSwerveInputController& Steering() const { return *Player().PlayerController(); }
    glm::vec2 FollowerOffset() const { return follower->motionOffset(); }
    // Finger moves of `pixels` per frame for `frames` frames from where it is.
    void Drag(float pixelsPerFrame, int frames) {
        // MoveTo takes a screen position, not a distance, so the finger's x is summed here: from
        // 270, Drag(10, 20) ends at 470.
        dragX += pixelsPerFrame * frames;
        script.MoveTo({dragX, kTouchPoint.y}, frames);
    }
    void ExpectOnTheGround() {
        EXPECT_FALSE(Player().inPhysicMode);
        EXPECT_TRUE(Body().isKinematic());
        EXPECT_FALSE(SolidSphere().enabled());
        EXPECT_TRUE(TriggerSphere().enabled());
        EXPECT_TRUE(follower->follow());
        EXPECT_FLOAT_EQ(Ball().localPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(Ball().localPosition().z, 0.0f);
    }

    float dragX = kTouchPoint.x;
};

TEST_F(PlayerPhysicsTest, JumpsLandOnTheRaisedLevelAndADropComesBack) {
    Game::PlayerManager& player = StartRolling();
    std::vector<bool> modes;
    auto subscription = player.OnPhysicModeChanged.SubscribeScoped([&](bool on) { modes.push_back(on); });
    Frames(30);

    // A ramp without a force of its own up to height 2: apex 5 above it.
    const float takeOffZ = Ball().position().z;
    player.Jump(0.0f, nullptr, 2.0f, -3.35f, 3.35f, false);
    // This is sqrt(2 g h) with g = 30 and h = 7, the target height 2 plus the apex 5 above it.
    EXPECT_NEAR(Body().velocity().y, std::sqrt(60.0f * 7.0f), 1e-3f);
    EXPECT_NEAR(Body().velocity().y, 20.5f, 0.05f);
    EXPECT_TRUE(player.inPhysicMode);
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_FALSE(Body().useGravity()) << "the handler's own gravity";
    EXPECT_TRUE(SolidSphere().enabled());
    EXPECT_FALSE(TriggerSphere().enabled());
    EXPECT_FALSE(follower->follow());

    Frames(10);
    EXPECT_NEAR(Body().velocity().z, 16.0f, 1e-3f) << "forward at the locomotion's speed";
    const float apex = FlyUntilLanded();
    EXPECT_NEAR(apex, 7.0f, 0.4f);
    EXPECT_NEAR(FollowerOffset().y, 2.0f, 1e-6f) << "the ball now runs on the raised level";
    EXPECT_FLOAT_EQ(FollowerOffset().x, 0.0f);
    EXPECT_FLOAT_EQ(Physics().CurrentHeight(), 2.0f);
    EXPECT_NEAR(Ball().position().y, 2.0f, 1e-4f);
    // Rising takes 20.5 / 30 = 0.68 s and falling from 7 to 2 about 0.58 s, which at speed 16
    // makes about 20 units; the limit of 16 leaves a margin.
    EXPECT_GT(Ball().position().z, takeOffZ + 16.0f) << "flew forward";
    ExpectOnTheGround();
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));

    const float landedAt = TrackDistance();
    Frames(30);
    EXPECT_NEAR(TrackDistance() - landedAt, 8.0f, 0.05f) << "rolling on from where it landed";

    // A ramp with its own force starts at sqrt(2 g 3) whatever the heights.
    player.Jump(3.0f, nullptr, 2.0f, -3.35f, 3.35f, false);
    EXPECT_NEAR(Body().velocity().y, std::sqrt(180.0f), 1e-3f);
    EXPECT_NEAR(Body().velocity().y, 13.4f, 0.05f);
    FlyUntilLanded();
    EXPECT_NEAR(FollowerOffset().y, 2.0f, 1e-6f);

    // The drop back to the track.
    player.Fall(0.0f, -3.25f, 3.25f);
    EXPECT_TRUE(player.inPhysicMode);
    EXPECT_TRUE(Physics().CanFall());
    FlyUntilLanded();
    EXPECT_FLOAT_EQ(FollowerOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(Physics().CurrentHeight(), 0.0f);
    EXPECT_NEAR(Ball().position().y, 0.0f, 1e-4f);
    ExpectOnTheGround();
    EXPECT_EQ(feedback.Count(Game::BallFeedbackMoment::Jump), 2);
    EXPECT_EQ(feedback.Count(Game::BallFeedbackMoment::Fall), 1);
    EXPECT_EQ(feedback.Count(Game::BallFeedbackMoment::Landing), 3);
}

TEST_F(PlayerPhysicsTest, AJumpLandsOnlyAfterHalfASecond) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    // A tiny hop onto the track level: it is back down before 0.5 s but must not end there.
    player.Jump(0.01f, nullptr, 0.0f, -3.35f, 3.35f, false);
    // The hop starts at sqrt(2 * 30 * 0.01) = 0.77, so free flight would last only about 0.05 s,
    // three frames. Frame 20 lies before the half second and frame 35, at 0.58 s, after it.
    Frames(20);
    EXPECT_TRUE(player.inPhysicMode) << "0.33 s: too early to land";
    Frames(15);
    EXPECT_FALSE(player.inPhysicMode);
}

TEST_F(PlayerPhysicsTest, AJumpPairedWithADropIgnoresOtherDrops) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.Jump(0.0f, nullptr, 2.0f, -3.35f, 3.35f, false, 77);
    EXPECT_EQ(player.RampDownInstanceID(), 77);
    FlyUntilLanded();
    // The jump remembers 77 as its drop, so a Fall with another id leaves the ball rolling on the
    // raised level.
    player.Fall(0.0f, -3.25f, 3.25f, 55);
    EXPECT_FALSE(player.inPhysicMode) << "drop B is not the jump's drop";
    player.Fall(0.0f, -3.25f, 3.25f, 77);
    EXPECT_TRUE(player.inPhysicMode);
    // The pairing is cleared when the matching drop begins, not when it lands.
    EXPECT_EQ(player.RampDownInstanceID(), 0);
    FlyUntilLanded();
    EXPECT_FLOAT_EQ(FollowerOffset().y, 0.0f);
}

TEST_F(PlayerPhysicsTest, ADragWhileAirborneMovesTheBallSideways) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.Jump(3.0f, nullptr, 0.0f, -3.35f, 3.35f, false);
    const float sideBefore = Ball().position().x;
    Drag(10.0f, 20);
    // Halfway through the 20-frame drag. The sideways speed follows the finger's move per frame,
    // 0.012 * 10 * 35 = 4.2, and does not build up. The later checks come at frame 22, about 1.4
    // units to the side, and at frame 25, when the finger rests but the flight of about 54 frames
    // goes on.
    Frames(10);
    const float expected = 0.012f * 10.0f * 35.0f;  // MinDistanceToMove x pixels x 35
    EXPECT_NEAR(Body().velocity().x, expected, 1e-3f);
    Frames(12);
    EXPECT_GT(Ball().position().x, sideBefore + 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Body().velocity().x, 0.0f) << "the finger stopped";
    EXPECT_TRUE(player.inPhysicMode);
}

TEST_F(PlayerPhysicsTest, ARightOnlyRampKeepsTheLandingRightOfItsInnerBound) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.Jump(0.0f, nullptr, 0.0f, 0.35f, 3.35f, false);
    // A bound equal to the road's edge is not replaced: 0.35 on the left is new, 3.35 on the right
    // is not.
    EXPECT_TRUE(Steering().changeLeftBound);
    EXPECT_FLOAT_EQ(Steering().LeftBound(), 0.35f);
    EXPECT_FALSE(Steering().changeRightBound) << "the outer bound is the road's";
    Drag(-15.0f, 40);
    float leftmost = 0.0f;
    runtime->StepUntil(
        [&] {
            leftmost = std::min(leftmost, Ball().localPosition().x);
            return !Physics().inPhysicMode;
        },
        240);
    // One frame of sideways push is 6.3 / 60 = 0.105 units. The turning point must lie between
    // -0.35 and -0.56, so the push is cut off within two frames of passing the limit.
    const float step = 0.012f * 15.0f * 35.0f / 60.0f;
    EXPECT_LT(leftmost, -0.35f) << "the push carries it past the bound";
    EXPECT_GT(leftmost, -0.35f - 2.0f * step) << "and stops once it is beyond";
    EXPECT_FLOAT_EQ(Ball().localPosition().x, 0.35f) << "put back on the nearest bound";
    EXPECT_FLOAT_EQ(Steering().LeftBound(), 0.35f) << "until the bounds are reset";
    // The controller continues from the bound.
    script.Clear();
    // The old drag is dropped and the finger lifted for two frames, so the next press is a new
    // touch, measured from where the ball now stands: 50 pixels at 0.012 take it from 0.35 to
    // 0.95.
    script.Release();
    Frames(2);
    script.Press(kTouchPoint).MoveTo(kTouchPoint + glm::vec2(50.0f, 0.0f), 5);
    Frames(8);
    EXPECT_NEAR(Ball().localPosition().x, 0.35f + 50.0f * 0.012f, 1e-4f);
}

TEST_F(PlayerPhysicsTest, AfterADropTheRoadBoundsAreRestored) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.Jump(0.0f, nullptr, 2.0f, -3.35f, 3.35f, false);
    FlyUntilLanded();
    player.Fall(0.0f, -3.25f, 3.25f);
    // This pushes 0.21 units a frame, so about 16 frames take the ball from the middle to the
    // edge, before a fall from height 2, about 22 frames, is over.
    Drag(30.0f, 30);
    float rightmost = 0.0f;
    runtime->StepUntil(
        [&] {
            rightmost = std::max(rightmost, Ball().localPosition().x);
            return !Physics().inPhysicMode;
        },
        240);
    EXPECT_GT(rightmost, 3.35f);
    EXPECT_LT(rightmost, 3.35f + 2.0f * 0.012f * 30.0f * 35.0f / 60.0f)
        << "the push stops beyond the road's edge";
    EXPECT_FALSE(Steering().changeLeftBound);
    EXPECT_FALSE(Steering().changeRightBound);
    EXPECT_FLOAT_EQ(Ball().localPosition().x, 3.35f) << "drifted beyond the road: back on its edge";
    // The controller keeps a position of its own, which must be put back together with the ball;
    // otherwise the next drag would start from a stale place.
    EXPECT_FLOAT_EQ(Steering().CurrentPos().x, 3.35f);
    platform::Transform* cameraTarget = Player().CameraTarget();
    EXPECT_FLOAT_EQ(cameraTarget->localPosition().x, 1.25f) << "the camera target within its own bounds";
    script.Clear();
    script.Release();
    Frames(2);
    script.Press(kTouchPoint).MoveTo(kTouchPoint - glm::vec2(50.0f, 0.0f), 5);
    Frames(8);
    EXPECT_NEAR(Ball().localPosition().x, 3.35f - 50.0f * 0.012f, 1e-4f);
}

TEST_F(PlayerPhysicsTest, RailsCarryTheBallUntilTheirExit) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Rail);
    EXPECT_TRUE(player.inRails);
    EXPECT_TRUE(player.inPhysicMode);
    Frames(10);
    EXPECT_NEAR(Body().velocity().z, 16.0f, 1e-3f);
    player.ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty);
    EXPECT_FALSE(player.inRails);
    ExpectOnTheGround();
    EXPECT_FLOAT_EQ(FollowerOffset().y, 0.0f);
}

}  // namespace

namespace {

// A ball wedged in an episode (here on rails, stopped by a wall on a floor: it never reaches the
// rails' exit or comes down) lands where it is after a second without moving; a ball that
// rides its rails is left alone.
TEST_F(PlayerPhysicsTest, ABallWedgedInTheAirLandsAfterASecondWithoutMoving) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    const glm::vec3 ball = Ball().position();
    platform::GameObject& floor = runtime->scene().CreateGameObject("Floor");
    floor.transform().SetPosition(ball - glm::vec3(0.0f, 1.5f, 0.0f));
    // The floor is one unit thick and centred 1.5 below the ball, so its top is 1 below. The
    // wall's near face is 3.5 ahead, which the ball reaches in about 0.2 s at speed 16, well
    // inside the 30 frames run first.
    floor.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(20.0f, 1.0f, 40.0f));
    platform::GameObject& wall = runtime->scene().CreateGameObject("Wall");
    wall.transform().SetPosition(ball + glm::vec3(0.0f, 0.0f, 4.0f));
    wall.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(20.0f, 10.0f, 1.0f));
    player.ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Rail);
    Frames(30);
    ASSERT_TRUE(player.inPhysicMode) << "the ride has only just been stopped";
    EXPECT_LT(Ball().position().z, ball.z + 4.0f) << "the wall stops the ball";
    Seconds(Game::PlayerPhysicHandler::kStuckSeconds + 0.1f);
    EXPECT_FALSE(player.inRails);
    ExpectOnTheGround();
}

TEST_F(PlayerPhysicsTest, RailsThatCarryTheBallOnAreNotTakenForAWedge) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    player.ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Rail);
    // Twice the limit passes without an exit, and the ride goes on: what counts is the lack of
    // movement, not the time spent on the rails.
    Seconds(2.0f * Game::PlayerPhysicHandler::kStuckSeconds);
    EXPECT_TRUE(player.inRails);
    EXPECT_TRUE(player.inPhysicMode);
}

}  // namespace
