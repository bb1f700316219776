// The timing helpers: the chronometer's ticks, pause and end; the timer labels; the weighted
// bag picker over a full cycle.

#include <gtest/gtest.h>

#include <vector>

#include "platform/random/random_source.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "upgrades/timing/chronometer.h"
#include "upgrades/timing/spawn_rate.h"
#include "upgrades/timing/time_helper.h"

namespace {

// Checks the timer labels, the chronometer and the bag picker without the game scene. The timed
// tests create their own runtime and move its clock with StepFrames, where 60 frames make one
// second. Host is an empty component that gives the chronometer an owner in the scene. The picker
// tests need no runtime, but they seed the shared random source first so that their draws repeat.
class Host : public platform::Component {};

TEST(TimeHelper, TimerLabelsAndRemainingTimes) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not padded but seconds are, so 65 gives 1:05. Negative time reads as zero.
    for (const Case& c : {Case{9, "0:09"}, Case{60, "1:00"}, Case{65, "1:05"}, Case{600, "10:00"}, Case{0, "0:00"},
                          Case{-5, "0:00"}}) {
        EXPECT_EQ(Game::TimeHelper::ConvertSecondsToTimerString(c.seconds), c.text) << c.seconds;
    }
    platform::Runtime runtime;
    runtime.StepFrames(60 * 3 + 30);  // 3.5 s of game time
    // 10 - 3.5 leaves 6.5, which is reported as 7 whole seconds; 2 - 3.5 would be negative and
    // gives 0.
    EXPECT_EQ(Game::TimeHelper::GetRemainingDuration(10, 0), 7);
    EXPECT_EQ(Game::TimeHelper::GetRemainingDuration(2, 0), 0) << "never below zero";
}

TEST(Chronometer, TicksToItsTargetResumesWherePausedAndEndsOnce) {
    platform::Runtime runtime;
    Host& host = runtime.scene().CreateGameObject("Host").AddComponent<Host>();
    int starts = 0, ends = 0;
    std::vector<float> times;
    // The start callback runs inside the constructor, before a frame is stepped. The captured
    // locals are declared earlier, so they outlive the clock.
    Game::Chronometer clock(host, 1.0f, 0.1f,
                            {[&] { ++starts; }, [&](float t) { times.push_back(t); }, [&] { ++ends; }});
    EXPECT_EQ(starts, 1);
    runtime.StepFrames(30);  // 0.5 s
    EXPECT_NEAR(clock.CurrentTime(), 0.5f, 0.1f);
    EXPECT_NEAR(clock.GetMappedTime(0, 100), clock.CurrentTime() * 100, 1e-3);
    clock.Pause(true);
    const float paused = clock.CurrentTime();
    // Two seconds pass here, more than the clock has left, so a pause that leaked time would show.
    runtime.StepFrames(120);
    EXPECT_FLOAT_EQ(clock.CurrentTime(), paused) << "a paused clock stands";
    clock.Pause(false);
    // 12 frames are 0.2 s, which the bound of 0.25 s below allows for.
    runtime.StepFrames(12);
    EXPECT_GT(clock.CurrentTime(), paused);
    EXPECT_LT(clock.CurrentTime(), paused + 0.25f) << "it goes on from where it stood, not from the paused time";
    // With these frames the clock has run for 102, or 1.7 s, well past its target; the end must
    // still be reported once.
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(clock.CurrentTime(), 1.0f) << "capped at the target";
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(clock.Ended());
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i], times[i - 1]);
}

TEST(Chronometer, AZeroTargetStartsAndEndsAtOnce) {
    platform::Runtime runtime;
    Host& host = runtime.scene().CreateGameObject("Host").AddComponent<Host>();
    int events = 0;
    Game::Chronometer clock(host, 0.0f, 0.1f, {[&] { ++events; }, {}, [&] { events += 10; }});
    // 1 for the start plus 10 for the end: a missing or repeated callback would give another sum.
    EXPECT_EQ(events, 11);
}

TEST(SpawnRate, AFullCycleDrawsEachIndexAsOftenAsItsCount) {
    platform::RandomSource::Default().Seed(3);
    Game::SpawnRate rate({5, 6, 8, 10});
    const std::vector<float> ratios = rate.GetConstructRatio();
    ASSERT_EQ(ratios.size(), 4u);
    EXPECT_FLOAT_EQ(ratios[0], 5.0f / 29.0f);
    EXPECT_FLOAT_EQ(ratios[3], 10.0f / 29.0f);
    std::vector<int> drawn(4, 0);
    // 29 draws are 5 + 6 + 8 + 10, one whole bag, so the counts come out exact whatever the order.
    for (int i = 0; i < 29; ++i) ++drawn[static_cast<size_t>(rate.Get())];
    EXPECT_EQ(drawn, (std::vector<int>{5, 6, 8, 10}));
    EXPECT_EQ(rate.CurrentCount(), 0) << "a new cycle begins";
    EXPECT_EQ(rate.Remaining(3), 10);
}

TEST(SpawnRate, WeightsSkipEmptyIndexesAndItemsCanBeTakenAndGivenBack) {
    platform::RandomSource::Default().Seed(5);
    Game::SpawnRate rate({2, 3});
    std::vector<float> onlySecond{0.0f, 1.0f};
    EXPECT_EQ(rate.Get(onlySecond), 1);
    int taken = 0;
    EXPECT_TRUE(rate.TryGetSpecificCount(0, 5, taken));
    EXPECT_EQ(taken, 2) << "no more than remain";
    std::vector<float> onlyFirst{1.0f, 0.0f};
    // Index 0 is empty and index 1 has weight 0, so the counts replace the weights. The caller's
    // vector is changed: it holds 3 - 1 = 2, the count before this draw.
    EXPECT_EQ(rate.Get(onlyFirst), 1) << "an index without items is skipped; zero weights take the counts";
    EXPECT_EQ(onlyFirst[1], 2.0f) << "the remaining count of index 1";
    EXPECT_TRUE(rate.TryGiveBack(0, 9));
    EXPECT_EQ(rate.Remaining(0), 2) << "never above the initial count";
    EXPECT_FALSE(rate.TryGetSpecificCount(7, 1, taken));
    // A failed call resets the output, which still held 2 from before.
    EXPECT_EQ(taken, 0);
    EXPECT_FALSE(rate.TryGiveBack(-1, 1));

    Game::SpawnRate empty({0, 0});
    // A bag with no items at all must still return, and gives index 0.
    EXPECT_EQ(empty.Get(), 0);
}

}  // namespace
