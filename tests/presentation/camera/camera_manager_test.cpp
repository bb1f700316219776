/*
 * Drives the camera manager on the game's own rig, frame by frame, and checks which virtual camera
 * is live, how long blends last and which events fire. A state request is recorded by the manager
 * at once, but the rig switches on the next frame, when the state machine moves the animator and
 * the state-driven camera follows it. Expected frame counts come from seconds at 60 frames per
 * second, often with one frame of tolerance. Timed sequences, placement by aspect ratio,
 * orthographic size, warping and missing cameras are covered too, and a last test runs the manager
 * with no rig.
 */
#include "presentation/camera/camera_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/camera_system.h"
#include "platform/runtime/runtime.h"
#include "presentation/camera/camera_rig.h"

namespace {
using Game::CameraManager;
using Game::CameraStateHelper;
using Journal = std::vector<std::string>;

// The game scene's camera rig and a ball for it to look at. Blend time 1 s (the rig's
// authored default).
class CameraManagerTest : public ::testing::Test {
protected:
    // The rig has to exist before Initialize, which collects its cameras and state machine. The
    // ball is not yet a target of any camera here, so tests that need it pass it in themselves.
    CameraManagerTest() {
        runtime.AddSystem<platform::CameraSystem>();
        manager = &Game::CreateCameraRig(runtime.scene());
        ball = &runtime.scene().CreateGameObject("Ball").transform();
        manager->Initialize();
        Record(manager->OnCameraAtNewFollowTarget, "new follow");
        Record(manager->OnCameraAtOldFollowTarget, "old follow");
        Record(manager->OnCameraAtNewAimTarget, "new aim");
        Record(manager->OnCameraAtOldAimTarget, "old aim");
        Record(manager->OnCameraAtNewState, "new state");
        Record(manager->OnCameraAtOldState, "old state");
    }
    // Appends the event's name to one shared journal, so a test can compare the order across
    // different events and not just whether each fired. The name is kept as a bare pointer, so
    // pass string literals.
    void Record(platform::Event<>& event, const char* name) {
        event.Subscribe([this, name] { events.push_back(name); });
    }
    platform::VirtualCamera* Camera(CameraStateHelper state) { return manager->GetCameraByState(state); }
    // The camera the rig is really showing or blending to. It can lag behind the manager's current
    // state, which changes as soon as a request is made.
    platform::VirtualCamera* Live() { return manager->StateDrivenCamera()->liveChild(); }
    float BlendSeconds() { return manager->StateDrivenCamera()->defaultBlend.seconds; }
    // Steps until `done` (at most `maxFrames`); returns the frames stepped.
    template <class Pred>
    int StepUntil(Pred done, int maxFrames = 600) {
        return runtime.StepUntil(done, maxFrames);
    }

    platform::Runtime runtime;
    // Both point into the runtime's scene and are valid only while the runtime lives.
    CameraManager* manager = nullptr;
    platform::Transform* ball = nullptr;
    Journal events;
};

TEST_F(CameraManagerTest, InitializeTakesTheRigApart) {
    EXPECT_TRUE(manager->isInitialized());
    // Nine cameras make 8 the last valid index, which is why the lookup test further down uses 9
    // as its first bad one.
    EXPECT_EQ(manager->VirtualCameraList().size(), 9u);
    EXPECT_EQ(manager->FindCamera("CM Special2"), Camera(CameraStateHelper::Special2));
    EXPECT_NE(manager->MainCamera(), nullptr);
    ASSERT_NE(manager->CameraStateMachine(), nullptr);
    EXPECT_TRUE(manager->CameraStateMachine()->AIEnabled);
    // No frame has been stepped yet, so the machine enters its default state inside Initialize.
    EXPECT_EQ(manager->CameraStateMachine()->StateMachine()->currentState()->name(), "Preparing");
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Preparing);
}

TEST_F(CameraManagerTest, StateChangeSwitchesTheRigOnTheNextFrameThroughTheStateMachine) {
    manager->SetAllFollowTarget(ball);
    manager->SetAllLookAtTarget(ball);
    // The first frame makes the Preparing camera live. Without it there would be no live camera to
    // compare with or blend from.
    runtime.Step();
    ASSERT_EQ(Live(), Camera(CameraStateHelper::Preparing));

    // The last entry goes back to the starting state, so the switch is tested in both directions.
    const CameraStateHelper path[] = {CameraStateHelper::Game, CameraStateHelper::Special1,
                                      CameraStateHelper::Preparing};
    for (CameraStateHelper state : path) {
        const platform::VirtualCamera* before = Live();
        manager->ChangeCameraState(state);
        EXPECT_EQ(Live(), before) << "nothing switches inside ChangeCameraState";
        EXPECT_NE(manager->CameraAnimator()->currentStateName(), Game::CameraStateName(state));
        // One frame carries the request all the way through: state machine, animator, then live
        // camera, with the blend already started.
        runtime.Step();
        EXPECT_EQ(manager->CameraStateMachine()->StateMachine()->currentState()->name(),
                  Game::CameraStateName(state));
        EXPECT_EQ(manager->CameraAnimator()->currentStateName(), Game::CameraStateName(state));
        EXPECT_EQ(Live(), Camera(state));
        EXPECT_TRUE(manager->StateDrivenCamera()->isBlending());
        // With the step above this makes 60 frames, which is the full second of blending, so the
        // main camera must now match the live one exactly.
        runtime.StepFrames(59);
        EXPECT_FALSE(manager->StateDrivenCamera()->isBlending()) << "the rig's blend time: one second";
        EXPECT_EQ(manager->MainCamera()->transform().position(), Camera(state)->state().position);
        EXPECT_EQ(manager->MainCamera()->lens().fieldOfView, Camera(state)->lens.fieldOfView);
    }
}

// The two sequences report in different orders: following reports the target before the state,
// aiming reports the state before the target. The expected journals fix that order both on arrival
// and on return.
TEST_F(CameraManagerTest, TimedLookSequencesReturnToThePreviousState) {
    struct Case {
        bool aim;
        Journal arrive;
        Journal back;
    };
    const Case cases[] = {
        {false, {"new follow", "new state"}, {"old follow", "old state"}},
        {true, {"new state", "new aim"}, {"old state", "old aim"}},
    };
    for (const auto& c : cases) {
        manager->ChangeCameraState(CameraStateHelper::Game);
        // Set after the state request but still in time for its blend, since the switch waits for
        // the next frame. Two seconds are 120 frames, so the 130 below let the rig settle.
        manager->ChangeEaseInOutTime(2.0f);
        runtime.StepFrames(130);
        // Drops whatever was recorded while settling, so the first entry seen below belongs to the
        // sequence.
        events.clear();
        // A new object on each pass, so a target left on Special3 by the earlier pass can't be
        // mistaken for this one.
        auto& focus = runtime.scene().CreateGameObject("FocusPoint").transform();

        const CameraStateHelper previous = manager->CurrentCameraState();
        if (c.aim) {
            manager->ChangeCameraAimForAWhile(CameraStateHelper::Special3, &focus, 1.0f, 0.5f, previous);
            EXPECT_EQ(Camera(CameraStateHelper::Special3)->ownLookAt(), &focus);
        } else {
            manager->ChangeCameraFollowForAWhile(CameraStateHelper::Special3, &focus, 1.0f, 0.5f, previous);
            EXPECT_EQ(Camera(CameraStateHelper::Special3)->ownFollow(), &focus);
        }
        EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Special3);
        EXPECT_EQ(BlendSeconds(), 0.5f);

        // The blend in takes 0.5 s, or 30 frames, and the arrival events wait for its end.
        const int toArrive = StepUntil([&] { return !events.empty(); });
        EXPECT_NEAR(toArrive, 30, 1) << "after the blend in";
        EXPECT_EQ(events, c.arrive);
        EXPECT_EQ(Live(), Camera(CameraStateHelper::Special3));
        // The hold of 1 s, or 60 frames, is counted from arrival and not from the call.
        const int toReturn =
            StepUntil([&] { return manager->CurrentCameraState() != CameraStateHelper::Special3; });
        EXPECT_NEAR(toReturn, 60, 1);
        EXPECT_EQ(manager->CurrentCameraState(), previous);
        events.clear();
        // The way back uses the sequence's 0.5 s as well, again 30 frames. Only then do the return
        // events fire and the earlier 2 s come back.
        const int toBack = StepUntil([&] { return !events.empty(); });
        EXPECT_NEAR(toBack, 30, 1);
        EXPECT_EQ(events, c.back);
        EXPECT_EQ(BlendSeconds(), 2.0f) << "the blend time it had before";
        EXPECT_EQ(Live(), Camera(previous));
        runtime.Step();
        EXPECT_FALSE(manager->StateDrivenCamera()->isBlending()) << "back in place";
        // Following set this camera's follow target and the return does not clear it. Aiming set
        // only the look-at target, so there the follow target must not be the focus point.
        EXPECT_EQ(Camera(CameraStateHelper::Special3)->ownFollow() == &focus, !c.aim) << "the target stays";
    }
}

// The first call finds 2 s and sets 0.5 s. The second finds that 0.5 s, sets 0.25 s and puts 0.5 s
// back at its end, so the original 2 s are lost. Neither call names a return state, and the rig
// ends in Game although it started in Preparing.
TEST_F(CameraManagerTest, ASecondLookSequenceCancelsTheFirstWithoutRestoringItsBlendTime) {
    manager->ChangeEaseInOutTime(2.0f);
    manager->ChangeCameraFollowForAWhile(CameraStateHelper::Special1, ball, 1.0f, 0.5f);
    runtime.StepFrames(10);
    manager->ChangeCameraAimForAWhile(CameraStateHelper::Special2, ball, 1.0f, 0.25f);
    // Enough for both: the second needs 0.25 + 1 + 0.25 s, or 90 frames, and the first would have
    // had 110 of its 120 left. Its silence therefore means it was cancelled, not that it was late.
    runtime.StepFrames(180);
    EXPECT_EQ(events, (Journal{"new state", "new aim", "old state", "old aim"})) << "the first never reports";
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Game);
    EXPECT_EQ(BlendSeconds(), 0.5f) << "the second restored what it found: the first's time";
}

TEST_F(CameraManagerTest, TwoStateSequence) {
    auto& second = runtime.scene().CreateGameObject("Podium").transform();
    // Targets and blend time are applied at once, but the first state waits for the 0.5 s delay.
    // The steps below follow the timeline: 30 frames of delay, 15 of blend, 60 of hold, then 45
    // for the second blend plus the same half second.
    manager->ChangeCameraStateInTime(CameraStateHelper::Finish, CameraStateHelper::Special3, 1.0f, ball,
                                     0.25f, 0.5f, true, &second);
    EXPECT_EQ(Camera(CameraStateHelper::Finish)->ownFollow(), ball);
    EXPECT_EQ(Camera(CameraStateHelper::Finish)->ownLookAt(), ball);
    EXPECT_EQ(BlendSeconds(), 0.25f);
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Preparing);

    EXPECT_NEAR(StepUntil([&] { return manager->CurrentCameraState() == CameraStateHelper::Finish; }), 30, 1);
    EXPECT_NEAR(StepUntil([&] { return !events.empty(); }), 15, 1);
    EXPECT_EQ(events, Journal{"new state"});
    EXPECT_EQ(Camera(CameraStateHelper::Special3)->ownLookAt(), &second);
    EXPECT_NEAR(StepUntil([&] { return manager->CurrentCameraState() == CameraStateHelper::Special3; }), 60,
                1);
    EXPECT_NEAR(StepUntil([&] { return events.size() == 2; }), 45, 1) << "blend plus half a second";
    EXPECT_EQ(events.back(), "old state");
    // Unlike the timed look sequences, this one does not put the earlier blend time back.
    EXPECT_EQ(BlendSeconds(), 0.25f) << "left as set";
}

TEST_F(CameraManagerTest, AspectPlacementPicksTheNearestEntry) {
    Game::AspectRatioValues values;
    // Each entry gets its own x, so the camera's x tells which entry was picked.
    values.aspect1.position = glm::vec3(1.0f, 0.0f, 0.0f);
    values.aspect2.position = glm::vec3(2.0f, 0.0f, 0.0f);
    values.aspect3.position = glm::vec3(3.0f, 0.0f, 0.0f);
    values.aspect4.position = glm::vec3(4.0f, 0.0f, 0.0f);
    manager->aspectRatioValuesMap[CameraStateHelper::Game] = values;
    struct Case {
        int width, height;
        float expectedX;
    };
    // Width over height decides: 0.61 still picks the first entry and 0.63 already picks the
    // fourth, so the switch between those two lies in that narrow gap. None of these sizes picks
    // the third entry.
    const Case cases[] = {
        {460, 1000, 2.0f}, {500, 1000, 1.0f}, {1000, 1000, 4.0f}, {630, 1000, 4.0f}, {610, 1000, 1.0f}};
    for (const auto& c : cases) {
        manager->MainCamera()->SetOutputSize(c.width, c.height);
        // The camera is placed inside the call, with no frame stepped, and again on each call even
        // though the state is already Game.
        manager->ChangeCameraStateWithAutoRatio(CameraStateHelper::Game);
        EXPECT_EQ(Camera(CameraStateHelper::Game)->transform().position().x, c.expectedX) << c.width;
    }
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Game);

    // Bonus has no entry in the map, which is logged and does not throw.
    testing::internal::CaptureStderr();
    manager->ChangeCameraStateWithAutoRatio(CameraStateHelper::Bonus);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no aspect placements"), std::string::npos);
}

// The size is a base value times the zoom factor, rounded. For this screen the base is 10.7, so a
// factor of 0.6 gives 6.42 and then 6, while 1.4 gives 14.98 and then 15.
TEST_F(CameraManagerTest, OrthographicSizeFromTheScreenAndTheDevice) {
    manager->MainCamera()->SetOutputSize(1080, 2340);
    EXPECT_EQ(manager->CalculateOrthographicSize(), 6);
    manager->deviceModel = "iPhone14,2";
    EXPECT_EQ(manager->CalculateOrthographicSize(), 6);
    EXPECT_EQ(manager->orthographicZoomFactor, 0.6f);
    manager->deviceModel = "iPad13,4";
    EXPECT_EQ(manager->CalculateOrthographicSize(), 15);  // 10.7 x 1.4
    // Order matters here: a phone model does not reset the factor an earlier tablet model left
    // behind, so the result stays 15. The lens check below relies on that too.
    manager->deviceModel = "iPhone14,2";
    EXPECT_EQ(manager->CalculateOrthographicSize(), 15) << "the tablet factor stays";

    manager->MainCamera()->orthographic = true;
    manager->SetCameraStateWithAutoFOV(CameraStateHelper::Bonus, ball);
    EXPECT_EQ(Camera(CameraStateHelper::Bonus)->lens.orthographicSize, 15.0f);
    EXPECT_EQ(Camera(CameraStateHelper::Bonus)->ownFollow(), ball);
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Bonus);
}

TEST_F(CameraManagerTest, WarpCutsToTheNewStateNearTheTarget) {
    // Makes the Preparing camera live first, so that the warp has a camera to leave.
    runtime.Step();
    ball->SetPosition(glm::vec3(0.0f, 0.0f, 100.0f));
    manager->WarpCamera(*ball, CameraStateHelper::Game);
    EXPECT_EQ(BlendSeconds(), 0.0f);
    EXPECT_EQ(manager->CurrentCameraState(), CameraStateHelper::Game);
    // The ball is at z 100 and the outgoing camera is put at 95, even though the current state is
    // already Game.
    EXPECT_EQ(Camera(CameraStateHelper::Preparing)->transform().position(), glm::vec3(0.0f, 0.0f, 95.0f))
        << "the camera of the state it was in, five units behind the target";
    runtime.Step();
    EXPECT_EQ(Live(), Camera(CameraStateHelper::Game));
    EXPECT_FALSE(manager->StateDrivenCamera()->isBlending()) << "no blend";
}

TEST_F(CameraManagerTest, MissingCamerasAndListLookups) {
    EXPECT_THROW(
        {
            try {
                manager->FindCamera(9);
            } catch (const std::out_of_range& e) {
                // The inner catch checks the message and rethrows, so the outer macro can still
                // check the exception type.
                EXPECT_STREQ(e.what(), "Camera list doesn't contain an item with this index: 9 !");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(
        {
            try {
                manager->FindCamera("CM Nowhere");
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Camera list doesn't contain an item with this name: CM Nowhere !");
                throw;
            }
        },
        std::out_of_range);

    runtime.scene().Destroy(Camera(CameraStateHelper::Special3)->gameObject());
    runtime.Step();
    EXPECT_EQ(manager->GetCameraByState(CameraStateHelper::Special3), nullptr);
    testing::internal::CaptureStderr();
    // Special3 no longer has a camera. Setting targets, changing to that state and shaking must
    // get through without throwing, and the log must mention the missing camera.
    manager->SetBothForSingleCamera(CameraStateHelper::Special3, ball);
    manager->ChangeCameraState(CameraStateHelper::Special3);
    manager->ShakeCamera(0.3f, 8.0f, 1.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Camera did not found"), std::string::npos);

    // Shaking acts on the current state's camera, so it works again once the state has one.
    manager->ChangeCameraState(CameraStateHelper::Bonus);
    manager->ShakeCamera(0.3f, 8.0f, 1.0f);
    EXPECT_TRUE(Camera(CameraStateHelper::Bonus)->isShaking());
}

TEST(CameraManagerWithoutRigTest, InitializeLogsWhatIsMissingAndKeepsWorking) {
    platform::Runtime runtime;
    // A bare component with no controller and no cameras around it. Initialize has to log both
    // gaps and return normally.
    auto& manager = runtime.scene().CreateGameObject("CameraManager").AddComponent<CameraManager>();
    testing::internal::CaptureStderr();
    manager.Initialize();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no AIController"), std::string::npos);
    EXPECT_NE(log.find("no state-driven camera rig"), std::string::npos);
    manager.ChangeCameraState(CameraStateHelper::Game);
    runtime.Step();
    // The manager keeps the current state itself, so a request is remembered even when no rig can
    // show it.
    EXPECT_EQ(manager.CurrentCameraState(), CameraStateHelper::Game);
    EXPECT_EQ(manager.GetCameraByState(CameraStateHelper::Game), nullptr);
}

}  // namespace
