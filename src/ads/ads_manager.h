#pragma once
// AdsManager: the one object that talks to the advertisement network (AdMediation). It
// initialises the network (after "mt_delay_ads_init_duration"), shows rewarded views for
// requesters (IAdReward), decides when an interstitial may show and loads the banner. It is
// kept across scene loads; a second manager, or any manager while "mt_destroy_ads" is on,
// removes itself at creation.
//
// Index: rewarded views | interstitials | the level's collaborator (ILevelAds) | banner | game time | hooks.
// Nothing in the game starts the idle timer yet; a screen that wants the idle path starts it.
//
// Rewarded results: each request gets a ticket (the view id of the network plus the
// requester's lifetime token). Only the first result of the current ticket reaches the
// requester; a repeated result, a result of an older view, or one whose requester is gone
// grants nothing. Requesters that may find no manager call RequestRewardedAd (below).
//
// Interstitial timing runs on game time (stopped while a full-screen advertisement shows),
// every frame while IsInterAdReady: an interstitial never follows the previous advertisement
// (interstitial or rewarded) by less than "mt_inter_ad_trigger_time" seconds of timed play.

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/services/ads/ad_mediation.h"
#include "shell/level/level_collaborators.h"

namespace Game {

class AdsManager : public platform::Component, public ILevelAds {
public:
    // Authored values.
    // The network's application key (a setting of the game's account, filled in by the
    // composition root from the ads settings; never written in code).
    std::string appKey;
    float interAdTriggerThreshold = 30.0f;         // seconds, default of the interstitial interval
    float interAdTriggerInstantThreshold = 90.0f;  // seconds, default of the instant-play threshold

    // The live manager, or null.
    static AdsManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Rewarded views ---
    // Requests a rewarded view for `reward`. In god mode the reward is granted at once. Answers
    // true when a view started (or god mode granted it); false when none was available: then no
    // callback follows and the requester stays as it was (its buttons usable). Every request
    // zeroes the interstitial timer and clears CanTriggerInterAd.
    bool PlayRewardedAd(IAdReward& reward);
    // A rewarded view can be shown now (always true in god mode).
    bool IsRewardedAdAvailable() const;
    // The requester of the view in progress, or null (none, resolved, or gone).
    IAdReward* CurrentAdReward() const;

    bool IsAdsInit() const { return _isAdsInit; }
    // Raised once, when the network has initialised.
    platform::Event<> OnAdsInitAction;

    // --- Interstitials ---
    // Shows an interstitial when IsInterAdReady and CanTriggerInterAd hold, god mode is off
    // and the network has one ready; then zeroes the timer. Otherwise does nothing. Answers
    // whether one was shown.
    bool PlayInterAd();
    bool IsInterAdReady() const { return _isInterAdReady; }
    bool CanTriggerInterAd() const { return _canTriggerInterAd; }
    bool IsInterAdPaused() const { return _isInterAdPaused; }
    bool IsIdleTimerStarted() const { return _isIdleTimerStarted; }
    float InterAdCurrentTimer() const { return _interAdCurrentTimer; }
    float InterAdIdleTimer() const { return _interAdIdleTimer; }

    void StartIdleTimer() { _isIdleTimerStarted = true; }
    void StopIdleTimer() { _isIdleTimerStarted = false; }
    void ResetIdleTimer() { _interAdIdleTimer = 0.0f; }
    void PauseInterAd() { _isInterAdPaused = true; }
    void ResumeInterAd() { _isInterAdPaused = false; }
    void StartInterAdTimer() { _isInterAdReady = true; }
    void StopInterAdTimer() { _isInterAdReady = false; }
    // Sends the diagnostic "inter_timer" (time_before_reset, called_from), zeroes the timer.
    void ResetInterAdTimer(const std::string& calledFrom);
    // Zeroes the timer and clears CanTriggerInterAd.
    void ResetInterAdTimer();

    // ILevelAds. The level-completed interstitial follows the publisher events' rule
    // (PublisherEvents::PlayInterAdOnLevelCompleted: its switch and the start level number).
    bool AdsInitialized() const override { return _isAdsInit; }
    void CallOnceWhenInitialized(std::function<void()> call) override;
    void RequestLevelCompletedInterstitial(int levelNumber) override;

    // --- Banner ---
    void PlayBannerAd();  // load; skipped in god mode
    void StopBannerAd();  // destroy; skipped in god mode or when none was loaded
    void HideBanner();    // needs a loaded banner
    void ShowBanner();
    bool IsBannerLoaded() const { return _isBannerLoaded; }

    // --- Game time ---
    // Raises OnStopGameTime, remembers the time scale, sets it to 0, marks the game paused.
    // A second stop before a start keeps the first remembered scale.
    void StopGameTime();
    // Raises OnStartGameTime, restores the remembered time scale, marks the game not paused.
    void StartGameTime();
    bool GameTimeStopped() const { return _gameTimeStopped; }
    platform::Event<> OnStopGameTime;
    platform::Event<> OnStartGameTime;

    // Hooks around full-screen advertisements (the audio mutes on them). Raised when the
    // network opens and closes a view; game time is stopped in between.
    platform::Event<> InterOpenedAction;
    platform::Event<> InterClosedAction;
    platform::Event<> RewardedOpenedAction;
    platform::Event<> RewardedClosedAction;

private:
    struct RewardTicket {
        IAdReward* reward = nullptr;
        std::weak_ptr<const void> lifetime;
        platform::Ref<platform::Component> component;  // set when the requester is a component
        bool isComponent = false;
        platform::AdViewId view = 0;
        bool IsLive() const;
    };

    platform::Routine InitializeAfterDelay();
    void InitializeNetwork();
    void OnNetworkInitialized();
    void SubscribeNetwork(platform::AdMediation& network);
    void InterAdCheck(float seconds);
    void OnRewardedResult(platform::AdViewId view, platform::RewardedResult result);
    void OnInterstitialShown();
    void OnFullScreenOpened(platform::FullScreenAdKind kind);
    void OnFullScreenClosed(platform::FullScreenAdKind kind);
    float InterAdTriggerTime() const;
    float InterAdIdleTriggerTime() const;
    bool GodMode() const;
    platform::AdMediation* Network() const;

    float _interAdCurrentTimer = 0.0f;
    float _interAdIdleTimer = 0.0f;
    bool _isInterAdReady = false;
    bool _isAdsInit = false;
    bool _canTriggerInterAd = false;
    bool _isInterAdPaused = false;
    bool _isIdleTimerStarted = false;
    bool _isBannerLoaded = false;
    bool _initRequested = false;
    bool _gameTimeStopped = false;
    float _cachedTimeScale = 1.0f;
    RewardTicket _ticket;
    platform::AdMediation* _subscribedNetwork = nullptr;
    std::vector<platform::ScopedSubscription> _networkLinks;
};

// The way every requester asks for a rewarded advertisement: through the live ads manager,
// or, with none, the reward is granted at once (counted as a free reward). Answers as
// AdsManager::PlayRewardedAd (true when granted at once).
bool RequestRewardedAd(IAdReward& reward);
// A rewarded view can be had: the manager's answer, or true with no manager (granted free).
bool RewardedAdAvailable();

}  // namespace Game
