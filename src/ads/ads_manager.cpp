/*
 * Runs the advertisement flow as a scene component driven by the network's events. Awake claims
 * the single instance, Start begins the delayed initialisation, and the handlers that resolve
 * views are linked only once the network reports itself initialised. A rewarded request leaves a
 * ticket in _ticket, which OnRewardedResult later spends. Interstitials work by elapsed time:
 * Update feeds InterAdCheck, which sets _canTriggerInterAd, and PlayInterAd uses that permission
 * up. Opening and closing a full-screen view stops and restarts the game time around it. The
 * counters are process-wide, so they do not depend on a manager being alive.
 */
#include "ads/ads_manager.h"

#include <cmath>
#include <exception>
#include <utility>

#include "ads/ad_counters.h"
#include "ads/ads_debug_channel.h"
#include "ads/game_launcher.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "remote/publisher_events/monetization_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "platform/time/time.h"
#include "remote/monetization_remote_keys.h"
#include "remote/publisher_extension.h"

namespace Game {

namespace {
// Reads null once the manager is gone, also when a scene is torn down without callbacks.
platform::Ref<AdsManager> gInstance;
using Keys = MonetizationRemoteKeys;
using nlohmann::ordered_json;
}  // namespace

// A function-local static, built on the first call and shared from then on, so the counts carry
// over when a manager is destroyed and another takes its place.
AdCounters& AdCounters::Process() {
    static AdCounters counters;
    return counters;
}

AdsManager* AdsManager::Instance() { return gInstance.get(); }

// Two ways to be gone: the token expires when the requester's memory is released, while the
// component reference catches a scene component already destroyed. A null component reference
// alone proves nothing, because a plain requester never had one; isComponent tells the two cases
// apart.
bool AdsManager::RewardTicket::IsLive() const {
    if (!reward || lifetime.expired()) return false;
    return !component.get() ? !isComponent : true;
}

// A rejected manager returns before touching gInstance, so the first manager stays in charge. The
// Instance() checks in Start and OnDestroy rely on this to keep the rejected one from initialising
// the network or clearing the live reference.
void AdsManager::Awake() {
    if (PublisherExtension::GetRemoteBool(Keys::DestroyAds, false) || (Instance() && Instance() != this)) {
        platform::Destroy(gameObject());
        return;
    }
    gInstance = this;
    gameObject().scene().DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    if (Instance() != this) return;
    StartRoutine(InitializeAfterDelay());
}

// The links go first because their handlers capture this. A manager destroyed while a full-screen
// view is open also restarts the game time; otherwise the time scale would stay at 0 with nobody
// left to restore it.
void AdsManager::OnDestroy() {
    _networkLinks.clear();
    if (Instance() == this) gInstance.Reset();
    if (_gameTimeStopped) StartGameTime();
}

platform::Routine AdsManager::InitializeAfterDelay() {
    const float delay = PublisherExtension::GetRemoteFloat(Keys::DelayAdsInitDuration, 0.0f);
    // Waits in real time, so a paused or slowed game does not stretch the delay. A zero or
    // negative delay initialises without waiting.
    if (delay > 0.0f) co_await platform::WaitForSecondsRealtime{delay};
    InitializeNetwork();
}

void AdsManager::InitializeNetwork() {
    platform::AdMediation* network = Network();
    if (!network || _initRequested) return;
    // Set before Initialize and not cleared on an exception, so initialisation is requested at
    // most once per manager. When no network exists yet the flag stays false and a later call may
    // still try.
    _initRequested = true;
    // Linked before Initialize, so a network that reports success from inside that call is still
    // heard.
    _networkLinks.push_back(network->OnInitialized.SubscribeScoped([this] { OnNetworkInitialized(); }));
    try {
        network->Initialize(appKey);
    } catch (const std::exception& e) {
        platform::log::Error(std::string("advertisements did not initialise: ") + e.what());
    }
}

// The order matters. _isAdsInit is set before OnAdsInitAction is raised, so listeners that ask
// IsAdsInit get true, and the network's events are linked before the banner is requested, so its
// loaded event is not missed. The early return keeps a repeated report from linking every handler
// twice.
void AdsManager::OnNetworkInitialized() {
    if (_isAdsInit) return;
    platform::AdMediation* network = Network();
    if (!network) return;
    AdsDebugChannel::SendStatus(MonetizationEventKeys::SarvikAdsInit, "Sarvik ads init.");
    _isAdsInit = true;
    SubscribeNetwork(*network);
    if (PublisherExtension::GetRemoteBool(Keys::EnableBannerAd, true)) PlayBannerAd();
    _isInterAdReady = true;
    OnAdsInitAction.Raise();
}

// Five of these links change the manager's state or act on it: rewarded result, interstitial
// shown, full-screen opened, full-screen closed and banner loaded. The rest only forward
// diagnostics. Each link is stored in _networkLinks, because a scoped subscription ends when it is
// dropped; clearing that list in OnDestroy ends them together.
void AdsManager::SubscribeNetwork(platform::AdMediation& network) {
    using platform::FullScreenAdKind;
    using platform::RewardedResult;
    namespace D = AdsDebugChannel;
    const auto banner = MonetizationEventKeys::BannerAdStatus;
    const auto inter = MonetizationEventKeys::InterAdStatus;
    const auto rewarded = MonetizationEventKeys::RewardedAdStatus;
    auto& links = _networkLinks;
    links.push_back(network.OnRewardedResult.SubscribeScoped(
        [this](platform::AdViewId view, RewardedResult result) { OnRewardedResult(view, result); }));
    links.push_back(network.OnInterstitialShown.SubscribeScoped([this] { OnInterstitialShown(); }));
    links.push_back(network.OnFullScreenOpened.SubscribeScoped([this](FullScreenAdKind k) { OnFullScreenOpened(k); }));
    links.push_back(network.OnFullScreenClosed.SubscribeScoped([this](FullScreenAdKind k) { OnFullScreenClosed(k); }));
    links.push_back(network.OnBannerLoaded.SubscribeScoped([this, banner] {
        // The only place that sets this flag. StopBannerAd and HideBanner do nothing until it is
        // true, so a banner that was requested but has not arrived cannot be hidden or destroyed
        // through them.
        _isBannerLoaded = true;
        D::SendStatus(banner, "Banner ad loaded.");
    }));
    links.push_back(network.OnBannerFailed.SubscribeScoped([banner](const std::string& unit, const std::string& error) {
        D::SendStatus(banner, "Banner ad failed.", {{"ad_unit", unit}, {"error_message", error}});
    }));
    links.push_back(network.OnBannerClicked.SubscribeScoped([banner] { D::SendStatus(banner, "Banner ad clicked."); }));
    links.push_back(network.OnBannerExpanded.SubscribeScoped(
        [banner](const std::string& unit) { D::SendStatus(banner, "Banner ad expanded..", {{"ad_unit", unit}}); }));
    links.push_back(network.OnBannerCollapsed.SubscribeScoped(
        [banner](const std::string& unit) { D::SendStatus(banner, "Banner ad collapsed.", {{"ad_unit", unit}}); }));
    links.push_back(network.OnInterstitialLoaded.SubscribeScoped(
        [inter](const std::string& unit) { D::SendStatus(inter, "Inter ad loaded.", {{"ad_unit", unit}}); }));
    links.push_back(network.OnInterstitialFailed.SubscribeScoped(
        [inter](int code) { D::SendStatus(inter, "Inter ad failed.", {{"error_code", code}}); }));
    links.push_back(network.OnInterstitialDismissed.SubscribeScoped([inter] { D::SendStatus(inter, "Inter ad dismissed."); }));
    links.push_back(network.OnInterstitialExpired.SubscribeScoped(
        [inter](const std::string& unit) { D::SendStatus(inter, "Inter ad expired.", {{"ad_unit", unit}}); }));
    links.push_back(network.OnInterstitialClicked.SubscribeScoped([inter] { D::SendStatus(inter, "Inter ad clicked."); }));
    links.push_back(network.OnRewardedLoaded.SubscribeScoped(
        [rewarded](const std::string& unit) { D::SendStatus(rewarded, "Rewarded loaded.", {{"ad_unit", unit}}); }));
    links.push_back(network.OnRewardedFailed.SubscribeScoped([rewarded](const std::string& unit, const std::string& error) {
        D::SendStatus(rewarded, "Rewarded failed.", {{"ad_unit", unit}, {"error_message", error}});
    }));
    links.push_back(network.OnRewardedExpired.SubscribeScoped(
        [rewarded](const std::string& unit) { D::SendStatus(rewarded, "Rewarded expired.", {{"ad_unit", unit}}); }));
    links.push_back(network.OnRewardedShown.SubscribeScoped([rewarded] { D::SendStatus(rewarded, "Rewarded shown."); }));
    links.push_back(network.OnRewardedClicked.SubscribeScoped([rewarded] { D::SendStatus(rewarded, "Rewarded clicked."); }));
    links.push_back(network.OnRewardedFailedToPlay.SubscribeScoped(
        [rewarded] { D::SendStatus(rewarded, "Rewarded failed to play."); }));
    links.push_back(network.OnRewardReceived.SubscribeScoped([rewarded](const std::string& label, int amount) {
        D::SendStatus(rewarded, "Rewarded received.", {{"label", label}, {"amount", amount}});
    }));
    links.push_back(network.OnRewardedClosed.SubscribeScoped([rewarded] { D::SendStatus(rewarded, "Rewarded closed."); }));
    links.push_back(network.OnRewardedLeavingApplication.SubscribeScoped([rewarded](const std::string& unit) {
        D::SendStatus(rewarded, "Rewarded leaving application.", {{"ad_unit", unit}});
    }));
}

void AdsManager::Update() {
    if (_isInterAdReady) InterAdCheck(platform::Time::deltaTime());
}

// Advances both timers, then decides. Once the interval has passed, game code may call PlayInterAd
// itself; the idle path calls it from here and also needs the idle timer to be full.
void AdsManager::InterAdCheck(float seconds) {
    if (_isIdleTimerStarted) _interAdIdleTimer += seconds;
    _interAdCurrentTimer += seconds;
    // A pause holds back the decision, not the clocks. With an interval of 30 seconds, pausing at
    // 25 and resuming 10 seconds later finds the timer at 35, so the permission is given on the
    // next check.
    if (_isInterAdPaused) return;
    const float triggerTime = InterAdTriggerTime();
    _canTriggerInterAd = _interAdCurrentTimer >= triggerTime;
    if (_isIdleTimerStarted && _interAdCurrentTimer >= triggerTime && _interAdIdleTimer >= InterAdIdleTriggerTime()) {
        PlayInterAd();
        // Zeroed even when PlayInterAd showed nothing, so a network without a ready view is asked
        // again only after another full idle interval, not on every frame.
        _interAdIdleTimer = 0.0f;
    }
}

// --- Rewarded views ---

bool AdsManager::PlayRewardedAd(IAdReward& reward) {
    AdCounters& counters = AdCounters::Process();
    // Counts requests, whatever comes of them, so it also includes those that find no view
    // available.
    ++counters.rewardedOffered;
    if (GodMode()) {
        ++counters.rewardsFree;
        reward.OnReward();
        return true;
    }
    ResetInterAdTimer();
    platform::AdMediation* network = Network();
    if (!_isAdsInit || !network || !network->IsRewardedAvailable()) return false;
    // Built locally and stored only after the network returns a view id, so a refused request
    // cannot overwrite the ticket of a view still running.
    RewardTicket ticket;
    ticket.reward = &reward;
    ticket.lifetime = reward.LifetimeToken();
    // IAdReward is unrelated to Component, so only a runtime cast can tell whether the requester
    // lives in a scene and needs the extra destroyed check in IsLive.
    if (auto* component = dynamic_cast<platform::Component*>(&reward)) {
        ticket.component = component;
        ticket.isComponent = true;
    }
    ticket.view = network->ShowRewarded(reward.GetRewardName());
    // A request that shows nothing leaves a view still in progress to its own requester.
    if (ticket.view == 0) return false;
    // Replaces any earlier ticket. Results still to come for the older view carry a different id
    // and are dropped by OnRewardedResult.
    _ticket = std::move(ticket);
    return true;
}

bool AdsManager::IsRewardedAdAvailable() const {
    if (GodMode()) return true;
    platform::AdMediation* network = Network();
    return _isAdsInit && network && network->IsRewardedAvailable();
}

IAdReward* AdsManager::CurrentAdReward() const { return _ticket.IsLive() ? _ticket.reward : nullptr; }

void AdsManager::OnRewardedResult(platform::AdViewId view, platform::RewardedResult result) {
    // Only the first result of the view in progress counts; the ticket is spent before the
    // requester is called, so a result raised from inside its callback is noise too.
    if (view == 0 || view != _ticket.view) return;
    RewardTicket ticket = std::move(_ticket);
    // Moving copies the raw pointer and the view id without clearing them. This explicit reset is
    // what makes a repeated result fail the id test above.
    _ticket = RewardTicket{};
    const bool live = ticket.IsLive();
    switch (result) {
        case platform::RewardedResult::Finished:
            // The view counts as finished even when its requester is gone, while rewardsGranted
            // rises only when OnReward is called. Three finished views with one vanished requester
            // give 3 and 2.
            ++AdCounters::Process().rewardedFinished;
            PublisherEvents::CheckRewardedCount();
            if (live) {
                ++AdCounters::Process().rewardsGranted;
                ticket.reward->OnReward();
            }
            // The request already zeroed the timer; zeroing it again here starts the interstitial
            // interval from the end of the view. It comes after OnReward, so time_before_reset
            // reports the value left after the callback.
            ResetInterAdTimer("Rewarded finished callback");
            break;
        case platform::RewardedResult::Failed:
            if (live) ticket.reward->OnRewardFailed();
            break;
        case platform::RewardedResult::Skipped:
            if (live) ticket.reward->OnRewardSkipped();
            break;
    }
}

// --- Interstitials ---

bool AdsManager::PlayInterAd() {
    // InterAdCheck must have granted permission first; asking earlier returns false and leaves the
    // timer alone.
    if (!_isInterAdReady || !_canTriggerInterAd || GodMode()) return false;
    platform::AdMediation* network = Network();
    if (!network || !network->IsInterstitialReady()) return false;
    // Clears the permission before the view is shown, so a second call in the same frame fails the
    // first test.
    ResetInterAdTimer();
    network->ShowInterstitial("Interstitial");
    return true;
}

// Runs when the network reports the view on screen, so a request that never appears is not counted
// as an impression. The timer restarts from this moment, and the permission is cleared separately
// because the named overload does not touch it.
void AdsManager::OnInterstitialShown() {
    ++AdCounters::Process().interstitials;
    PublisherEvents::CheckInterCount();
    AdsDebugChannel::SendStatus(MonetizationEventKeys::InterAdStatus, "Inter ad shown.");
    ResetInterAdTimer("Inter shown");
    _canTriggerInterAd = false;
    PublisherEvents::TavloEvent(MonetizationEventKeys::InterAdImpression);
}

void AdsManager::ResetInterAdTimer(const std::string& calledFrom) {
    // Sent before the timer is zeroed, since the event reports the old value rounded to whole
    // seconds: 29.6 goes out as 30. With diagnostics off nothing is sent, but the reset still
    // happens.
    AdsDebugChannel::Send(MonetizationEventKeys::InterTimerDebug,
                          {{"time_before_reset", static_cast<int>(std::lround(_interAdCurrentTimer))},
                           {"called_from", calledFrom}});
    _interAdCurrentTimer = 0.0f;
}

void AdsManager::ResetInterAdTimer() {
    _interAdCurrentTimer = 0.0f;
    _canTriggerInterAd = false;
}

void AdsManager::CallOnceWhenInitialized(std::function<void()> call) {
    if (_isAdsInit) {
        call();
        return;
    }
    // The handler needs its own subscription id, which exists only after Subscribe returns. The
    // shared slot starts at 0, is filled by the assignment and is read when the event fires.
    auto id = std::make_shared<platform::SubscriptionId>(0);
    *id = OnAdsInitAction.Subscribe([this, id, call = std::move(call)] {
        OnAdsInitAction.Unsubscribe(*id);
        call();
    });
}

void AdsManager::RequestLevelCompletedInterstitial(int levelNumber) {
    PublisherEvents::PlayInterAdOnLevelCompleted(levelNumber);
}

// --- Banner ---

void AdsManager::PlayBannerAd() {
    if (GodMode()) return;
    if (platform::AdMediation* network = Network()) network->LoadBanner();
}

// The flag is cleared even if the network has gone, so later HideBanner and StopBannerAd calls do
// nothing until another banner loads.
void AdsManager::StopBannerAd() {
    if (GodMode() || !_isBannerLoaded) return;
    if (platform::AdMediation* network = Network()) network->DestroyBanner();
    _isBannerLoaded = false;
}

void AdsManager::HideBanner() {
    if (!_isBannerLoaded) return;
    if (platform::AdMediation* network = Network()) network->HideBanner();
}

void AdsManager::ShowBanner() {
    if (platform::AdMediation* network = Network()) network->ShowBanner();
}

// --- Game time ---

void AdsManager::StopGameTime() {
    OnStopGameTime.Raise();
    // Only the first stop records the scale. Stopping at 1.5 stores 1.5; a second stop would read
    // 0, and storing that would leave the game frozen after the restart.
    if (!_gameTimeStopped) {
        _cachedTimeScale = platform::Time::timeScale();
        _gameTimeStopped = true;
    }
    platform::Time::SetTimeScale(0.0f);
    GameLauncher::SetGameStatus(true);
}

// Stops are not counted: one start ends any number of them. Without a preceding stop the time
// scale is left alone, though the event is still raised and the paused status cleared.
void AdsManager::StartGameTime() {
    OnStartGameTime.Raise();
    if (_gameTimeStopped) platform::Time::SetTimeScale(_cachedTimeScale);
    _gameTimeStopped = false;
    GameLauncher::SetGameStatus(false);
}

// Time stops before the opened hooks run, and OnFullScreenClosed runs the closed hooks before
// restarting it, so both sets of listeners run with the game still paused.
void AdsManager::OnFullScreenOpened(platform::FullScreenAdKind kind) {
    StopGameTime();
    (kind == platform::FullScreenAdKind::Interstitial ? InterOpenedAction : RewardedOpenedAction).Raise();
}

void AdsManager::OnFullScreenClosed(platform::FullScreenAdKind kind) {
    (kind == platform::FullScreenAdKind::Interstitial ? InterClosedAction : RewardedClosedAction).Raise();
    StartGameTime();
}

// --- Settings ---

float AdsManager::InterAdTriggerTime() const {
    return PublisherExtension::GetRemoteFloat(Keys::InterAdTriggerTime, interAdTriggerThreshold);
}

float AdsManager::InterAdIdleTriggerTime() const {
    return PublisherExtension::GetRemoteFloat(Keys::InterAdIdleTriggerTime, interAdTriggerThreshold);
}

bool AdsManager::GodMode() const { return PublisherExtension::GetRemoteBool(Keys::EnableGodMode, false); }

platform::AdMediation* AdsManager::Network() const { return platform::AdMediation::Current(); }

// --- Requesters without a manager ---

bool RequestRewardedAd(IAdReward& reward) {
    if (AdsManager* ads = AdsManager::Instance()) return ads->PlayRewardedAd(reward);
    // Counted as free but not as offered, since PlayRewardedAd, which counts offers, is bypassed.
    // RewardedAdAvailable answers true in this case to match.
    ++AdCounters::Process().rewardsFree;
    reward.OnReward();
    return true;
}

bool RewardedAdAvailable() {
    AdsManager* ads = AdsManager::Instance();
    return !ads || ads->IsRewardedAdAvailable();
}

}  // namespace Game
