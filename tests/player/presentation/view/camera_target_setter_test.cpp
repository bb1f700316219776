// PlayerCameraTargetSetter on a hand-made ball: a followed transform turned by the test, a
// physics handler whose mode and sample positioner the test sets, and the game's camera rig.

#include "player/presentation/view/player_camera_target_setter.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/camera/camera_system.h"
#include "platform/runtime/runtime.h"
#include "platform/spline/spline_positioner.h"
#include "player/presentation/view/heading_angles.h"
#include "presentation/camera/camera_rig.h"
#include "shell/locator/singleton.h"

namespace {

using Game::HeadingAngles;
using Game::HeadingAnglesOf;
using Game::RotationFromHeadingAngles;
// The pitch the point holds on an even slope, 25 degrees, taken from the setter so that the
// expectations follow it.
constexpr float kPitch = Game::PlayerCameraTargetSetter::kCameraPitchDegrees;

// Leaves the physics mode to the base class, where tests set it directly. The sample positioner is
// null until a test provides one, which is the state of a ball on the track.
class FakePhysicHandler : public Game::CharacterPhysicHandler {
public:
    platform::SplinePositioner* SampleFollower() const override { return sample; }
    platform::SplinePositioner* sample = nullptr;
};

// Runs `action` in its Update; created after the setter, so it runs after the setter's
// Update and before its LateUpdate.
class UpdateProbe : public platform::Component {
public:
    void Update() override {
        // Calling an empty std::function throws, and the action is empty in most tests and cleared
        // again in one.
        if (action) action();
    }
    std::function<void()> action;
};

// Holds a setter wired to a ball, a followed transform and a spare sample positioner, each on its
// own object, so a test can turn one of them and see which angle it feeds. Init is left to the
// tests, as the time before it is tested too.
class CameraTargetSetterTest : public ::testing::Test {
protected:
    CameraTargetSetterTest() {
        // The camera manager is found through the singletons. Clearing them here and in the
        // destructor keeps a rig made by one test from being found in the next, where Init may be
        // meant to run without cameras.
        TavloCore::Singleton::RemoveAll();
        platform::Scene& scene = runtime.scene();
        physics = &scene.CreateGameObject("Ball").AddComponent<FakePhysicHandler>();
        sample = &scene.CreateGameObject("SampleFollower").AddComponent<platform::SplinePositioner>();
        followed = &scene.CreateGameObject("Holder").transform();
        target = &scene.CreateGameObject("CameraTarget").transform();
        target->SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
        setter = &target->gameObject().AddComponent<Game::PlayerCameraTargetSetter>();
        setter->SetPhysicHandler(physics);
        setter->SetFollowedTransform(followed);
        // Has to stay after the setter: created earlier, the probe would turn the track before the
        // setter measures it, and the slope test would see no change.
        probe = &scene.CreateGameObject("Probe").AddComponent<UpdateProbe>();
    }
    ~CameraTargetSetterTest() override { TavloCore::Singleton::RemoveAll(); }

    // Optional, and needed before Init, because that is when the setter hands its target to the
    // cameras.
    Game::CameraManager& AddCameraRig() {
        platform::Scene::BuildScope scope(runtime.scene());
        return Game::CreateCameraRig(runtime.scene());
    }
    static void Turn(platform::Transform& transform, const HeadingAngles& angles) {
        transform.SetRotation(RotationFromHeadingAngles(angles));
    }
    HeadingAngles Target() const { return HeadingAnglesOf(target->rotation()); }

    platform::Runtime runtime;
    // Members are initialized before the constructor body runs, so the system is present before
    // the first object is created.
    platform::CameraSystem& cameraSystem = runtime.AddSystem<platform::CameraSystem>();
    FakePhysicHandler* physics = nullptr;
    platform::SplinePositioner* sample = nullptr;
    platform::Transform* followed = nullptr;
    platform::Transform* target = nullptr;
    Game::PlayerCameraTargetSetter* setter = nullptr;
    UpdateProbe* probe = nullptr;
};

TEST_F(CameraTargetSetterTest, InitTakesTheTrackHeadingAndPlacesThePreparingCamera) {
    Game::CameraManager& cameras = AddCameraRig();
    Turn(*target, {7.0f, -20.0f, 0.0f});
    // The target and the followed transform differ in all three angles, so the result {7, 40, 5}
    // shows where each came from: pitch from the target itself, yaw and roll from the track. No
    // frame is stepped, so Init alone must do it.
    Turn(*followed, {3.0f, 40.0f, 5.0f});
    setter->Init();

    const HeadingAngles angles = Target();
    EXPECT_NEAR(angles.pitchDegrees, 7.0f, 1e-3f) << "keeps its own pitch";
    EXPECT_NEAR(angles.yawDegrees, 40.0f, 1e-3f);
    EXPECT_NEAR(angles.rollDegrees, 5.0f, 1e-3f);
    EXPECT_TRUE(setter->IsInitialized());
    EXPECT_EQ(cameras.StateDrivenCamera()->follow(), target);
    EXPECT_EQ(cameras.StateDrivenCamera()->lookAt(), target);
    EXPECT_EQ(cameras.CurrentCameraState(), Game::CameraStateHelper::Preparing);
    EXPECT_FLOAT_EQ(cameras.StateDrivenCamera()->defaultBlend.seconds, 0.0f);
    platform::VirtualCamera& preparing = *cameras.GetCameraByState(Game::CameraStateHelper::Preparing);
    // With a blend time of zero the camera is put in place at once: the target's position plus the
    // follow offset, without rotation. The identity quaternion is written with w first.
    EXPECT_EQ(preparing.transform().position(), target->position() + preparing.followOffset);
    EXPECT_EQ(preparing.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(CameraTargetSetterTest, NothingTurnsBeforeInitAndInitWorksWithoutCameras) {
    Turn(*target, {3.0f, 0.0f, 0.0f});
    Turn(*followed, {0.0f, 30.0f, 0.0f});
    // These frames leave both the pitch of 3 and the heading alone. Only after Init does a frame
    // bring in the fixed pitch and the track's yaw of 30.
    runtime.StepFrames(2);
    EXPECT_NEAR(Target().pitchDegrees, 3.0f, 1e-3f);
    setter->Init();
    runtime.Step();
    EXPECT_NEAR(Target().pitchDegrees, kPitch, 1e-3f);
    EXPECT_NEAR(Target().yawDegrees, 30.0f, 1e-3f);
}

TEST_F(CameraTargetSetterTest, ASlopeChangeBetweenMeasurementsTiltsThePointBackByIt) {
    Turn(*followed, {-4.0f, 10.0f, 0.0f});
    setter->Init();
    runtime.Step();
    EXPECT_NEAR(Target().pitchDegrees, kPitch, 1e-3f) << "an even slope keeps the point at 25 degrees";

    // The track steepens by 6 degrees after the point's Update measured it.
    probe->action = [&] { Turn(*followed, {-10.0f, 10.0f, 0.0f}); };
    runtime.Step();
    EXPECT_NEAR(setter->CopyAngleDelta(), -6.0f, 1e-3f);
    EXPECT_NEAR(Target().pitchDegrees, kPitch + 6.0f, 1e-3f);
    EXPECT_NEAR(Target().yawDegrees, 10.0f, 1e-3f);
    // With the action gone, the slope is -10 at both measurements, the difference is 0 and the
    // point returns to 25 degrees at once.
    probe->action = {};
    runtime.Step();
    EXPECT_NEAR(Target().pitchDegrees, kPitch, 1e-3f);
}

TEST_F(CameraTargetSetterTest, OffTheTrackTheSamplePositionerAndTheBallSetTheAngles) {
    Turn(*followed, {0.0f, 0.0f, 0.0f});
    setter->Init();
    runtime.Step();
    // The sample and the ball get different headings, 50 and 35, so the yaw check tells which of
    // them is used: the slope comes from the sample, heading and roll from the ball.
    Turn(sample->transform(), {-8.0f, 50.0f, 0.0f});
    Turn(physics->transform(), {0.0f, 35.0f, 2.0f});
    physics->inPhysicMode = true;
    physics->sample = sample;

    // First frame in physic mode: only the Update alignment runs.
    runtime.Step();
    EXPECT_EQ(setter->FrameCount(), 1);
    // The last slope measured was the followed transform's 0 and the sample reads -8, so the pitch
    // becomes 25 + 8 = 33 for this frame. In the next frame the sample has not moved and the pitch
    // is back at 25.
    EXPECT_NEAR(Target().pitchDegrees, kPitch + 8.0f, 1e-3f) << "the change to the sampled slope shows";
    EXPECT_NEAR(Target().yawDegrees, 35.0f, 1e-3f) << "heading of the free ball";
    EXPECT_NEAR(Target().rollDegrees, 2.0f, 1e-3f);
    runtime.Step();
    EXPECT_EQ(setter->FrameCount(), 2);
    EXPECT_NEAR(Target().pitchDegrees, kPitch, 1e-3f);
    runtime.Step();
    EXPECT_EQ(setter->FrameCount(), 2) << "counts up to 2 only";

    // Without a positioner the followed transform is the source even in physic mode.
    physics->sample = nullptr;
    runtime.Step();
    // Only the heading is checked, because in this frame the measured slope jumps from the
    // sample's -8 back to 0.
    EXPECT_NEAR(Target().yawDegrees, 0.0f, 1e-3f);

    physics->inPhysicMode = false;
    runtime.Step();
    // Leaving physics mode resets the count, so the next flight starts again with its first-frame
    // handling.
    EXPECT_EQ(setter->FrameCount(), 0);
    EXPECT_NEAR(Target().pitchDegrees, kPitch, 1e-3f);
    EXPECT_NEAR(Target().yawDegrees, 0.0f, 1e-3f);
}

}  // namespace
