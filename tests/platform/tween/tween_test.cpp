/*
 * Exercises value tweens through their whole life: start, update, loop step, completion and kill,
 * with the order and number of callbacks counted along the way. Most tests create tweens from the
 * fixture's system, attach counters, step a known number of 1/60 s frames and compare the result
 * with the arithmetic. The later ones cover what happens when callbacks change tweens during an
 * update, when user functions throw, and when a handle outlives its tween or its whole system.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/time/time.h"
#include "tween_fixture.h"

namespace {
using platform::Ease;
using platform::LoopType;
using platform::Tween;
using platform::TweenClock;
using platform::TweenSystem;
using tween_test::TweenFixture;

// Tallies for one tween, one field per callback. The callbacks keep a reference to it, so it has
// to outlive the tween.
struct Counts {
    int start = 0;
    int update = 0;
    int step = 0;
    int complete = 0;
    int kill = 0;
};

// Takes up all five callback slots of the tween, so a test that sets one of them again afterwards
// must do its own counting for that slot.
Tween& Count(Tween& tween, Counts& counts) {
    return tween.OnStart([&counts] { ++counts.start; })
        .OnUpdate([&counts] { ++counts.update; })
        .OnStepComplete([&counts] { ++counts.step; })
        .OnComplete([&counts] { ++counts.complete; })
        .OnKill([&counts] { ++counts.kill; });
}

class ValueTweenTest : public TweenFixture {};

TEST_F(ValueTweenTest, ReachesItsEndExactlyAndCompletesOnce) {
    float value = 0.0f;
    Counts counts;
    Tween tween = tweens.To(value, 10.0f, 1.0f).SetEase(Ease::Linear);
    Count(tween, counts);
    EXPECT_EQ(TweenSystem::Current(), &tweens);

    runtime.StepFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    runtime.StepFrames(30);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    runtime.StepFrames(10);
    EXPECT_EQ(counts.start, 1);
    // One update per frame, the final one included, and none from the 10 extra frames.
    EXPECT_EQ(counts.update, 60);
    EXPECT_EQ(counts.step, 1);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // The handle stays safe to use after the end, and its slot's next tween is not its own.
    tween.Kill(true);
    // The added 100 is a marker: if a setting made through the ended handle reached the tween
    // created next, the count checked at the bottom would jump from 1 to 101.
    tween.SetDelay(3.0f).OnComplete([&counts] { counts.complete += 100; });
    Tween next = tweens.To(value, 0.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(next.IsActive());
    runtime.StepFrames(61);
    EXPECT_EQ(counts.complete, 1);
}

TEST_F(ValueTweenTest, TypedValuesFollowTheirSetters) {
    int money = 0;
    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    std::vector<float> samples;
    tweens.To<int>([&] { return money; }, [&](int v) { money = v; }, 101, 1.0f).SetEase(Ease::Linear);
    tweens.To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
                         glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f);
    tweens.Value(-6.25f, -25.0f, 0.3f, [&](float v) { samples.push_back(v); }).SetEase(Ease::Linear);

    runtime.StepFrames(30);
    EXPECT_EQ(money, 51);  // 50.5 rounds to the nearest whole number
    runtime.StepFrames(30);
    EXPECT_EQ(money, 101);
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    ASSERT_EQ(samples.size(), 18u);  // 0.3 s of 1/60 s frames
    // The range of -18.75 is spread over 18 frames. The first sample already includes one frame of
    // progress, about -7.29, so the start value itself is never passed to the setter.
    EXPECT_NEAR(samples.front(), -6.25f - 18.75f / 18.0f, 1e-4f);
    EXPECT_EQ(samples.back(), -25.0f);
}

TEST_F(ValueTweenTest, DefaultEaseIsOutQuadAndCurvesCanReplaceIt) {
    float eased = 0.0f;
    float curved = 0.0f;
    tweens.To(eased, 1.0f, 1.0f);
    // A hard step at the middle: at frame 30 progress is 0.5, which is no longer below 0.5, so the
    // value is already 1. The default ease gives 1 - 0.5^2 = 0.75 at the same moment.
    tweens.To(curved, 1.0f, 1.0f).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    runtime.StepFrames(30);
    EXPECT_NEAR(eased, 0.75f, 1e-4f);
    EXPECT_EQ(curved, 1.0f);
}

TEST_F(ValueTweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    float value = 0.0f;
    Counts counts;
    Tween tween = tweens.To(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Count(tween, counts);
    runtime.StepFrames(20);
    value = 4.0f;  // changed during the delay: the tween starts from here
    runtime.StepFrames(9);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(counts.start, 0);
    // This is frame 30, where the 0.5 s delay ends. The tween starts and takes its start value but
    // has made no progress yet, so the value is still 4.
    runtime.Step();
    EXPECT_EQ(counts.start, 1);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    runtime.StepFrames(30);
    // Halfway from the new start of 4 to 10, where a start value taken at creation would give 5.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    runtime.StepFrames(30);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(counts.complete, 1);
}

TEST_F(ValueTweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAQuarter;
        float atEnd;
    };
    // At 1.25 loops Restart is a quarter into a fresh pass at 2.5, Yoyo is a quarter of the way
    // back at 7.5, and Incremental has added that quarter to the first 10. An even number of Yoyo
    // loops ends at the start value and an odd number at the target, while Incremental ends at 3 *
    // 10.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Yoyo, 3, 7.5f, 10.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        Counts counts;
        Tween tween = tweens.To(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Count(tween, counts);
        runtime.StepFrames(75);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-3f);
        EXPECT_EQ(counts.step, 1);
        // Steps exactly the frames that remain, so the tween ends before the locals it writes to
        // go out of scope.
        runtime.StepFrames(60 * c.loops - 75);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(counts.step, c.loops);
        EXPECT_EQ(counts.complete, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(ValueTweenTest, InfiniteLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
    float value = 0.0f;
    Counts counts;
    Tween tween = tweens.To(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(platform::kInfiniteLoops);
    Count(tween, counts);
    // Five full loops and half of a sixth.
    runtime.StepFrames(60 * 5 + 30);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(counts.step, 5);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(tween.Duration(true), std::numeric_limits<float>::infinity());
    // An endless tween has no last loop, so completing it finishes the current one: the value goes
    // to that loop's end and the step count rises from 5 to 6 before completion and kill.
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(counts.step, 6);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_FALSE(tween.IsActive());
}

// The relative target is added to the start value, 2 + 3 = 5. From() starts at 8 and comes down to
// the original 2, so the first frame removes 6 / 60.
TEST_F(ValueTweenTest, RelativeAddsToTheStartAndFromPlaysBackwards) {
    float relative = 2.0f;
    float reversed = 2.0f;
    tweens.To(relative, 3.0f, 1.0f).SetRelative();
    tweens.To(reversed, 8.0f, 1.0f).From().SetEase(Ease::Linear);
    runtime.Step();
    EXPECT_NEAR(reversed, 8.0f - 6.0f / 60.0f, 1e-4f);
    runtime.StepFrames(59);
    EXPECT_EQ(relative, 5.0f);
    EXPECT_EQ(reversed, 2.0f);
}

TEST_F(ValueTweenTest, KillByIdAndTargetSkipsCompletionUnlessAsked) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    Counts ca, cb, cc, cd;
    Tween ta = tweens.To(a, 1.0f, 1.0f).SetId(7);
    // With no id set, this tween can be found by the address of the variable it writes to.
    Tween tb = tweens.To(b, 1.0f, 1.0f);  // target: &b
    Tween tc = tweens.To(c, 1.0f, 1.0f).SetId(8);
    Tween td = tweens.To(d, 1.0f, 1.0f).SetId(7);
    Count(ta, ca);
    Count(tb, cb);
    Count(tc, cc);
    Count(td, cd);
    runtime.StepFrames(10);
    EXPECT_TRUE(tweens.IsTweening(7));
    EXPECT_TRUE(tweens.IsTweeningTarget(&b));

    // Kill returns how many tweens it ended, so asking for the same id again gives 0. A null
    // target matches nothing.
    EXPECT_EQ(tweens.Kill(7), 2);
    EXPECT_EQ(tweens.KillTarget(&b), 1);
    EXPECT_EQ(tweens.Kill(7), 0);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0);
    EXPECT_FALSE(tweens.IsTweening(7));
    EXPECT_FALSE(tweens.IsTweeningTarget(&b));
    for (const Counts* k : {&ca, &cb, &cd}) {
        EXPECT_EQ(k->complete, 0);
        EXPECT_EQ(k->kill, 1);
    }
    // The tween stopped partway, so its value is kept to show that the later frames do not move
    // it.
    const float aWhenKilled = a;
    // With the second argument set, the value goes to its end and the completion callback runs
    // before the tween is gone.
    EXPECT_EQ(tweens.Kill(8, true), 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(cc.kill, 1);

    runtime.StepFrames(60);
    EXPECT_EQ(a, aWhenKilled);
    EXPECT_EQ(ca.complete + cb.complete + cd.complete, 0);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, HandleKillCompleteOrNot) {
    float kept = 0.0f;
    float finished = 0.0f;
    Counts ck, cf;
    Tween killed = tweens.To(kept, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween completed = tweens.To(finished, 1.0f, 1.0f).SetDelay(2.0f);
    Count(killed, ck);
    Count(completed, cf);
    runtime.StepFrames(30);
    killed.Kill();
    completed.Kill(true);  // still in its delay: starts and ends at once
    EXPECT_NEAR(kept, 0.5f, 1e-4f);
    EXPECT_EQ(finished, 1.0f);
    EXPECT_EQ(ck.complete, 0);
    EXPECT_EQ(ck.kill, 1);
    // Completing out of the delay still goes through the start, so the callbacks come as a full
    // set, once each.
    EXPECT_EQ(cf.start, 1);
    EXPECT_EQ(cf.complete, 1);
    EXPECT_EQ(cf.kill, 1);
}

TEST_F(ValueTweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    int scaledCalls = 0;
    int realCalls = 0;
    tweens.To(scaled, 1.0f, 1.0f);
    tweens.To(unscaled, 1.0f, 1.0f).SetUpdate(TweenClock::Unscaled);
    tweens.DelayedCall(0.5f, [&] { ++scaledCalls; });
    tweens.DelayedCall(0.5f, [&] { ++realCalls; }).SetUpdate(true);
    // From here on scaled time stands still. SetUpdate(true) on the delayed call must have the
    // same effect as naming the unscaled clock.
    platform::Time::SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);
    platform::Time::SetTimeScale(1.0f);
    // The scaled tween needs its entire second now, because none of the 60 stopped frames counted
    // towards it.
    runtime.StepFrames(60);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(ValueTweenTest, PausedTweensHoldTheirState) {
    float value = 0.0f;
    Tween tween = tweens.To(value, 1.0f, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(30);
    tween.Pause();
    // Paused is not ended: the tween stays active while it is not playing.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    runtime.StepFrames(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    tween.Play();
    // The 30 frames before the pause and these 30 make up the full second, so the pause cost
    // nothing.
    runtime.StepFrames(30);
    EXPECT_EQ(value, 1.0f);
}

// Each loop waits the full 0.5 s again, which gives frames 30, 60 and 90. The remaining 30 frames
// must not add a fourth call.
TEST_F(ValueTweenTest, DelayedCallsFireAfterTheirTimeAndOnEveryLoop) {
    std::vector<int64_t> frames;
    tweens.DelayedCall(0.5f, [&] { frames.push_back(platform::Time::frameCount()); }).SetLoops(3);
    runtime.StepFrames(120);
    EXPECT_EQ(frames, (std::vector<int64_t>{30, 60, 90}));
}

// OutBack runs past its end, which would take alpha above 1 on the way from 0.2. The limit has to
// be applied before the setter runs, since the highest value is read from the variable itself.
TEST_F(ValueTweenTest, FadeKeepsAlphaInRangeWithOvershootingEases) {
    float alpha = 0.2f;
    float highest = 0.0f;
    tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
        .SetEase(Ease::OutBack)
        .OnUpdate([&] { highest = std::max(highest, alpha); });
    runtime.StepFrames(30);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_LE(highest, 1.0f);
}

// Gives the linked tween a value that lives and dies with its game object.
struct Holder : platform::Component {
    float value = 0.0f;
};

TEST_F(ValueTweenTest, LinkedTweensEndSilentlyWhenTheirObjectIsDestroyed) {
    platform::GameObject& object = MakeObject();
    Holder* holder = &object.AddComponent<Holder>();
    Counts counts;
    // Both functions hold a raw pointer to the component, so the link is what keeps them from
    // being called after it is destroyed.
    Tween tween = tweens
                      .To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; },
                                 1.0f, 1.0f)
                      .LinkTo(*holder);
    Count(tween, counts);
    runtime.StepFrames(10);
    runtime.scene().Destroy(object);
    EXPECT_TRUE(tween.IsActive());  // destruction waits for the end of the frame
    runtime.Step();
    EXPECT_FALSE(tween.IsActive());
    runtime.StepFrames(60);
    // 10 updates before the request, and one more in the frame at whose end the object goes.
    // Ending through the link calls neither completion nor kill.
    EXPECT_EQ(counts.update, 11);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.kill, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, CallbacksMayCreateKillAndCompleteTweensDuringTheUpdate) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Counts cb, cc, cd;
    Tween tb = tweens.To(b, 1.0f, 2.0f);
    Count(tb, cb);
    // An empty handle that the callback below fills in, so it has to outlive the frames being
    // stepped.
    Tween tc;
    Tween td = tweens.To(d, 1.0f, 1.0f);
    Count(td, cd);
    // Replaces the update function installed by Count, which is why it raises the counter itself.
    td.OnUpdate([&] {
        ++cd.update;
        // With the default ease the value first passes 0.5 at frame 18, where 1 - 0.7^2 = 0.51,
        // and the tween then ends itself from inside its own update.
        if (d > 0.5f) td.Kill();
    });
    // Fires in frame 30 and changes the set of tweens while the system is going through it: one is
    // killed and another is created.
    tweens.To(a, 1.0f, 0.5f).OnComplete([&] {
        tb.Kill();
        tc = tweens.To(c, 1.0f, 0.5f);
        Count(tc, cc);
    });
    runtime.StepFrames(30);
    EXPECT_EQ(cb.kill, 1);
    EXPECT_EQ(cb.complete, 0);
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(c, 0.0f);  // created inside the update: starts moving next frame
    runtime.StepFrames(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(cd.kill, 1);
    EXPECT_EQ(cd.complete, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, ACallbackCannotReplaceItselfWhileItRuns) {
    float value = 0.0f;
    int original = 0;
    int replacement = 0;
    Tween tween = tweens.To(value, 1.0f, 1.0f);
    tween.OnUpdate([&] {
        // The attempt to swap functions is made on the first call. All later calls return here and
        // just count.
        if (++original > 1) return;
        tween.OnUpdate([&] { ++replacement; });  // refused: it would destroy the running function
        tween.OnComplete([&] { ++replacement; });
    });
    runtime.StepFrames(60);
    EXPECT_EQ(original, 60);
    // The refusal covers the function that is running, not the tween's other slots: the completion
    // callback was accepted and fired once, while the update function stayed the original for all
    // 60 frames.
    EXPECT_EQ(replacement, 1);
}

TEST_F(ValueTweenTest, ThrowingCallbacksAndSettersAreContained) {
    float value = 0.0f;
    int completions = 0;
    // The kill callback must still run after the completion callback has thrown, so an error in
    // one does not cut off the rest of the ending.
    tweens.To(value, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("complete"); }).OnKill([&] {
        ++completions;
    });
    Tween broken =
        tweens.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f);
    EXPECT_NO_THROW(runtime.StepFrames(10));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(broken.IsActive());
    // One error from the completion callback and one from the setter. The failing setter ends its
    // tween, so it is not called and counted again every frame.
    EXPECT_EQ(tweens.callbackErrorCount(), 2u);
}

TEST_F(ValueTweenTest, HandlesOutliveTheirTweenSystem) {
    Tween orphan;
    {
        platform::Runtime inner;
        TweenSystem& innerTweens = inner.AddSystem<TweenSystem>();
        // The newest system becomes the current one, and the outer system must take that place
        // again once the inner runtime is gone.
        EXPECT_EQ(TweenSystem::Current(), &innerTweens);
        float value = 0.0f;
        orphan = innerTweens.To(value, 1.0f, 1.0f).OnKill([] { FAIL() << "no callbacks at teardown"; });
        inner.StepFrames(5);
    }
    EXPECT_EQ(TweenSystem::Current(), &tweens);
    EXPECT_FALSE(orphan.IsActive());
    // The handle now refers to a system that has been destroyed, so kills and chained settings do
    // nothing and the duration reads as 0.
    orphan.Kill(true);
    orphan.SetEase(Ease::InBack).Pause();
    EXPECT_EQ(orphan.Duration(), 0.0f);

    // A handle that never had a tween must behave like one whose tween has ended.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Complete();
}

}  // namespace
