/*
 * Runs the tweens that act on a Transform through whole frames and checks where the object is
 * midway and at the end. Final positions and scales are compared exactly, while rotations are
 * compared as orientations because different quaternions can describe the same one. The last tests
 * cover lifetime: a tween must stop when its object is destroyed, whether at the end of a frame or
 * in the middle of an update, and it must do so without calling back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "tween_fixture.h"

namespace {
using platform::Axis;
using platform::Ease;
using platform::LoopType;
using platform::RotateMode;
using platform::Space;
using platform::Transform;
using platform::Tween;
using tween_test::TweenFixture;

// Adds nothing to the fixture and exists to give these tests their own suite name.
class TransformTweenTest : public TweenFixture {};

// Same orientation (q and -q included).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so a
    // size of 1 means no difference. The tolerance of 1e-5 lets through about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f)
        << "angle apart " << glm::degrees(glm::angle(glm::inverse(a) * b));
}

TEST_F(TransformTweenTest, MovesReachTheirEndExactlyInWorldAndLocalSpace) {
    Transform& parent = MakeObject("parent").transform();
    // The offset separates the two spaces: if the child's target were taken as a world position,
    // its local x would end at -11 instead of -1.
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    Transform& world = MakeObject("world").transform();
    Transform& local = MakeObject("local", &parent).transform();
    int completions = 0;
    tweens.Move(world, {1.0f, 2.0f, 3.0f}, 0.5f).SetEase(Ease::InCubic).OnComplete([&] { ++completions; });
    tweens.Move(local, {-1.0f, 0.5f, 0.25f}, 0.5f, Space::Local).OnComplete([&] { ++completions; });
    // Both tweens last 30 frames, so this stops one short of the end. The 10 frames that follow
    // run past it and show that the end value holds and each completion fires once.
    runtime.StepFrames(29);
    EXPECT_NE(world.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    runtime.StepFrames(10);
    EXPECT_EQ(world.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(local.localPosition(), glm::vec3(-1.0f, 0.5f, 0.25f));
    EXPECT_EQ(completions, 2);
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherCoordinatesFree) {
    Transform& ball = MakeObject().transform();
    tweens.MoveAxis(ball, Axis::Y, 2.0f, 1.0f, Space::Local).SetRelative();
    for (int frame = 1; frame <= 60; ++frame) {
        // Plays the part of a second writer that owns x and z while the tween owns y. A tween that
        // wrote back a whole stored vector would undo the x set here.
        ball.SetLocalPosition({static_cast<float>(frame), ball.localPosition().y, -1.0f});
        runtime.Step();
    }
    EXPECT_EQ(ball.localPosition(), glm::vec3(60.0f, 2.0f, -1.0f));
}

TEST_F(TransformTweenTest, RotationsAndSpinsEndOnTheirOrientation) {
    Transform& turned = MakeObject().transform();
    Transform& spun = MakeObject().transform();
    const glm::quat end = glm::angleAxis(glm::radians(120.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    tweens.Rotate(turned, end, 1.0f);
    // Two full turns about y, one per loop, continuing from where the previous loop ended.
    tweens.RotateEuler(spun, {0.0f, 360.0f, 0.0f}, 1.0f, Space::Local, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    // 90 frames are one and a half turns, which looks like 180 degrees. After 120 frames the two
    // full turns bring the object back to the identity, while the other tween, finished at frame
    // 60, still holds its end.
    runtime.StepFrames(90);
    ExpectSameRotation(spun.localRotation(),
                       glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    runtime.StepFrames(30);
    ExpectSameRotation(turned.rotation(), end);
    ExpectSameRotation(spun.localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// From 170 to -170 degrees the short way is 20 degrees through 180, so the middle lies at 180. The
// long way of 340 degrees would pass through 0 instead.
TEST_F(TransformTweenTest, ShortestEulerTurnsTheShortWay) {
    Transform& t = MakeObject().transform();
    t.SetLocalEulerAngles({0.0f, 170.0f, 0.0f});
    tweens.RotateEuler(t, {0.0f, -170.0f, 0.0f}, 1.0f, Space::Local).SetEase(Ease::Linear);
    runtime.StepFrames(30);
    ExpectSameRotation(t.localRotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
}

TEST_F(TransformTweenTest, ScaleFromZeroGrowsToTheCurrentScale) {
    Transform& panel = MakeObject().transform();
    panel.SetLocalScale(glm::vec3(2.0f));
    // From() turns the tween round: it begins at the given 0 and ends at the scale the panel had,
    // 2. One of 30 linear frames therefore gives 2 / 30.
    tweens.Scale(panel, 0.0f, 0.5f).From().SetEase(Ease::Linear);
    runtime.Step();
    EXPECT_NEAR(panel.localScale().x, 2.0f / 30.0f, 1e-5f);
    runtime.StepFrames(29);
    EXPECT_EQ(panel.localScale(), glm::vec3(2.0f));
}

// Indexes of the local maxima of `values`.
std::vector<size_t> Peaks(const std::vector<float>& values) {
    std::vector<size_t> peaks;
    // Writing the bound as i + 1 < size keeps an empty list from wrapping around, as size() - 1
    // would.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        // The strict test on the left and the loose one on the right count a flat top of two equal
        // samples once, at its first index.
        if (values[i] > values[i - 1] && values[i] >= values[i + 1]) peaks.push_back(i);
    }
    return peaks;
}

TEST_F(TransformTweenTest, JumpsHopToTheirEndWithTheRightPeaks) {
    struct Case {
        int jumps;
        float endY;
    };
    for (const Case& c : {Case{1, 0.0f}, Case{3, 0.0f}, Case{1, 2.0f}}) {
        // Jumps and end height packed into one number for the failure message: 12 means one jump
        // ending at height 2.
        SCOPED_TRACE(c.jumps * 10 + static_cast<int>(c.endY));
        Transform& ball = MakeObject().transform();
        const glm::vec3 end(6.0f, c.endY, 0.0f);
        // Height above the straight line from the start (origin) to the end, one per frame.
        std::vector<float> heights{0.0f};
        // The callback refers to locals of this loop pass, so the tween has to finish inside it.
        // 1.2 s is exactly the 72 frames stepped below.
        tweens.Jump(ball, end, 1.5f, c.jumps, 1.2f).SetEase(Ease::Linear).OnUpdate([&] {
            const glm::vec3 p = ball.position();
            // The line climbs to endY over an x distance of 6, so its height at p.x is endY * p.x
            // / 6. Subtracting it leaves the hop alone, even when the end is higher than the
            // start.
            heights.push_back(p.y - c.endY * p.x / 6.0f);
        });
        runtime.StepFrames(72);
        EXPECT_EQ(ball.position(), end);
        const std::vector<size_t> peaks = Peaks(heights);
        ASSERT_EQ(peaks.size(), static_cast<size_t>(c.jumps));
        for (size_t i = 0; i < peaks.size(); ++i) {
            // Each hop peaks 1.5 above the line, halfway through its share of the 72 frames.
            EXPECT_NEAR(heights[peaks[i]], 1.5f, 1e-3f);
            // The list begins with a sample for frame 0, so an index is a frame number. Three
            // jumps peak near frames 12, 36 and 60, and the tolerance allows for a peak that falls
            // between two frames.
            EXPECT_NEAR(static_cast<double>(peaks[i]), 72.0 * (i + 0.5) / c.jumps, 0.51);
        }
    }
}

TEST_F(TransformTweenTest, PunchesAndShakesSwingAndReturnExactly) {
    Transform& punched = MakeObject().transform();
    Transform& shaken = MakeObject().transform();
    punched.SetLocalScale(glm::vec3(1.0f));
    shaken.SetLocalPosition({1.0f, 1.0f, 1.0f});
    float widest = 0.0f;
    float farthest = 0.0f;
    tweens.PunchScale(punched, glm::vec3(0.2f), 0.5f, 6).SetEase(Ease::Linear).OnUpdate([&] {
        widest = std::max(widest, punched.localScale().x);
    });
    // Each axis may swing by at most its own strength, so an axis with strength 0 must not move at
    // all.
    tweens.ShakePosition(shaken, {0.5f, 0.5f, 0.0f}, 0.5f, 8).OnUpdate([&] {
        const glm::vec3 offset = shaken.localPosition() - glm::vec3(1.0f);
        EXPECT_LE(std::abs(offset.x), 0.5f);
        EXPECT_EQ(offset.z, 0.0f);
        farthest = std::max(farthest, std::abs(offset.x) + std::abs(offset.y));
    });
    runtime.StepFrames(30);
    EXPECT_GT(widest, 1.1f);
    EXPECT_LE(widest, 1.2f);
    EXPECT_GT(farthest, 0.05f);
    // After the swinging both have to be back at the exact start value, because any leftover would
    // add up over repeated punches.
    EXPECT_EQ(punched.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(shaken.localPosition(), glm::vec3(1.0f));
}

TEST_F(TransformTweenTest, TweensOfADestroyedObjectEndSilently) {
    platform::GameObject& parent = MakeObject("parent");
    Transform& child = MakeObject("child", &parent.transform()).transform();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tween onParent =
        tweens.Move(parent.transform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete(count).OnKill(count);
    // Still waiting in its 2 s delay when the parent is destroyed at frame 10, so this covers a
    // tween that has not started, on an object that goes only because its parent does.
    Tween onChild = tweens.Scale(child, 3.0f, 1.0f).SetDelay(2.0f).OnStart(count).OnKill(count);
    runtime.StepFrames(10);
    runtime.scene().Destroy(parent);
    runtime.StepFrames(70);
    EXPECT_FALSE(onParent.IsActive());
    EXPECT_FALSE(onChild.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Asking an ended tween to complete has to be harmless, even though its object no longer
    // exists.
    onParent.Kill(true);
}

TEST_F(TransformTweenTest, ObjectDestroyedAtOnceByACallbackIsNotTouchedAgain) {
    platform::GameObject& victim = MakeObject("victim");
    Transform& victimTransform = victim.transform();
    float value = 0.0f;
    int victimCallbacks = 0;
    Tween moving =
        tweens.Move(victimTransform, {1.0f, 1.0f, 1.0f}, 1.0f).OnUpdate([&] { ++victimCallbacks; });
    // 0.1 s is 6 frames. In the sixth the move, created earlier, has already had its update when
    // this callback destroys the object on the spot, so the count below stays at 6 and the move
    // must not write to the transform again.
    tweens.To(value, 1.0f, 0.1f).OnComplete([&] { runtime.scene().DestroyImmediate(victim); });
    runtime.StepFrames(60);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(victimCallbacks, 6);
}

TEST_F(TransformTweenTest, KillTargetEndsEveryTweenOfATransform) {
    Transform& t = MakeObject().transform();
    Transform& other = MakeObject().transform();
    tweens.Move(t, glm::vec3(1.0f), 1.0f);
    tweens.Scale(t, 2.0f, 1.0f);
    Tween keep = tweens.Scale(other, 2.0f, 1.0f);
    runtime.Step();
    // The transform's address is the key: both of its tweens are counted, and the tween on the
    // other object keeps running.
    EXPECT_EQ(tweens.KillTarget(&t), 2);
    EXPECT_FALSE(tweens.IsTweeningTarget(&t));
    EXPECT_TRUE(keep.IsActive());
}

}  // namespace
