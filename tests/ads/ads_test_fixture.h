/*
 * Lets advertisement tests run without a real network or waiting in real time. SetUp installs the
 * fixture's own services as the current ones, CreateManager starts an AdsManager on them, and
 * StepSeconds moves game time forward. The manager's calls arrive in ScriptedNetwork, which
 * records them and raises its notifications inside the same call, so a test can check the effect
 * straight away. An advertisement stays open until the test ends it with CloseInterstitial or
 * Finish. Remote values are cached by the publisher extension, so they are set before the manager
 * is created or after a cache reset.
 */
#pragma once
// A runtime with an ads manager over a scripted network, an empty remote configuration, a
// settings store and an analytics log of its own. The network answers what the test sets and
// raises the results the test asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_counters.h"
#include "ads/ads_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_extension.h"
#include "support/temp_folder.h"

namespace Game::testing_ads {

class ScriptedNetwork : public platform::AdMediation {
public:
    void Initialize(const std::string& key) override {
        initializeCalls.push_back(key);
        // Initialisation completes inside this call by default; with initializeAtOnce off, the
        // test calls CompleteInitialization when it wants the answer to come.
        if (initializeAtOnce) CompleteInitialization();
    }
    void CompleteInitialization() {
        _initialized = true;
        // Raised on each call, even when already initialised, so a test can send a second
        // notification and check that the manager ignores it.
        OnInitialized.Raise();
    }
    bool IsInitialized() const override { return _initialized; }
    bool IsInterstitialReady() const override { return _initialized && interstitialReady; }
    // Raises opened and shown but not closed: the ad stays on screen until CloseInterstitial.
    // Readiness is not checked here, so the counter also shows a call made when no ad was ready.
    void ShowInterstitial(const std::string&) override {
        ++interstitialsShown;
        OnFullScreenOpened.Raise(platform::FullScreenAdKind::Interstitial);
        OnInterstitialShown.Raise();
    }
    void CloseInterstitial() { OnFullScreenClosed.Raise(platform::FullScreenAdKind::Interstitial); }
    bool IsRewardedAvailable() const override { return _initialized && rewardedAvailable; }
    platform::AdViewId ShowRewarded(const std::string& placement) override {
        placements.push_back(placement);
        // Ids start at 1, which leaves 0 for "no view yet". The id is stored before the opening is
        // raised, so a listener that looks at lastView finds the new view.
        lastView = ++_nextView;
        OnFullScreenOpened.Raise(platform::FullScreenAdKind::Rewarded);
        return lastView;
    }
    // Ends view `view` with `result` (the closing notification first, as networks do).
    void Finish(platform::AdViewId view, platform::RewardedResult result) {
        // The id is passed on unchecked, so a test can finish the same view twice to imitate a
        // duplicated result.
        OnFullScreenClosed.Raise(platform::FullScreenAdKind::Rewarded);
        OnRewardedResult.Raise(view, result);
    }
    void LoadBanner() override {
        ++bannerLoads;
        OnBannerLoaded.Raise();
    }
    void DestroyBanner() override { ++bannerDestroys; }
    void HideBanner() override {}
    void ShowBanner() override {}
    // Read afresh on each call, so a test can change bannerHeight between frames and see the
    // layout follow.
    float BannerHeight() const override { return bannerHeight; }

    bool initializeAtOnce = true;
    bool interstitialReady = true;
    bool rewardedAvailable = true;
    float bannerHeight = 0.0f;
    int interstitialsShown = 0;
    int bannerLoads = 0;
    int bannerDestroys = 0;
    platform::AdViewId lastView = 0;
    std::vector<std::string> initializeCalls;
    std::vector<std::string> placements;

private:
    bool _initialized = false;
    platform::AdViewId _nextView = 0;
};

// Records the results it receives.
struct RecordingReward : IAdReward {
    void OnReward() override { calls.push_back("reward"); }
    void OnRewardFailed() override { calls.push_back("failed"); }
    void OnRewardSkipped() override { calls.push_back("skipped"); }
    std::string GetRewardName() const override { return "RW_Test"; }
    float GetRewardAmount() const override { return 0.0f; }
    std::vector<std::string> calls;
};

// GoogleTest requires one fixture class per suite. This class sits in a named namespace of a
// shared header, so the AdsTest tests in different source files use the same class and can be
// linked into one program.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RemoteConfig::SetCurrent(&_config);
        // Done after the new configuration is installed, so values cached under an earlier test's
        // configuration do not reach this one.
        PublisherExtension::ResetCachesForTesting();
        platform::SettingsStore::SetCurrent(&_settings);
        platform::AnalyticsLog::SetCurrent(&_analytics);
        platform::AdMediation::SetCurrent(&network);
        // The counters belong to the process and outlive a test, so they start again from zero
        // here.
        AdCounters::Process() = AdCounters{};
        // As the composition root wires it: the level-flow rules play through the manager.
        PublisherEvents::SetInterstitialPlayer([] {
            // The manager is looked up at the moment of the call, not captured, so a test may
            // destroy one manager and create another; with none alive the request does nothing.
            if (AdsManager* ads = AdsManager::Instance()) ads->PlayInterAd();
        });
    }
    void TearDown() override {
        // The current services point at members of this fixture, so they are cleared before those
        // members are destroyed.
        PublisherEvents::SetInterstitialPlayer(nullptr);
        platform::AdMediation::SetCurrent(nullptr);
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
        PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }
    // Creates the manager and runs its start (initialisation) frame.
    AdsManager& CreateManager() {
        auto& ads = runtime.scene().CreateGameObject("AdsManager").AddComponent<AdsManager>();
        // Set before the first frame, because the manager's start passes the key to the network.
        ads.appKey = "0a1b2c3d4";
        runtime.StepFrames(2);
        return ads;
    }
    void Remote(const std::string& key, const std::string& value) { _config.SetOverride(key, value); }
    // Steps whole seconds of game time in 1/60 s frames.
    void StepSeconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const std::string& line : _analytics.recordedLines()) {
            // The quotes around the name make the match exact: "ad" does not count a line whose
            // event is "ad_shown".
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) ++count;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // settings store that takes its path, and the runtime comes last so that its scene goes while
    // the network and the stores are still alive.
    testing_support::TempFolder _folder;
    platform::RemoteConfig _config;
    platform::SettingsStore _settings{_folder.path() / "settings.json"};
    platform::AnalyticsLog _analytics;
    ScriptedNetwork network;
    platform::Runtime runtime;
};

}  // namespace Game::testing_ads
