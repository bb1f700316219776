/*
 * Puts in-memory recorders in place of the services that publisher events write to, so a test can
 * read back what was sent. A call on PublisherEvents ends up as an entry in the publisher's event
 * list, as an attribution token, or as a flag or counter on the fake game link. SetUp installs
 * these objects as the current ones and TearDown clears them again. That order is needed because
 * the services are static while the recorders live only as long as one test.
 */
#pragma once
// A fresh settings store, remote configuration, recording analytics and attribution, and an
// empty studio recorder per test; a game link whose record the test sets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/studio/tavlo_in_game_event_manager.h"
#include "platform/services/analytics/publisher_analytics.h"
#include "platform/services/attribution/attribution.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/remote_test_fixture.h"
#include "support/temp_folder.h"

namespace Game {

// Level events and custom events share this form, so one list keeps their order relative to each
// other.
struct RecordedEvent {
    std::string name;
    int level;
    platform::EventParameters parameters;
};

// The level calls are stored under the fixed names started, completed and failed, while custom
// events keep their own name. A test can therefore compare a whole sequence, such as completed
// followed by rate_us.
class RecordingPublisher final : public platform::PublisherAnalytics {
public:
    void LevelStarted(int level, const platform::EventParameters& p) override { events.push_back({"started", level, p}); }
    void LevelCompleted(int level, const platform::EventParameters& p) override {
        events.push_back({"completed", level, p});
    }
    void LevelFailed(int level, const platform::EventParameters& p) override { events.push_back({"failed", level, p}); }
    void CustomEvent(std::string_view name, int level, const platform::EventParameters& p) override {
        // The name arrives as a view, so it is copied into a string that outlives the call.
        events.push_back({std::string(name), level, p});
    }
    std::vector<RecordedEvent> events;
};

class RecordingAttribution final : public platform::Attribution {
public:
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
    std::vector<std::string> tokens;
};

// Stands in for the game's save record. The level number counts from 0, so a record of 4 means
// that level 5 is being played, and an empty value means there is no record.
class FakeGameLink final : public IPublisherGameLink {
public:
    std::optional<int> RecordLevelNumber() const override { return levelNumber; }
    PublisherBonusResult LastBonusResult() const override { return bonus; }
    // The try number indexes a two-entry array, so it must be 0 or 1.
    bool ReviewPromptShown(int tryCount) const override { return shown[tryCount]; }
    void MarkReviewPromptShown(int tryCount) override {
        shown[tryCount] = true;
        // Counts each marking, so a flag that is saved twice can be told from one saved once.
        ++saves;
    }
    std::optional<int> levelNumber = 0;
    PublisherBonusResult bonus;
    bool shown[2] = {false, false};
    int saves = 0;
};

class PublisherEventsTest : public RemoteReadTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so its remote configuration is
        // there for as long as these services are installed.
        RemoteReadTest::SetUp();
        platform::SettingsStore::SetCurrent(&settings);
        platform::PublisherAnalytics::SetCurrent(&publisher);
        platform::Attribution::SetCurrent(&attribution);
        TavloInGameEventManager::ResetForTesting();
        PublisherEvents::SetGameLink(&game);
        PublisherEvents::SetReviewFlowStarter([this] { ++reviewFlows; });
        PublisherEvents::SetInterstitialPlayer([this] { ++interstitials; });
    }
    // The statics point at members of this fixture and the callbacks capture it, so they are all
    // cleared before it is destroyed.
    void TearDown() override {
        PublisherEvents::SetGameLink(nullptr);
        PublisherEvents::SetReviewFlowStarter(nullptr);
        PublisherEvents::SetInterstitialPlayer(nullptr);
        TavloInGameEventManager::ResetForTesting();
        platform::Attribution::SetCurrent(nullptr);
        platform::PublisherAnalytics::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
        RemoteReadTest::TearDown();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : publisher.events) names.push_back(e.name);
        return names;
    }

    // Declared before the settings store, whose path is built from it. Members are destroyed in
    // reverse, so the store goes before its folder.
    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    RecordingPublisher publisher;
    RecordingAttribution attribution;
    FakeGameLink game;
    int reviewFlows = 0;
    int interstitials = 0;
};

}  // namespace Game
