/*
 * Checks the timer that counts play time into stored minutes and seconds. The fixture makes a
 * settings store and a token recorder current, then steps a runtime frame by frame, with 60 frames
 * to a second. Tests start the timer, let frames pass, send focus, pause and quit notices, and
 * read the stored values back. Leaving focus or quitting stores the seconds since the last full
 * minute, while full minutes are stored as they are reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/timer/publisher_timer.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/attribution/attribution.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_events/adjust_keys.h"
#include "support/temp_folder.h"

namespace Game {
namespace {

constexpr int kSecond = 60;  // frames

class RecordingTokens final : public platform::Attribution {
public:
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
    std::vector<std::string> tokens;
};

class PublisherTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SettingsStore::SetCurrent(&settings);
        platform::Attribution::SetCurrent(&attribution);
    }
    void TearDown() override {
        platform::Attribution::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
    }
    PublisherTimer& StartTimer() {
        auto& timer = runtime.scene().CreateGameObject("PublisherTimer").AddComponent<PublisherTimer>();
        runtime.StepFrames(2);  // joins, then its first frame reads the stored time
        return timer;
    }
    int Minutes() const { return settings.GetInt("TimeSpendMinutes"); }
    int Seconds() const { return settings.GetInt("TimeSpendSeconds"); }

    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    RecordingTokens attribution;
    platform::Runtime runtime;
};

TEST_F(PublisherTimerTest, LeavingAtOneMinuteFiftyCountsTheSecondMinuteTenSecondsAfterTheReturn) {
    StartTimer();
    // 110 s is one full minute and 50 s; the two extra frames here and below are slack for the
    // edge of a second.
    runtime.StepFrames(110 * kSecond + 2);
    EXPECT_EQ(Minutes(), 1);
    runtime.NotifyFocus(false);
    EXPECT_EQ(Minutes(), 1);
    EXPECT_EQ(Seconds(), 50);
    runtime.StepFrames(300 * kSecond);  // away: not counted
    EXPECT_EQ(Minutes(), 1);

    runtime.NotifyFocus(true);
    runtime.StepFrames(kSecond / 10 + 1);  // the restart waits 0.1 s
    // 50 s stored plus 9.5 s makes 59.5 s, just short of the next minute; the half second that
    // follows completes it.
    runtime.StepFrames(9 * kSecond + kSecond / 2);
    EXPECT_EQ(Minutes(), 1) << "9.5 s after the return";
    runtime.StepFrames(kSecond / 2 + 2);
    EXPECT_EQ(Minutes(), 2) << "10 s after the return";
}

TEST_F(PublisherTimerTest, TheMinuteMilestoneFiresWhenItsMinuteIsCounted) {
    settings.SetInt("TimeSpendMinutes", 7);
    settings.SetInt("TimeSpendSeconds", 30);
    StartTimer();
    // From 7:30 the eighth minute needs 30 s more, so 29 s must send no token.
    runtime.StepFrames(29 * kSecond);
    EXPECT_TRUE(attribution.tokens.empty());
    runtime.StepFrames(kSecond + 2);
    EXPECT_EQ(Minutes(), 8);
    EXPECT_EQ(attribution.tokens, (std::vector<std::string>{std::string(AdjustKeys::Minutes8)}));
}

TEST_F(PublisherTimerTest, QuittingAfterAFocusLossDoesNotCountTheStretchTwice) {
    PublisherTimer& timer = StartTimer();
    runtime.StepFrames(20 * kSecond + 2);
    runtime.NotifyFocus(false);
    EXPECT_EQ(Seconds(), 20);
    runtime.NotifyFocus(true);  // the restart is cancelled by the quit
    runtime.NotifyQuit();
    // One second outlasts the 0.1 s restart delay, so a restart that survived the quit would show
    // in counting().
    runtime.StepFrames(kSecond);
    EXPECT_EQ(Seconds(), 20);
    EXPECT_FALSE(timer.counting());
    EXPECT_EQ(timer.outFocusCount(), 1);
}

TEST_F(PublisherTimerTest, QuitStoresTheTimeSinceTheStart) {
    settings.SetInt("TimeSpendSeconds", 45);
    StartTimer();
    // 45 s stored plus 20 s is 65 s: one minute is counted on the way and 5 s are left for the
    // quit to store.
    runtime.StepFrames(20 * kSecond + 2);
    EXPECT_EQ(Minutes(), 1);
    runtime.NotifyQuit();
    EXPECT_EQ(Seconds(), 5);
    EXPECT_EQ(Minutes(), 1);
}

TEST_F(PublisherTimerTest, ASecondTimerRemovesItselfAndPausesAreOnlyCounted) {
    PublisherTimer& first = StartTimer();
    runtime.scene().CreateGameObject("Later").AddComponent<PublisherTimer>();
    runtime.StepFrames(2);
    EXPECT_EQ(PublisherTimer::Instance(), &first);
    EXPECT_EQ(runtime.scene().FindFirst<PublisherTimer>(), &first);
    runtime.NotifyPause(true);
    // A pause raises its counter but, unlike a focus loss, leaves the timer counting.
    EXPECT_EQ(first.pauseCount(), 1);
    EXPECT_TRUE(first.counting());
}

}  // namespace
}  // namespace Game
