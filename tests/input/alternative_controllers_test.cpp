/*
 * Feeds scripted touches to three input controllers and checks what each one moves or reports: the
 * yaw of a camera pivot, the side offset and tilt of a spline follower, and the direction of a
 * swipe. Each fixture adds the input manager, sets up one controller and steps a frame before its
 * tests begin. A test then queues touch samples on `script` and steps the runtime, which uses up
 * one queued sample per frame. The frame count must therefore cover the queued samples, or an
 * expectation would read a half-played gesture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "input/horizontal_rotate_swerve_input_controller.h"
#include "input/horizontal_swerve_controller.h"
#include "input/input_scene.h"
#include "input/swipe_input_controller.h"

namespace {

class RotateSwerveTest : public testing_support::InputScene {
protected:
    RotateSwerveTest() {
        AddInputManager();
        camera = &scene.CreateGameObject("CameraPivot");
        controller = &camera->AddComponent<Game::HorizontalRotateSwerveInputController>();
        controller->swerveSpeed = 60.0f;  // 1 degree per pixel at a 1/60 s fixed step
        controller->minSwerveDistance = 2.0f;
        // The two limits differ in size, so clamping to the wrong one changes the expected yaw.
        controller->leftYAngle = -20.0f;
        controller->rightYAngle = 15.0f;
        controller->SetCanRotate(true);
        runtime.Step();
    }
    float Yaw() const { return camera->transform().eulerAngles().y; }

    platform::GameObject* camera = nullptr;
    Game::HorizontalRotateSwerveInputController* controller = nullptr;
};

TEST_F(RotateSwerveTest, TurnsWithTheDragBetweenTheLimits) {
    script.Press({270, 300}).MoveTo({275, 300}).MoveTo({285, 300});
    runtime.StepFrames(3);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "the first passing sample only becomes the reference";
    EXPECT_TRUE(controller->TouchStarted());
    // The reference is the sample at 285, so 293 is 8 pixels further right and turns 8 degrees.
    script.MoveTo({293, 300});
    runtime.Step();
    EXPECT_NEAR(Yaw(), 8.0f, 1e-3f);
    // Another 100 pixels would bring the yaw to 108 degrees without the limit.
    script.MoveTo({393, 300});
    runtime.Step();
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f) << "clamped to the right limit";
    script.MoveTo({150, 300}).MoveTo({100, 300});
    runtime.StepFrames(2);
    EXPECT_NEAR(Yaw(), -20.0f, 1e-3f) << "clamped to the left limit";
    script.Release();
    runtime.Step();
    EXPECT_FALSE(controller->TouchStarted());
}

TEST_F(RotateSwerveTest, SampleWhileRotationIsOffStillBecomesTheReference) {
    script.Press({270, 300}).MoveTo({275, 300}).MoveTo({280, 300});
    runtime.StepFrames(3);
    controller->SetCanRotate(false);
    // The reference moves from 280 to 330 although nothing turns. If it stayed at 280, the next
    // sample would count 55 pixels and end at the 15 degree limit instead of 5.
    script.MoveTo({330, 300});
    runtime.Step();
    controller->SetCanRotate(true);
    script.MoveTo({335, 300});
    runtime.Step();
    EXPECT_NEAR(Yaw(), 5.0f, 1e-3f) << "only the 5 pixels since the skipped sample count";
}

TEST_F(RotateSwerveTest, ShortSamplesAndDisabledInputTurnNothing) {
    // The last sample is 1 pixel from the reference at 280, below the minimum of 2.
    script.Press({270, 300}).MoveTo({275, 300}).MoveTo({280, 300}).MoveTo({281, 300});
    runtime.StepFrames(4);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    controller->SetDisableInput(true);
    // With input enabled, these 20 pixels from 280 would turn the camera to its right limit.
    script.MoveTo({300, 300});
    runtime.Step();
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

class FollowerSwerveTest : public testing_support::InputScene {
protected:
    FollowerSwerveTest() {
        AddInputManager();
        auto& ball = scene.CreateGameObject("Ball");
        follower = &ball.AddComponent<platform::SplineFollower>();
        // The controller is never handed the follower; it has to find the one on its own object,
        // which the first test asserts.
        controller = &ball.AddComponent<Game::HorizontalSwerveController>();
        controller->swerveSpeed = 6.0f;  // at most 0.1 units per sample at a 1/60 s fixed step
        controller->minDistanceToMove = 0.02f;
        controller->minSwerveDistance = 3.0f;
        controller->xBound = 0.25f;
        controller->rotateObject = true;
        runtime.Step();
    }
    float Side() const { return follower->motionOffset().x; }

    platform::SplineFollower* follower = nullptr;
    Game::HorizontalSwerveController* controller = nullptr;
};

TEST_F(FollowerSwerveTest, DragPullsTheSideOffsetAtLimitedSpeedWithinTheBound) {
    ASSERT_EQ(controller->Follower(), follower);
    // A height other than zero shows whether the controller overwrites the whole offset or only
    // its side part.
    follower->SetMotionOffset({0.0f, 0.4f});
    script.Press({270, 300}).MoveTo({272, 300}).MoveTo({274, 300});
    runtime.StepFrames(3);
    EXPECT_TRUE(controller->TouchStarted());
    EXPECT_NEAR(Side(), 0.024f, 1e-5f) << "2 px held back, then 4 px from the press: 4 x 0.3 x 0.02";
    script.MoveTo({294, 300});
    runtime.Step();
    EXPECT_NEAR(Side(), 0.124f, 1e-5f) << "20 px would pull 0.6; one sample moves at most 0.1";
    EXPECT_GT(follower->yawOffsetDegrees(), 0.0f);
    // Two more samples of 0.1 would reach 0.324, so the bound of 0.25 stops the second one.
    script.MoveTo({394, 300}).MoveTo({494, 300});
    runtime.StepFrames(2);
    EXPECT_NEAR(Side(), 0.25f, 1e-5f);
    EXPECT_NEAR(follower->motionOffset().y, 0.4f, 1e-6f) << "the height offset is kept";
    const float yawBeforeLeft = follower->yawOffsetDegrees();
    // One sample back is limited as well: 0.25 - 0.1 = 0.15, although the finger moved 100 pixels.
    script.MoveTo({394, 300});
    runtime.Step();
    EXPECT_NEAR(Side(), 0.15f, 1e-5f);
    EXPECT_LT(follower->yawOffsetDegrees(), yawBeforeLeft) << "tilting towards the left now";
    script.Release();
    // The tilt does not snap back on release; 20 frames give it a third of a second to ease out.
    runtime.StepFrames(20);
    EXPECT_NEAR(follower->yawOffsetDegrees(), 0.0f, 1e-4f) << "the end eases the tilt back";
}

TEST_F(FollowerSwerveTest, DisabledInputIgnoresSamples) {
    controller->SetDisableInput(true);
    script.Drag({270, 300}, {370, 300}, 3);
    runtime.StepFrames(5);
    EXPECT_EQ(Side(), 0.0f);
    EXPECT_FALSE(controller->TouchStarted());
}

class SwipeTest : public testing_support::InputScene {
protected:
    SwipeTest() {
        AddInputManager();
        controller = &scene.CreateGameObject("Swipe").AddComponent<Game::SwipeInputController>();
        detected =
            controller->OnSwipeDetected.SubscribeScoped([this](Game::SwipeType s) { swipes.push_back(s); });
        runtime.Step();
    }

    Game::SwipeInputController* controller = nullptr;
    std::vector<Game::SwipeType> swipes;
    // Declared after `swipes`, so the subscription ends before the list its callback writes to is
    // destroyed.
    platform::ScopedSubscription detected;
};

TEST_F(SwipeTest, QuickFlicksAreClassifiedByDirection) {
    struct Case {
        glm::vec2 to;
        std::vector<Game::SwipeType> expected;
    };
    // Screen y grows upwards, so 400 is Up and 200 is Down. The Up case also drifts 2 pixels
    // sideways over its 100 and must still count.
    const Case cases[] = {
        {{370, 300}, {Game::SwipeType::Right}},
        {{170, 300}, {Game::SwipeType::Left}},
        {{272, 400}, {Game::SwipeType::Up}},
        {{270, 200}, {Game::SwipeType::Down}},
        {{340, 370}, {}},  // diagonal: no direction within the threshold
        {{270, 300}, {}},  // no movement
    };
    for (const Case& c : cases) {
        swipes.clear();
        script.Drag({270, 300}, c.to, 2);  // 3 frames from down to up: 0.05 s
        runtime.StepFrames(4);
        EXPECT_EQ(swipes, c.expected) << c.to.x << "," << c.to.y;
    }
    // The last two cases detect nothing and leave the stored swipe alone, so it is still the Down
    // of the fourth case.
    EXPECT_EQ(controller->Swipe(), Game::SwipeType::Down);
}

TEST_F(SwipeTest, SlowSwipesAndDisabledInputAreNeverClassified) {
    // At 270 pixels this is longer than the flicks above, so only its duration can rule it out.
    script.Drag({270, 300}, {540, 300}, 8);  // 9 frames: 0.15 s
    runtime.StepFrames(11);
    EXPECT_TRUE(swipes.empty());
    controller->SetDisableInput(true);
    script.Drag({270, 300}, {370, 300}, 1);
    runtime.StepFrames(3);
    EXPECT_TRUE(swipes.empty());
    EXPECT_FALSE(controller->TouchStarted());
}

}  // namespace
