// The presentation pieces in the player's ball, driven by the game: the camera follows the
// ball through its look-at point, the label frame pulses on level rises, the hop plays on a
// failed bonus wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player/presentation/view/heading_angles.h"
#include "presented_player_scene.h"

namespace {

using Game::CameraStateHelper;
using Game::HeadingAnglesOf;
using testing_support::PresentedPlayerScene;

// Adds finger drags to the presented scene. dragX starts at kTouchPoint, so a drag needs a finger
// already held down there, as StartRolling leaves it.
class PresentedBallTest : public PresentedPlayerScene {
protected:
    // Finger moves of `pixelsPerFrame` for `frames` frames from where it is.
    void Drag(float pixelsPerFrame, int frames) {
        dragX += pixelsPerFrame * frames;
        script.MoveTo({dragX, kTouchPoint.y}, frames);
    }
    float dragX = kTouchPoint.x;
};

TEST_F(PresentedBallTest, TheBallHandsItsLookAtPointToEveryCameraWhenCreated) {
    StartLevel();
    platform::StateDrivenCamera& rig = *cameras->StateDrivenCamera();
    EXPECT_TRUE(Setter().IsInitialized());
    // Follow and look-at share one transform, so the camera's place and its aim both come from the
    // point in the ball.
    EXPECT_EQ(rig.follow(), &CameraTarget());
    EXPECT_EQ(rig.lookAt(), &CameraTarget());
    EXPECT_EQ(cameras->CurrentCameraState(), CameraStateHelper::Preparing);
    EXPECT_FLOAT_EQ(rig.defaultBlend.seconds, 0.0f) << "the first placement is not blended";
    EXPECT_EQ(Setter().PhysicHandler(), &Physics());
    Frames(1);
    EXPECT_EQ(rig.liveChild(), cameras->GetCameraByState(CameraStateHelper::Preparing));
}

TEST_F(PresentedBallTest, TheCameraFollowsTheBallAlongTheTrack) {
    StartRolling();
    const float behind = -cameras->GetCameraByState(CameraStateHelper::Preparing)->followOffset.z;
    const float cameraStartZ = MainCamera().position().z;
    const float startDistance = TrackDistance();
    Seconds(2.0f);
    const float travelled = TrackDistance() - startDistance;
    // Without real travel the checks below would say little about following; 2 s at speed 16
    // should give about 32 units.
    ASSERT_GT(travelled, 10.0f) << "the ball rolls";

    EXPECT_NEAR(CameraTarget().position().z, Holder().position().z, 1e-4f) << "the point rides with the ball";
    // The camera trails by its follow offset plus the lag of its damping (a few units at speed).
    const float gap = CameraTarget().position().z - MainCamera().position().z;
    EXPECT_GT(gap, behind - 0.01f);
    EXPECT_LT(gap, behind + 3.0f);
    EXPECT_GT(MainCamera().position().z - cameraStartZ, travelled - 3.0f) << "the camera keeps up";
    EXPECT_GT(MainCamera().position().y, CameraTarget().position().y) << "above it";
    // Looking at a point a little ahead of it (the road runs along +z, so its heading's
    // offset is the world's).
    const glm::vec3 aim =
        CameraTarget().position() + cameras->GetCameraByState(CameraStateHelper::Preparing)->lookAtOffset;
    const glm::vec3 toAim = glm::normalize(aim - MainCamera().position());
    // A dot product of 0.999 allows about 2.6 degrees between the camera's forward axis and the
    // aim.
    EXPECT_GT(glm::dot(MainCamera().forward(), toAim), 0.999f) << "looking just ahead of it";
}

TEST_F(PresentedBallTest, TheLookAtPointStaysLevelAndWithinItsSideBoundWhileTheBallSwerves) {
    StartRolling();
    // The extremes start reversed so that the first measurement replaces both pitches. When both
    // end at the fixed pitch, it held on each measured frame.
    float lowestPitch = 90.0f, highestPitch = -90.0f, largestYaw = 0.0f;
    auto measure = [&] {
        const Game::HeadingAngles angles = HeadingAnglesOf(CameraTarget().rotation());
        lowestPitch = std::min(lowestPitch, angles.pitchDegrees);
        highestPitch = std::max(highestPitch, angles.pitchDegrees);
        largestYaw = std::max(largestYaw, std::abs(angles.yawDegrees));
    };
    // 12 * 40 = 480 pixels, or 5.76 units at 0.012 each, is more than the 3.35 from the road's
    // middle to its edge, so the ball reaches the side. The 60 measured frames cover the drag and
    // 20 frames after it.
    Drag(12.0f, 40);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        measure();
    }
    EXPECT_GT(Ball().localPosition().x, 3.0f) << "the ball swerved far right";
    EXPECT_GT(CameraTarget().localPosition().x, 0.5f) << "the point goes the same way";
    EXPECT_LE(CameraTarget().localPosition().x, Game::PlayerBallTemplateValues::kCameraTargetXBound + 1e-5f);
    EXPECT_NEAR(lowestPitch, Game::PlayerCameraTargetSetter::kCameraPitchDegrees, 1e-3f);
    EXPECT_NEAR(highestPitch, Game::PlayerCameraTargetSetter::kCameraPitchDegrees, 1e-3f);
    EXPECT_LT(largestYaw, 1e-3f) << "the steering tilt of the ball does not turn the point";
}

TEST_F(PresentedBallTest, TheLookAtPointTurnsAndClimbsWithTheTrack) {
    // Used instead of StartLevel so that the curved road is in place before the two frames in
    // which the holder creates the ball and its components start.
    BuildLevel();
    // A road that bends right by a quarter turn while it climbs.
    road->SetPoints(platform::ControlPointsAt(
        {{0, 0, 0}, {0, 0, 40}, {10, 4, 70}, {40, 8, 80}, {80, 8, 80}, {200, 8, 80}}));
    Frames(2);
    FirstTouch();
    float largestHeadingGap = 0.0f, largestPitchGap = 0.0f, finalYaw = 0.0f;
    // 480 frames at speed 16 are about 128 units, enough to pass the corner at (40, 8, 80), some
    // 104 units along the straight lines between the points.
    for (int frame = 0; frame < 480; ++frame) {
        Frames(1);
        const Game::HeadingAngles point = HeadingAnglesOf(CameraTarget().rotation());
        const Game::HeadingAngles track = HeadingAnglesOf(Holder().rotation());
        largestHeadingGap = std::max(largestHeadingGap,
                                     std::abs(Game::DeltaAngleDegrees(point.yawDegrees, track.yawDegrees)));
        // Pitch is held against a fixed 25 degrees while yaw is held against the holder: the point
        // turns with the road but does not tilt with its climb.
        largestPitchGap = std::max(largestPitchGap, std::abs(point.pitchDegrees - 25.0f));
        finalYaw = point.yawDegrees;
    }
    EXPECT_GT(finalYaw, 80.0f) << "the ball went round the bend";
    EXPECT_LT(largestHeadingGap, 1e-3f);
    EXPECT_LT(largestPitchGap, 1e-3f) << "the holder moves before the point measures it";
}

TEST_F(PresentedBallTest, InTheAirThePointStaysWithTheBallAndLevelWithTheTrack) {
    Game::PlayerManager& player = StartRolling();
    Frames(10);
    // With no force of its own and a target height of 0, the jump aims at an apex of 5 and starts
    // at sqrt(2 * 30 * 5) = 17.3, so after 21 frames the ball is about 4 units up.
    player.Jump(0.0f, nullptr, 0.0f, -3.35f, 3.35f, false);
    Frames(1);
    EXPECT_EQ(Setter().FrameCount(), 1);
    Frames(20);
    // Still 2 after 21 airborne frames, so this is not a running total; one frame after the
    // landing it is back at 0.
    EXPECT_EQ(Setter().FrameCount(), 2);
    EXPECT_GT(Ball().position().y, 1.0f) << "airborne";
    EXPECT_NEAR(CameraTarget().position().y, Ball().position().y, 1e-3f);
    EXPECT_NEAR(CameraTarget().position().z, Ball().position().z, 1e-3f);
    EXPECT_NEAR(HeadingAnglesOf(CameraTarget().rotation()).pitchDegrees, 25.0f, 1e-3f);
    runtime->StepUntil([&] { return !player.inPhysicMode; }, 240);
    ASSERT_FALSE(player.inPhysicMode) << "landed";
    Frames(1);
    EXPECT_EQ(Setter().FrameCount(), 0);
    EXPECT_NEAR(HeadingAnglesOf(CameraTarget().rotation()).pitchDegrees, 25.0f, 1e-3f);
}

TEST_F(PresentedBallTest, LevelRisesPulseTheLabelFrameAndAFailedWallHopsTheModel) {
    Game::PlayerManager& player = StartRolling();
    Game::LevelTextHolder& frame = LabelFrame();
    const glm::vec3 rest = frame.InitialScale();
    player.IncreaseNumberLevel(4);
    EXPECT_TRUE(frame.IsPulsing());
    Seconds(0.1f);
    EXPECT_GT(frame.HolderTransform()->localScale().x, rest.x + 0.1f);
    Seconds(0.15f);
    // Compared exactly: the pulse must restore the resting scale itself, or small differences
    // could pile up over many pulses.
    EXPECT_EQ(frame.HolderTransform()->localScale(), rest);

    platform::Transform& model = *Animation().AnimationRoot();
    EXPECT_EQ(model.gameObject().name(), "Model");
    player.OnBonusWallHit();
    EXPECT_TRUE(Animation().IsPlaying());
    Seconds(1.05f);
    EXPECT_FALSE(Animation().IsPlaying());
    // The hop moves the Model object and leaves it 2 units back at its ground height, so it does
    // not end where it began.
    EXPECT_NEAR(model.localPosition().z, -2.0f, 1e-5f) << "hopped back";
    EXPECT_FLOAT_EQ(model.localPosition().y, 0.0f);
}

TEST_F(PresentedBallTest, ARaceLevelShowsTheColourizedLabel) {
    // Must be set before StartLevel, since BuildLevel reads it to decide whether the level root
    // gets the race component.
    raceLevel = true;
    Game::PlayerManager& player = StartLevel();
    EXPECT_EQ(player.NumberLevelTextHolder()->color, LabelFrame().targetColor);
}

}  // namespace
