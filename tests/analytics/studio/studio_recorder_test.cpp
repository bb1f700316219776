/*
 * Checks how studio events are recorded, queued, joined into texts and sent as batches. The
 * recorder is used through static calls and keeps its queues between them, so the fixture resets
 * it around each test and gives it a settings store, a clock and a batch sender of its own. A test
 * records events, moves the clock by hand and calls LoopQueues, which answers true when it had
 * nothing to send and false when it handed over a batch. The assertions then read the exact joined
 * texts from the collected batches.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "analytics/studio/studio_event_texts.h"
#include "analytics/studio/studio_player_id.h"
#include "analytics/studio/tavlo_in_game_event_manager.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace Game {
namespace {

using namespace std::chrono;

// 2026-01-31T18:05:09.1234567Z
StudioTime FixedTime() {
    // The fraction of 123456700 ns is a whole number of 100 ns steps, so it shows as the seven
    // digits 1234567 in the expected texts.
    return StudioTime{} + duration_cast<StudioTime::duration>(seconds{1769882709} + nanoseconds{123456700});
}

TEST(StudioEventTextTest, TimesAreUtcRoundTripTextsAndFieldsAreJoinedInOrder) {
    EXPECT_EQ(RoundTripUtcText(FixedTime()), "2026-01-31T18:05:09.1234567Z");
    EXPECT_EQ(RoundTripUtcText(StudioTime{}), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(EventText(TavloInGameOneTimeEventDto{"level_completed", "", FixedTime(), ""}),
              "level_completed#!!##!!#2026-01-31T18:05:09.1234567Z#!!#");
    // The text does not follow the initialiser's order: the start time moves between a and b, so
    // the detail of each end stands next to its own time.
    EXPECT_EQ(EventText(TavloInGameSpanningEventDto{"k", "a", "b", FixedTime(), FixedTime() + hours(1), "s", "e"}),
              "k#!!#a#!!#2026-01-31T18:05:09.1234567Z#!!#b#!!#2026-01-31T19:05:09.1234567Z#!!#s#!!#e");
}

class StudioRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SettingsStore::SetCurrent(&settings);
        settings.SetString("ID", "player-1");
        TavloInGameEventManager::ResetForTesting();
        // The clock reads the member on each call, so a test moves time with now += and never
        // really waits.
        TavloInGameEventManager::SetNowSourceForTesting([this] { return now; });
        TavloInGameEventManager::SetAppId("app-1");
        TavloInGameEventManager::SetBatchSender([this](const TavloInGameEventDto& batch) { batches.push_back(batch); });
    }
    void TearDown() override {
        TavloInGameEventManager::ResetForTesting();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    StudioTime now = FixedTime();
    std::vector<TavloInGameEventDto> batches;
};

TEST_F(StudioRecorderTest, EventsQueuedTogetherGoOutInOneBatchInTheirOrderWithTheLevelAtSendTime) {
    EXPECT_TRUE(TavloInGameEventManager::LoopQueues()) << "nothing waits yet";
    settings.SetInt("CURRENT_LEVEL", 4);
    TavloInGameEventManager::LevelFailed();
    // The level changes between the two events, yet the batch has a single Level, 5, because it is
    // read when the batch is built and not when an event is recorded.
    settings.SetInt("CURRENT_LEVEL", 5);
    now += milliseconds(250);
    TavloInGameEventManager::LevelCompleted();
    EXPECT_FALSE(TavloInGameEventManager::LoopQueues());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].ToJson(),
              R"({"AppId":"app-1","UserId":"player-1","Level":5,"OneTimeEvents":[)"
              R"("level_failed#!!##!!#2026-01-31T18:05:09.1234567Z#!!#",)"
              R"("level_completed#!!##!!#2026-01-31T18:05:09.3734567Z#!!#"],"SpanningEvents":[]})");
    EXPECT_TRUE(TavloInGameEventManager::LoopQueues()) << "the queues were emptied";
}

TEST_F(StudioRecorderTest, AnUnfinishedSpanningEventTimesOutADayBeforeItsStart) {
    TavloInGameEventManager::EventStarted("tutorial", "step1", "begun", 10);
    now += seconds(5);
    // Had this second start replaced the first, its limit of 99 would keep the event open at 11 s;
    // the timeout below shows that the first text and the limit of 10 stay.
    TavloInGameEventManager::EventStarted("tutorial", "again", "ignored", 99);  // already open
    EXPECT_TRUE(TavloInGameEventManager::LoopQueues());
    now += seconds(6);
    EXPECT_FALSE(TavloInGameEventManager::LoopQueues());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].OneTimeEvents.empty());
    ASSERT_EQ(batches[0].SpanningEvents.size(), 1u);
    // No EventFinished closed this event, so its end text is empty, its end time is the start
    // minus 24 hours and the last field names the limit.
    EXPECT_EQ(batches[0].SpanningEvents[0],
              "tutorial#!!#step1#!!#2026-01-31T18:05:09.1234567Z#!!##!!#2026-01-30T18:05:09.1234567Z#!!#begun#!!#"
              "Timeout after 10");
}

TEST_F(StudioRecorderTest, AFinishedSpanningEventCarriesBothEnds) {
    TavloInGameEventManager::EventFinished("never-started");
    TavloInGameEventManager::EventStarted("shop", "open");
    now += seconds(3);
    TavloInGameEventManager::EventFinished("shop", "closed", "by player");
    TavloInGameEventManager::EventFinished("shop", "twice");
    EXPECT_FALSE(TavloInGameEventManager::LoopQueues());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].SpanningEvents,
              (std::vector<std::string>{"shop#!!#open#!!#2026-01-31T18:05:09.1234567Z#!!#closed#!!#"
                                        "2026-01-31T18:05:12.1234567Z#!!##!!#by player"}));
}

TEST_F(StudioRecorderTest, ForcingTheEndClosesOpenEventsAndSendsEverythingAtOnce) {
    TavloInGameEventManager::LevelStarted();
    TavloInGameEventManager::EventStarted("session");
    // Sends by itself, without a LoopQueues call. The open event takes its end text and last field
    // from the two arguments, and its end lies a day before the fixed time, as after a timeout.
    TavloInGameEventManager::ForceAllEventsToFinish("OnApplicationQuit", "From ComManager");
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].OneTimeEvents.size(), 1u);
    EXPECT_EQ(batches[0].SpanningEvents,
              (std::vector<std::string>{"session#!!##!!#2026-01-31T18:05:09.1234567Z#!!#OnApplicationQuit#!!#"
                                        "2026-01-30T18:05:09.1234567Z#!!##!!#From ComManager"}));
}

TEST_F(StudioRecorderTest, AQueueWithoutASendingLoopKeepsOnlyItsNewestEvents) {
    // Three more than fit: events 0, 1 and 2 are dropped from the front, so 3 is the oldest one
    // sent.
    for (size_t i = 0; i < TavloInGameEventManager::kMaxQueuedEvents + 3; ++i) {
        TavloInGameEventManager::EventHappened("e", std::to_string(i));
    }
    EXPECT_EQ(TavloInGameEventManager::waitingOneTimeEvents(), TavloInGameEventManager::kMaxQueuedEvents);
    EXPECT_EQ(TavloInGameEventManager::droppedEvents(), 3u);
    TavloInGameEventManager::LoopQueues();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].OneTimeEvents.front().rfind("e#!!#3#!!#", 0), 0u) << batches[0].OneTimeEvents.front();
}

TEST_F(StudioRecorderTest, ThePlayerIdIsCreatedOncePerInstallAndOnlyReadByTheRecorder) {
    settings.DeleteKey("ID");
    TavloInGameEventManager::LevelStarted();
    EXPECT_FALSE(settings.HasKey("ID")) << "the recorder never writes the settings store";
    const std::string id = StudioPlayerId::Ensure();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(StudioPlayerId::Ensure(), id);
    TavloInGameEventManager::LoopQueues();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].UserId, id) << "an event recorded before the id existed is sent with it";
}

}  // namespace
}  // namespace Game
