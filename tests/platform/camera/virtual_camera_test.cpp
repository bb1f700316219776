/*
 * Steps a small scene frame by frame and checks where the camera ends up when it follows a target,
 * aims at one, takes targets from a rig above it, or shakes. The tests change a target or a
 * setting, step the runtime, then read CameraPosition() or the forward direction of the brain's
 * transform. Those readings reflect a change only after a step, while parentCamera() is checked
 * without one. Frame counts assume 60 steps a second, so 30 frames are half a second.
 */
#include "platform/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera_rig_fixture.h"

namespace {
class VirtualCameraTest : public testing_support::CameraRigTest {};

TEST_F(VirtualCameraTest, FollowDampingClosesTheGapExponentially) {
    auto& target = AddTarget("Ball", glm::vec3(0.0f));
    auto& camera = AddCamera("Follow", glm::vec3(50.0f));
    camera.SetFollow(&target);
    camera.followOffset = glm::vec3(0.0f, 2.0f, -5.0f);
    camera.followDampingSeconds = 0.5f;
    runtime.Step();
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 2.0f, -5.0f)) << "a new target is taken up at once";

    target.SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    runtime.StepFrames(30);  // one damping time
    // The camera wants z = 10 - 5 = 5 and starts from -5, so the gap is 10. After one damping time
    // 10/e, about 3.68, is left, which puts the camera near z = 1.32.
    EXPECT_NEAR(10.0f - (CameraPosition().z + 5.0f), 10.0f * std::exp(-1.0f), 1e-3f);
    runtime.StepFrames(90);
    // 30 + 90 frames are two seconds, or four times the 0.5 s damping, so about 0.18 of the gap
    // remains.
    EXPECT_NEAR(5.0f - CameraPosition().z, 10.0f * std::exp(-4.0f), 1e-3f) << "four damping times in all";
    EXPECT_EQ(camera.transform().position(), CameraPosition()) << "the camera writes its own transform";

    // A warped target carries the camera along with no lag.
    const glm::vec3 before = CameraPosition();
    target.SetPosition(target.position() + glm::vec3(100.0f, 0.0f, 0.0f));
    // The jump has to be reported between moving the target and the next step. Without the report,
    // damping would treat it as ordinary motion, and one frame would cover only 1 - exp(-1/30) of
    // it, about 3.3 of the 100 units.
    camera.OnTargetObjectWarped(target, glm::vec3(100.0f, 0.0f, 0.0f));
    runtime.Step();
    EXPECT_NEAR(CameraPosition().x - before.x, 100.0f, 1e-3f);

    camera.followDampingSeconds = 0.0f;
    target.SetPosition(glm::vec3(-3.0f, 0.0f, 0.0f));
    runtime.Step();
    EXPECT_EQ(CameraPosition(), glm::vec3(-3.0f, 2.0f, -5.0f)) << "no damping: rigid";
}

TEST_F(VirtualCameraTest, FollowOffsetSpaces) {
    auto& target = AddTarget("Ball", glm::vec3(1.0f, 0.0f, 0.0f));
    // Heading 90 degrees (forward = +x) and pitched 30 degrees nose down.
    target.SetEulerAngles(glm::vec3(30.0f, 90.0f, 0.0f));
    auto& camera = AddCamera("Follow", glm::vec3(0.0f));
    camera.SetFollow(&target);
    camera.followOffset = glm::vec3(0.0f, 0.0f, -4.0f);
    struct Case {
        platform::FollowOffsetSpace space;
        glm::vec3 expected;
    };
    // The full rotation tilts the offset too: forward is about (0.87, -0.5, 0), so four units back
    // from (1, 0, 0) is about (-2.46, 2, 0), behind and above the target. TargetHeading drops the
    // pitch and stays level at (-3, 0, 0).
    const glm::vec3 pitchedBack = target.position() + target.rotation() * glm::vec3(0.0f, 0.0f, -4.0f);
    const Case cases[] = {
        {platform::FollowOffsetSpace::World, glm::vec3(1.0f, 0.0f, -4.0f)},
        {platform::FollowOffsetSpace::TargetHeading, glm::vec3(-3.0f, 0.0f, 0.0f)},
        {platform::FollowOffsetSpace::Target, pitchedBack},
    };
    // One camera goes through all the cases, with a single step for each, so the new space must
    // take full effect within one frame.
    for (const auto& c : cases) {
        camera.followOffsetSpace = c.space;
        runtime.Step();
        EXPECT_NEAR(glm::distance(CameraPosition(), c.expected), 0.0f, 1e-4f) << static_cast<int>(c.space);
    }
}

TEST_F(VirtualCameraTest, LookAtOffsetSpacesAimAheadOfATurnedTarget) {
    // Heading 90 degrees (forward = +x), pitched 30 degrees nose down; the camera above it.
    auto& target = AddTarget("Ball", glm::vec3(0.0f));
    target.SetEulerAngles(glm::vec3(30.0f, 90.0f, 0.0f));
    auto& camera = AddCamera("Aim", glm::vec3(0.0f, 10.0f, 0.0f));
    camera.SetLookAt(&target);
    // Damping is off so that one step turns the camera all the way to the aim point.
    camera.lookAtDampingSeconds = 0.0f;
    camera.lookAtOffset = glm::vec3(0.0f, 0.0f, 6.0f);  // ahead of the target
    struct Case {
        platform::FollowOffsetSpace space;
        glm::vec3 aim;
    };
    // The same offset of 6 lands in three places: along world +z, along the target's level heading
    // +x, or along its nose at about (5.2, -3, 0), which is below the target.
    const Case cases[] = {
        {platform::FollowOffsetSpace::World, glm::vec3(0.0f, 0.0f, 6.0f)},
        {platform::FollowOffsetSpace::TargetHeading, glm::vec3(6.0f, 0.0f, 0.0f)},
        {platform::FollowOffsetSpace::Target, target.rotation() * glm::vec3(0.0f, 0.0f, 6.0f)},
    };
    for (const auto& c : cases) {
        camera.lookAtOffsetSpace = c.space;
        runtime.Step();
        const glm::vec3 toAim = glm::normalize(c.aim - glm::vec3(0.0f, 10.0f, 0.0f));
        EXPECT_NEAR(glm::distance(brain->transform().forward(), toAim), 0.0f, 1e-4f) << static_cast<int>(c.space);
    }
}

TEST_F(VirtualCameraTest, LookAtTurnsTheCameraAndChildrenUseTheRigsTargets) {
    auto& rig = scene().CreateGameObject("Rig").AddComponent<platform::StateDrivenCamera>();
    auto& camera = AddCamera("Child", glm::vec3(0.0f, 5.0f, -10.0f), 0.0f, &rig.transform());
    auto& ball = AddTarget("Ball", glm::vec3(10.0f, 0.0f, 0.0f));
    camera.lookAtOffset = glm::vec3(0.0f, 1.0f, 0.0f);
    camera.lookAtDampingSeconds = 0.0f;
    // The target is set on the rig and not on the child, so camera.lookAt() must find it through
    // the parent. The child still applies its own lookAtOffset, which makes the aim point (10, 1,
    // 0).
    rig.SetLookAt(&ball);
    runtime.Step();
    EXPECT_EQ(camera.lookAt(), &ball);
    const glm::vec3 toAim = glm::normalize(glm::vec3(10.0f, 1.0f, 0.0f) - glm::vec3(0.0f, 5.0f, -10.0f));
    EXPECT_NEAR(glm::distance(brain->transform().forward(), toAim), 0.0f, 1e-4f);

    auto& own = AddTarget("Own", glm::vec3(0.0f, 5.0f, 10.0f));
    camera.SetLookAt(&own);
    runtime.Step();
    const glm::vec3 toOwn = glm::normalize(glm::vec3(0.0f, 6.0f, 10.0f) - glm::vec3(0.0f, 5.0f, -10.0f));
    EXPECT_NEAR(glm::distance(brain->transform().forward(), toOwn), 0.0f, 1e-4f)
        << "the camera's own target wins over the rig's";

    // With its own target gone, the child falls back to the rig's ball instead of keeping a
    // reference to a destroyed object.
    scene().Destroy(own.gameObject());
    runtime.Step();
    EXPECT_EQ(camera.lookAt(), &ball) << "a destroyed target reads as none";
}

// The parent camera is remembered between frames: it must follow a rig that arrives, goes
// or is left behind.
TEST_F(VirtualCameraTest, ParentCameraFollowsTheRigArrivingGoingAndBeingLeft) {
    auto& holder = scene().CreateGameObject("Holder");
    auto& camera = AddCamera("Child", glm::vec3(0.0f), 0.0f, &holder.transform());
    // This first query finds no rig, and that answer must not stick once a rig is added to the
    // same parent.
    EXPECT_EQ(camera.parentCamera(), nullptr);
    auto& rig = holder.AddComponent<platform::StateDrivenCamera>();
    EXPECT_EQ(camera.parentCamera(), &rig) << "a rig added to the parent after the first look";
    scene().Destroy(rig);
    EXPECT_EQ(camera.parentCamera(), nullptr) << "a rig marked for destruction";
    auto& other = scene().CreateGameObject("Other").AddComponent<platform::StateDrivenCamera>();
    camera.transform().SetParent(&other.transform());
    EXPECT_EQ(camera.parentCamera(), &other) << "moved under another rig";
    camera.transform().SetParent(nullptr);
    EXPECT_EQ(camera.parentCamera(), nullptr) << "left on its own";
}

TEST_F(VirtualCameraTest, ShakeOffsetsAverageToZeroStayBoundedAndStop) {
    auto& camera = AddCamera("Fixed", glm::vec3(0.0f, 3.0f, 0.0f));
    const glm::vec3 rest = camera.transform().position();
    runtime.Step();
    camera.Shake(0.5f, 10.0f, 2.0f);
    glm::vec3 sum(0.0f);
    float largest = 0.0f;
    int frames = 0;
    while (camera.isShaking()) {
        runtime.Step();
        const glm::vec3 offset = CameraPosition() - rest;
        sum += offset;
        largest = std::max(largest, glm::length(offset));
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.5f + 1e-5f);
        // The frame limit ends the test if the shake never stops; otherwise this loop would run
        // forever.
        ASSERT_LT(++frames, 200);
    }
    // The step that ends the shake is counted as well, which makes exactly 2 s * 60 = 120 frames.
    EXPECT_EQ(frames, 120) << "two seconds";
    EXPECT_GT(largest, 0.2f) << "it did shake";
    // The mean offset must stay within 4% of the 0.5 amplitude, so a shake does not push the view
    // to one side.
    EXPECT_LT(glm::length(sum / static_cast<float>(frames)), 0.02f);
    EXPECT_EQ(CameraPosition(), rest) << "stopped";
    EXPECT_EQ(camera.transform().position(), rest) << "the object itself never shook";

    // Unlike Shake(), this noise has no duration: it runs until the amplitude is set back to zero,
    // and then the next step must return exactly to rest.
    camera.noise = platform::CameraNoise{0.2f, 3.0f};
    sum = glm::vec3(0.0f);
    for (int i = 0; i < 600; ++i) {
        runtime.Step();
        sum += CameraPosition() - rest;
    }
    EXPECT_LT(glm::length(sum / 600.0f), 0.2f * 0.03f) << "steady noise averages to zero over ten seconds";
    camera.noise.amplitude = 0.0f;
    runtime.Step();
    EXPECT_EQ(CameraPosition(), rest);
}

}  // namespace
