// The studio reporters in a running (headless) engine, sending to a loopback receiver that
// the test starts: paths, headers, bodies, batching on game time, play time, quit.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "analytics/studio/com_manager.h"
#include "analytics/studio/studio_settings.h"
#include "analytics/studio/tavlo_analytics_manager.h"
#include "analytics/studio/tavlo_in_game_event_manager.h"
#include "analytics/studio/tavlo_platform_manager.h"
#include "platform/net/http_post_system.h"
#include "platform/runtime/application.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_extension.h"
#include "support/loopback_receiver.h"
#include "support/temp_folder.h"

namespace Game {
namespace {

using testing_support::LoopbackReceiver;
using testing_support::ReceivedRequest;

// Reporters run on simulated frames while the posts travel over a real loopback connection. The
// tests therefore count queued requests where game time matters, and drain the poster before they
// look at what arrived.
class StudioClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SettingsStore::SetCurrent(&settings);
        platform::RemoteConfig::SetCurrent(&remote);
        PublisherExtension::ResetCachesForTesting();
        // The waiting events are static and outlive a test, so they are dropped both before and
        // after each one.
        TavloInGameEventManager::ResetForTesting();
        platform::net::HttpPostOptions options;
        // A short limit keeps a receiver that gives no answer from holding a test up for long.
        options.totalTimeoutMs = 2000;
        // The runtime owns the system; this pointer is for reading its counters and for draining
        // it.
        http = &runtime.AddSystem<platform::net::HttpPostSystem>(options);
    }
    void TearDown() override {
        // The installed settings are static too. Clearing them matters for the test without
        // settings, which relies on finding none.
        TavloPlatformSettings::Install(std::nullopt);
        TavloInGameEventManager::ResetForTesting();
        PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
    }

    void StartReporters(const std::string& host) {
        // The settings go in before the manager is created, since without them it starts no
        // reporters.
        TavloPlatformSettings::Install(StudioSettings{host, "app-1", "key-1"});
        runtime.scene().CreateGameObject("TavloPlatformManager").AddComponent<TavloPlatformManager>();
    }
    // Frames stepped until the client has queued `count` requests in all (at most `maxFrames`).
    int FramesUntilQueued(uint64_t count, int maxFrames) {
        // This waits for a request to be queued and not for its delivery, so the frame count does
        // not depend on the speed of the connection.
        return runtime.StepUntil([&] { return http->poster().stats().queued >= count; }, maxFrames);
    }
    std::vector<ReceivedRequest> Received(LoopbackReceiver& receiver) {
        // Draining first lets posts that are still under way reach the receiver before its list is
        // read.
        http->poster().Drain(5.0);
        return receiver.requests();
    }

    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    platform::RemoteConfig remote;
    platform::Runtime runtime;
    platform::net::HttpPostSystem* http = nullptr;
};

TEST_F(StudioClientTest, LevelEventsArePostedWithinAboutASecondOfGameTime) {
    LoopbackReceiver receiver;
    // The address ends in a slash, and the path expected below has a single one after "prefix";
    // the other tests give an address without it and expect the path to begin with "/api".
    StartReporters(receiver.url() + "/prefix/");
    runtime.StepFrames(30);
    // The level in the body comes from this stored value, as LevelCompleted takes no argument.
    settings.SetInt("CURRENT_LEVEL", 5);
    TavloInGameEventManager::LevelCompleted();
    const int frames = FramesUntilQueued(1, 600);
    // 61 allows the 60 frames of one second and one more for the frame that sends the batch.
    EXPECT_LE(frames, 61) << "one second of game time at 60 frames a second";

    const auto requests = Received(receiver);
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedRequest& request = requests[0];
    EXPECT_EQ(request.path, "/prefix/api/installations/level_event_occured");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic key-1");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("Accept"), "*/*");
    // The id is not set by the test: the reporters made it and stored it under "ID", so the
    // expected body is built from the stored value.
    const std::string id = settings.GetString("ID");
    ASSERT_EQ(id.size(), 36u);
    const std::string head = R"({"AppId":"app-1","UserId":")" + id + R"(","Level":5,"OneTimeEvents":["level_completed#!!##!!#)";
    // rfind with position 0 matches at the very start or not at all. The body is checked by its
    // start and its end, and the stretch between them is left open.
    EXPECT_EQ(request.body.rfind(head, 0), 0u) << request.body;
    EXPECT_NE(request.body.find(R"(Z#!!#"],"SpanningEvents":[]})"), std::string::npos) << request.body;
}

TEST_F(StudioClientTest, EventsOfOneSecondShareOneRequest) {
    LoopbackReceiver receiver;
    StartReporters(receiver.url());
    runtime.StepFrames(10);
    settings.SetInt("CURRENT_LEVEL", 2);
    TavloInGameEventManager::LevelCompleted();
    runtime.StepFrames(5);
    settings.SetInt("CURRENT_LEVEL", 3);
    // Five frames after the first event, so both fall within the same batching second.
    TavloInGameEventManager::LevelStarted();
    FramesUntilQueued(1, 120);
    // Two more seconds pass after the first request is queued, so an event wrongly left for a
    // second batch would show up as another request.
    runtime.StepFrames(120);
    const auto requests = Received(receiver);
    ASSERT_EQ(requests.size(), 1u);
    const auto completed = requests[0].body.find("level_completed#!!#");
    const auto started = requests[0].body.find("level_started#!!#");
    ASSERT_NE(completed, std::string::npos);
    EXPECT_GT(started, completed) << "in the order queued";
    // A request carries one level for all its events: 3, the value stored last, although the first
    // event was reported at level 2.
    EXPECT_NE(requests[0].body.find(R"("Level":3)"), std::string::npos);
}

TEST_F(StudioClientTest, AFocusLossPostsThePlayTimeSinceTheLastGain) {
    LoopbackReceiver receiver;
    StartReporters(receiver.url());
    runtime.StepFrames(5430);  // 90.5 s
    runtime.NotifyFocus(false);
    // These 10 s fall between a loss and the next gain. If they were counted, the second post
    // would say 11000 and not 1000.
    runtime.StepFrames(600);   // away: not counted
    runtime.NotifyFocus(true);
    runtime.StepFrames(60);
    runtime.NotifyFocus(false);
    // Both posts may be under way at once, so they may arrive in either order.
    std::set<std::string> bodies;
    for (const auto& request : Received(receiver)) {
        EXPECT_EQ(request.path, "/api/installations/player_play_time");
        EXPECT_EQ(request.headers.at("Authorization"), "Basic key-1");
        bodies.insert(request.body);
    }
    // The expected times follow from the frames at 60 a second: 5430 frames are 90.5 s, or 90500
    // ms, and 60 frames are 1000 ms. The second value also shows that the count starts anew at
    // each gain.
    const auto body = [&](const char* milliseconds) {
        return R"({"app_id":"app-1","player_id":")" + settings.GetString("ID") + R"(","milli_seconds":")" +
               milliseconds + R"(","os_type":"android","version":")" + platform::Application::version() + R"("})";
    };
    EXPECT_EQ(bodies, (std::set<std::string>{body("90500"), body("1000")}));
}

TEST_F(StudioClientTest, ThePlayTimeSwitchOffLeavesFocusChangesAlone) {
    // Set before the reporters start, so they find the play time switched off from the beginning.
    remote.SetOverride("mt_enable_com_manager", "false");
    LoopbackReceiver receiver;
    StartReporters(receiver.url());
    runtime.StepFrames(60);
    runtime.NotifyFocus(false);
    runtime.NotifyFocus(true);
    // Quitting would also post the play time, so it is tried along with the focus changes.
    runtime.NotifyQuit();
    EXPECT_EQ(http->poster().stats().queued, 0u);
}

TEST_F(StudioClientTest, ASecondReporterRemovesItselfAndTheFirstKeepsItsStart) {
    LoopbackReceiver receiver;
    StartReporters(receiver.url());
    // Two seconds pass so that a start time taken over from the second reporter would differ
    // clearly from the first one's 0.0.
    runtime.StepFrames(120);
    ComManager* first = ComManager::Instance();
    ASSERT_NE(first, nullptr);
    auto& second = runtime.scene().CreateGameObject("Later").AddComponent<ComManager>();
    // Init is called by hand on the extra reporter: even then it must neither become the instance
    // nor touch the first one's start time.
    second.Init(nullptr);
    runtime.StepFrames(1);
    EXPECT_EQ(ComManager::Instance(), first);
    EXPECT_EQ(first->startedTime(), 0.0);
    EXPECT_EQ(runtime.scene().FindFirst<ComManager>(), first);
}

TEST_F(StudioClientTest, QuitSendsWhatWaitsAndThePlayTimeAtOnce) {
    LoopbackReceiver receiver;
    StartReporters(receiver.url());
    runtime.StepFrames(90);
    // The event is queued right before the quit, with no frame between, so the one-second batch
    // has had no chance to send it.
    TavloInGameEventManager::LevelFailed();
    runtime.NotifyQuit();
    // Two requests: one with the waiting event and one with the play time.
    EXPECT_EQ(http->poster().stats().queued, 2u) << "no frame needed";
    std::map<std::string, std::string> bodies;
    // Keyed by path, because the two posts may arrive in either order.
    for (const auto& request : Received(receiver)) bodies[request.path] = request.body;
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_NE(bodies["/api/installations/level_event_occured"].find("level_failed#!!#"), std::string::npos);
    // 90 frames at 60 a second are 1.5 s, or 1500 ms.
    EXPECT_NE(bodies["/api/installations/player_play_time"].find(R"("milli_seconds":"1500")"), std::string::npos);
}

TEST_F(StudioClientTest, WithoutSettingsNothingStartsAndNothingIsSent) {
    // The manager is added as StartReporters does it, but with no settings installed before it.
    runtime.scene().CreateGameObject("TavloPlatformManager").AddComponent<TavloPlatformManager>();
    TavloInGameEventManager::LevelStarted();
    // Three seconds, well past the one-second batch, so an event that was going to be sent would
    // have been queued by now.
    runtime.StepFrames(180);
    EXPECT_EQ(ComManager::Instance(), nullptr);
    EXPECT_EQ(TavloAnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(http->poster().stats().queued, 0u);
}

TEST_F(StudioClientTest, ARefusingOrSilentReceiverKeepsEveryFrameFree) {
    LoopbackReceiver silent(/*silent=*/true);
    StartReporters(silent.url());
    // One event at the start of each 60-frame second gives each batch something to send, so five
    // seconds must queue five requests.
    for (int second = 0; second < 5; ++second) {
        TavloInGameEventManager::LevelStarted();
        runtime.StepFrames(60);
    }
    const auto& stats = http->poster().stats();
    EXPECT_EQ(stats.queued, 5u) << "one batch a second, none held back by the silent receiver";
    // Queueing goes on without regard to answers, but the number of requests open at one time
    // stays within the poster's limit.
    EXPECT_LE(http->poster().inFlight(), http->poster().options().maxInFlight);
    EXPECT_EQ(stats.answered, 0u);
}

}  // namespace
}  // namespace Game
