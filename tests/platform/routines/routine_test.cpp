/*
 * Runs coroutines on a Runtime's scheduler and steps frames by hand to see when each one resumes.
 * Start runs a routine up to its first wait before it returns; after that, progress comes from
 * Step. The tests cover frame, time, condition and end-of-frame waits, nesting, and the tie
 * between a routine and the component that owns it.
 */
#include "platform/routines/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/time/time.h"

namespace {
using Journal = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    Journal journal;
};

// The coroutine keeps only a reference to the journal, so the journal must outlive the routine.
platform::Routine Waits(Journal& j) {
    j.push_back("begin");
    co_await platform::NextFrame{};
    j.push_back("frame");
    co_await platform::WaitForSeconds{0.5f};
    j.push_back("seconds");
}

TEST_F(RoutineTest, RunsAtOnceThenResumesOnLaterFrames) {
    runtime.routines().Start(Waits(journal));
    EXPECT_EQ(journal, Journal{"begin"});
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"begin", "frame"}));
    runtime.StepFrames(29);  // 29/60 s < 0.5 s after the wait began
    EXPECT_EQ(journal.size(), 2u);
    // The wait began during the first Step, and this is the 30th frame after it: 30/60 s reaches
    // the 0.5 s.
    runtime.Step();
    EXPECT_EQ(journal.back(), "seconds");
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopWhilePausedRealtimeWaitsDoNot) {
    bool scaled = false;
    bool real = false;
    runtime.routines().Start(platform::DelayedCall(0.1f, [&] { scaled = true; }));
    runtime.routines().Start(platform::DelayedCall(0.1f, [&] { real = true; }, true));
    platform::Time::SetTimeScale(0.0f);
    // 20 frames are a third of a second of real time, well past 0.1 s, while scaled time stands
    // still.
    runtime.StepFrames(20);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    platform::Time::SetTimeScale(1.0f);
    // 0.1 s takes 6 frames at 60 per second; the seventh leaves room for rounding.
    runtime.StepFrames(7);
    EXPECT_TRUE(scaled);
}

platform::Routine Child(Journal& j) {
    j.push_back("child");
    co_await platform::NextFrame{};
    j.push_back("child done");
}
platform::Routine Parent(Journal& j) {
    co_await Child(j);
    j.push_back("parent done");
    co_await platform::EndOfFrame{};
    j.push_back("end of frame");
}

TEST_F(RoutineTest, NestedRoutineCompletesBeforeParentContinues) {
    runtime.routines().Start(Parent(journal));
    EXPECT_EQ(journal, Journal{"child"});
    // One step carries the whole chain: the child finishes, the parent goes on in the same frame,
    // and its end-of-frame wait is met before Step returns.
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"child", "child done", "parent done", "end of frame"}));
}

TEST_F(RoutineTest, WaitUntilAndStopFromInside) {
    int counter = 0;
    // The counter is passed as a parameter, not captured. Parameters live in the coroutine frame,
    // whereas captures would vanish with the temporary lambda after this statement.
    auto id = runtime.routines().Start([](int& c) -> platform::Routine {
        co_await platform::WaitUntil{[&c] { return c >= 3; }};
        c = 100;
    }(counter));
    EXPECT_TRUE(runtime.routines().IsRunning(id));
    for (int i = 0; i < 3; ++i) {
        // Raised before the step, so the third step already sees 3 and lets the routine finish.
        ++counter;
        runtime.Step();
    }
    EXPECT_EQ(counter, 100);
    EXPECT_FALSE(runtime.routines().IsRunning(id));
}

TEST_F(RoutineTest, OwnedRoutinesStopWhenOwnerIsDisabledOrDestroyed) {
    struct Owner : platform::Component {};
    auto& object = runtime.scene().CreateGameObject("owner");
    auto& owner = object.AddComponent<Owner>();
    int calls = 0;
    owner.Invoke([&] { ++calls; }, 0.05f);
    owner.SetEnabled(false);
    runtime.StepFrames(10);
    EXPECT_EQ(calls, 0);
    // Enabling again does not revive the cancelled call; otherwise the count below would be 2.
    owner.SetEnabled(true);
    owner.Invoke([&] { ++calls; }, 0.05f);
    runtime.StepFrames(10);
    EXPECT_EQ(calls, 1);
    owner.Invoke([&] { ++calls; }, 0.05f);
    // Destroyed before the 0.05 s, or 3 frames, have passed, so the pending call must never run.
    runtime.scene().Destroy(object);
    runtime.StepFrames(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
