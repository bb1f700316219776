/*
 * Checks how a state-driven rig and the camera brain pick a live camera and move to it over time.
 * A test selects a child or changes priorities, sets the blend, steps the runtime and reads the
 * resulting pose and lens. A new choice takes effect in the next step, and the blend definition is
 * read at that moment too. The rig chooses by SelectChild or by the state of an animator, the
 * brain by priority among enabled top-level cameras.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/camera/camera_rig_fixture.h"

namespace {
using platform::CameraBlendDefinition;
using platform::CameraBlendStyle;
using testing_support::AngleBetween;

// A state-driven rig with two fixed cameras: A at the origin looking along +z with a
// 40 degree lens, B ten units to the right, turned 90 degrees, with an 80 degree lens.
class StateDrivenBlendTest : public testing_support::CameraRigTest {
protected:
    StateDrivenBlendTest() {
        rig = &scene().CreateGameObject("Rig").AddComponent<platform::StateDrivenCamera>();
        // The order of creation fixes the child indexes that SelectChild takes: 0 for A and 1 for
        // B.
        a = &AddCamera("A", glm::vec3(0.0f), 0.0f, &rig->transform());
        b = &AddCamera("B", glm::vec3(10.0f, 0.0f, 0.0f), 90.0f, &rig->transform());
        a->lens.fieldOfView = 40.0f;
        b->lens.fieldOfView = 80.0f;
        // Keeps the last field of view the brain reported, so the tests check what listeners
        // receive as well as what the brain holds.
        brain->SetLensListener(
            [this](const platform::Lens& lens) { listenedFieldOfView = lens.fieldOfView; });
    }
    platform::StateDrivenCamera* rig = nullptr;
    platform::VirtualCamera* a = nullptr;
    platform::VirtualCamera* b = nullptr;
    float listenedFieldOfView = 0.0f;
};

TEST_F(StateDrivenBlendTest, BlendReachesTheTargetPoseAfterTheBlendTimeAndIsSmoothOnTheWay) {
    struct Case {
        CameraBlendStyle style;
        float maxStepPerFrame;  // x units: 10 x peak slope / 60
        float firstStepAtMost;
    };
    // The camera travels 10 units in 60 frames. Linear motion gives 10 / 60, about 0.167 per
    // frame; the eased curve peaks at 1.5 times that, 0.25, but must start with at most 0.01. The
    // factor 1.001 leaves room for float rounding.
    const Case cases[] = {
        {CameraBlendStyle::Linear, 10.0f / 60.0f * 1.001f, 10.0f / 60.0f * 1.001f},
        {CameraBlendStyle::EaseInOut, 10.0f * 1.5f / 60.0f * 1.001f, 0.01f},
    };
    for (const Case& c : cases) {
        rig->SelectChild(0);
        // The second case starts with B live, so the way back to A has to be a cut or it would
        // blend. It is set after SelectChild but before the step, which is early enough.
        rig->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f};
        runtime.Step();
        ASSERT_EQ(rig->liveChild(), a);
        ASSERT_EQ(CameraPosition(), glm::vec3(0.0f)) << "the first camera is taken at once";

        rig->defaultBlend = CameraBlendDefinition{c.style, 1.0f};
        rig->SelectChild(1);
        std::vector<float> xs;
        // 59 frames stop just short of the one-second blend, so it must still be running after
        // each of them.
        for (int frame = 0; frame < 59; ++frame) {
            runtime.Step();
            xs.push_back(CameraPosition().x);
            EXPECT_TRUE(rig->isBlending()) << "frame " << frame;
        }
        EXPECT_LE(xs.front(), c.firstStepAtMost);
        for (size_t i = 1; i < xs.size(); ++i) {
            EXPECT_GE(xs[i], xs[i - 1]) << "moves one way only, frame " << i;
            EXPECT_LE(xs[i] - xs[i - 1], c.maxStepPerFrame) << "no jumps, frame " << i;
        }
        // Index 29 is the 30th frame, half a second in, where both curves are at one half.
        EXPECT_NEAR(xs[29], 5.0f, 1e-3f) << "half way at half time";

        runtime.Step();  // the 60th frame: one second
        EXPECT_FALSE(rig->isBlending());
        // Compared exactly: a finished blend yields the target's own pose, not an interpolation
        // that comes close to it.
        EXPECT_EQ(CameraPosition(), b->transform().position());
        EXPECT_LT(AngleBetween(CameraRotation(), b->transform().rotation()), 1e-3f);
        EXPECT_EQ(listenedFieldOfView, 80.0f);
        EXPECT_EQ(brain->lens().fieldOfView, 80.0f);
    }
}

TEST_F(StateDrivenBlendTest, LensAndRotationBlendAlongWithPosition) {
    // Makes A live first, without a selection, so the blend has a camera to start from.
    runtime.Step();
    rig->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Linear, 1.0f};
    rig->SelectChild(1);
    runtime.StepFrames(30);
    EXPECT_NEAR(listenedFieldOfView, 60.0f, 1e-3f);
    // Being 45 degrees from both ends of a 90 degree turn also shows that the rotation takes the
    // direct way. The lens is likewise half way from 40 to 80.
    EXPECT_NEAR(AngleBetween(CameraRotation(), a->transform().rotation()), 45.0f, 0.05f);
    EXPECT_NEAR(AngleBetween(CameraRotation(), b->transform().rotation()), 45.0f, 0.05f);
}

TEST_F(StateDrivenBlendTest, CutAndZeroTimeSwitchAtOnce) {
    // Two ways to switch without a blend: the Cut style ignores its 2 seconds, and any other style
    // with zero time acts as a cut.
    const CameraBlendDefinition cuts[] = {{CameraBlendStyle::Cut, 2.0f}, {CameraBlendStyle::EaseInOut, 0.0f}};
    for (const auto& cut : cuts) {
        rig->defaultBlend = cut;
        rig->SelectChild(0);
        runtime.Step();
        rig->SelectChild(1);
        runtime.Step();
        EXPECT_FALSE(rig->isBlending());
        EXPECT_EQ(CameraPosition(), b->transform().position());
        EXPECT_EQ(listenedFieldOfView, 80.0f);
    }
}

TEST_F(StateDrivenBlendTest, InterruptedBlendContinuesFromWhereTheCameraWas) {
    // Added after A and B, so it is child 2.
    auto* c = &AddCamera("C", glm::vec3(0.0f, 10.0f, 0.0f), 0.0f, &rig->transform());
    runtime.Step();
    rig->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Linear, 1.0f};
    rig->SelectChild(1);
    runtime.StepFrames(30);
    const glm::vec3 atSwitch = CameraPosition();
    rig->SelectChild(2);
    runtime.Step();
    // The new blend runs its full second from the point of interruption, about (5, 0, 0), so one
    // frame covers 1/60 of the way to C. The 59 frames below complete it.
    const glm::vec3 expected = atSwitch + (c->transform().position() - atSwitch) / 60.0f;
    EXPECT_NEAR(glm::distance(CameraPosition(), expected), 0.0f, 1e-4f);
    runtime.StepFrames(59);
    EXPECT_EQ(CameraPosition(), c->transform().position());
}

TEST_F(StateDrivenBlendTest, AStandbyCameraRestsAndGoesLiveOnItsTargets) {
    platform::Transform& target = AddTarget("Ball", glm::vec3(0.0f));
    a->SetFollow(&target);
    b->SetFollow(&target);
    a->followOffset = b->followOffset = glm::vec3(0.0f, 5.0f, -10.0f);
    // Damping makes a live camera trail its target. Both cameras have it, so the exact match after
    // the switch further down cannot come from a missing delay.
    a->followDampingSeconds = b->followDampingSeconds = 0.5f;
    rig->SelectChild(0);
    runtime.Step();
    const glm::vec3 standbyRest = b->transform().position();
    for (int frame = 0; frame < 30; ++frame) {
        // Moves the target 2 units per frame, up to z = 60.
        target.SetPosition(glm::vec3(0.0f, 0.0f, 2.0f * static_cast<float>(frame + 1)));
        runtime.Step();
    }
    EXPECT_EQ(b->transform().position(), standbyRest) << "the standby camera is not updated";
    EXPECT_GT(a->transform().position().z, standbyRest.z) << "the live camera follows, damped";

    rig->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Linear, 1.0f};
    rig->SelectChild(1);
    runtime.Step();
    // With the target at z = 60 and this offset, B must stand at (0, 5, 50) after one step, with
    // no damping from its old place. The output camera is still blending towards it.
    EXPECT_NEAR(glm::distance(b->transform().position(), target.position() + b->followOffset), 0.0f, 1e-4f)
        << "going live, it takes its target up at once";
    EXPECT_TRUE(rig->isBlending());
}

TEST_F(StateDrivenBlendTest, AnimatedTargetChoosesTheChildByStateName) {
    auto& animator = rig->gameObject().AddComponent<platform::Animator>();
    animator.AddState({.name = "Preparing"});
    animator.AddState({.name = "Game"});
    animator.AddState({.name = "Unmapped"});
    rig->SetAnimatedTarget(&animator);
    // The position in the list is the child index: Preparing selects A and Game selects B.
    // Unmapped is left out on purpose for the last check.
    rig->MapStatesToChildren({"Preparing", "Game"});
    rig->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f};
    rig->SelectChild(0);  // ignored while an animator drives the rig
    runtime.Step();
    EXPECT_EQ(rig->liveChild(), a);
    animator.CrossFade("Game", 0.0f);
    runtime.Step();
    EXPECT_EQ(rig->liveChild(), b);
    animator.CrossFade("Unmapped", 0.0f);
    runtime.Step();
    EXPECT_EQ(rig->liveChild(), b) << "a state mapped to nothing keeps the live camera";
}

// Uses the rig fixture without a state-driven rig, so the brain chooses among the cameras
// directly.
class BrainTest : public testing_support::CameraRigTest {};

TEST_F(BrainTest, TakesTheHighestPriorityTopLevelCamera) {
    auto& low = AddCamera("Low", glm::vec3(1.0f, 0.0f, 0.0f));
    auto& high = AddCamera("High", glm::vec3(2.0f, 0.0f, 0.0f));
    low.priority = 5;
    high.priority = 20;
    brain->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Linear, 0.5f};
    // The first camera is taken at once even though a blend of 0.5 s is set, since there is
    // nothing to blend from.
    runtime.Step();
    EXPECT_EQ(brain->activeCamera(), &high);
    EXPECT_EQ(CameraPosition(), glm::vec3(2.0f, 0.0f, 0.0f));

    high.SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(brain->activeCamera(), &low);
    EXPECT_TRUE(brain->isBlending()) << "the brain blends too";
    // Together with the step above this makes 30 frames, the full 0.5 s, so the position is exact
    // again.
    runtime.StepFrames(29);
    EXPECT_EQ(CameraPosition(), glm::vec3(1.0f, 0.0f, 0.0f));

    // Lowered to the other camera's priority before it is enabled; with its old 20 it would win
    // without a tie.
    high.priority = 5;
    high.SetEnabled(true);
    runtime.StepFrames(30);
    EXPECT_EQ(brain->activeCamera(), &high) << "on a tie the camera enabled last wins";
}

}  // namespace
