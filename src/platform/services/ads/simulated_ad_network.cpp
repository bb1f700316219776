/*
 * Plays advertisements as a small state machine stepped by OnFrameBegin. Initialize, LoadBanner
 * and a failing ShowRewarded only record a request, which the next step turns into notifications;
 * a successful interstitial or rewarded show puts up the card and raises its opening events before
 * returning. One `_view` serves both full-screen kinds, so at most one is in progress, and it ends
 * when its time runs out or through PressClose.
 */
#include "platform/services/ads/simulated_ad_network.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/services/ads/ad_placeholder_view.h"
#include "platform/time/clock.h"

namespace platform {

namespace {
// The cast is needed because isdigit is undefined for negative char values.
bool IsKeyOfNetworkForm(const std::string& key) {
    return key.size() == 9 &&
           std::all_of(key.begin(), key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}
}  // namespace

// Matching is case-sensitive, and `outcome` stays untouched on false, so a caller's default
// survives.
bool ParseSimulatedAdOutcome(const std::string& text, SimulatedAdOutcome& outcome) {
    if (text == "finished") {
        outcome = SimulatedAdOutcome::Finished;
    } else if (text == "skipped") {
        outcome = SimulatedAdOutcome::Skipped;
    } else if (text == "failed") {
        outcome = SimulatedAdOutcome::Failed;
    } else if (text == "unavailable") {
        outcome = SimulatedAdOutcome::Unavailable;
    } else {
        return false;
    }
    return true;
}

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkOptions options)
    : _options(options),
      _display(std::make_unique<AdPlaceholderView>([this] { PressClose(); }, [this] { ClickCard(); })) {
    // Remembered so that the destructor can put it back; that network must therefore outlive this
    // one.
    _previous = AdMediation::Current();
    AdMediation::SetCurrent(this);
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (AdMediation::Current() == this) AdMediation::SetCurrent(_previous);
}

// Only notes the request, so listeners added before the next OnFrameBegin still hear
// OnInitialized. A refused key sets neither flag, so a later call with a well-formed key still
// works.
void SimulatedAdNetwork::Initialize(const std::string& appKey) {
    if (_initialized || _initializing) return;
    if (!IsKeyOfNetworkForm(appKey)) {
        log::Error("advertisements: the application key setting is missing or not of the network's form "
                   "(9 lower-case hexadecimal characters); no advertisements this session");
        return;
    }
    _initializing = true;
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
    return _initialized && _options.outcome != SimulatedAdOutcome::Unavailable && !showingFullScreen();
}

bool SimulatedAdNetwork::IsRewardedAvailable() const {
    return _initialized && _options.outcome != SimulatedAdOutcome::Unavailable && !showingFullScreen() &&
           _failingView == 0;
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialReady()) {
        OnInterstitialFailed.Raise(1);
        return;
    }
    _view = View{ViewKind::Interstitial, ++_nextView, placement, _options.interstitialSeconds, 0.0f};
    UpdateViewDisplay();
    OnFullScreenOpened.Raise(FullScreenAdKind::Interstitial);
    OnInterstitialShown.Raise();
}

AdViewId SimulatedAdNetwork::ShowRewarded(const std::string& placement) {
    if (!IsRewardedAvailable()) return 0;
    // Counting up before use makes the first id 1, which keeps 0 free for "nothing shown" and for
    // an empty `_failingView`.
    const AdViewId id = ++_nextView;
    if (_options.outcome == SimulatedAdOutcome::Failed) {
        // No view starts; the id is parked so that the caller has it before the Failed result
        // arrives.
        _failingView = id;
        return id;
    }
    _view = View{ViewKind::Rewarded, id, placement, _options.watchSeconds, 0.0f};
    UpdateViewDisplay();
    OnFullScreenOpened.Raise(FullScreenAdKind::Rewarded);
    OnRewardedShown.Raise();
    return id;
}

void SimulatedAdNetwork::PressClose() {
    if (_view.kind == ViewKind::Interstitial) {
        EndInterstitial();
    } else if (_view.kind == ViewKind::Rewarded && _options.outcome == SimulatedAdOutcome::PlayerDecides) {
        EndRewarded(RewardedResult::Skipped);  // at zero the view has already finished
    }
}

void SimulatedAdNetwork::ClickCard() {
    if (_view.kind == ViewKind::Interstitial) OnInterstitialClicked.Raise();
    if (_view.kind == ViewKind::Rewarded) OnRewardedClicked.Raise();
}

void SimulatedAdNetwork::OnFrameBegin() {
    if (_initializing) {
        _initializing = false;
        _initialized = true;
        OnInitialized.Raise();
        OnInterstitialLoaded.Raise("Interstitial");
        OnRewardedLoaded.Raise("Rewarded");
    }
    if (_banner == BannerState::Loading) {
        _banner = BannerState::Shown;
        _display->ShowBanner(_options.bannerHeight);
        OnBannerLoaded.Raise();
    }
    if (_failingView != 0) {
        const AdViewId failed = _failingView;
        // Cleared before raising, because a handler may call ShowRewarded at once: that needs 0
        // here, and a newly parked id must survive until the next frame.
        _failingView = 0;
        OnRewardedFailedToPlay.Raise();
        OnRewardedResult.Raise(failed, RewardedResult::Failed);
    }
    if (_view.kind == ViewKind::None) return;
    const float seconds = Clock::Current() ? Clock::Current()->unscaledDeltaTime() : 0.0f;
    _view.secondsLeft -= seconds;
    _view.secondsShown += seconds;
    if (_view.kind == ViewKind::Interstitial) {
        if (_view.secondsLeft <= 0.0f) {
            EndInterstitial();
            return;
        }
    } else if (_view.secondsLeft <= 0.0f) {
        EndRewarded(RewardedResult::Finished);
        return;
    } else if (_options.outcome == SimulatedAdOutcome::Skipped && _view.secondsShown >= _options.skipAfterSeconds) {
        // Zero is tested first, so a view that runs out on the same frame counts as finished. With
        // the default 5 and 1 seconds and frames of 0.25, this ends the view on the fourth frame,
        // with 4 seconds left.
        EndRewarded(RewardedResult::Skipped);
        return;
    }
    UpdateViewDisplay();
}

void SimulatedAdNetwork::EndInterstitial() {
    // Reset before the events, so that a handler sees no view in progress and may show the next
    // one.
    _view = View{};
    _display->HideCard();
    OnInterstitialDismissed.Raise();
    OnInterstitialLoaded.Raise("Interstitial");
    OnFullScreenClosed.Raise(FullScreenAdKind::Interstitial);
}

void SimulatedAdNetwork::EndRewarded(RewardedResult result) {
    // Copied because the reset clears the id and placement that the events below still need. The
    // result is raised last, after the reward and closing events.
    const View ended = _view;
    _view = View{};
    _display->HideCard();
    if (result == RewardedResult::Finished) OnRewardReceived.Raise(ended.placement, 1);
    OnRewardedClosed.Raise();
    OnRewardedLoaded.Raise("Rewarded");
    OnFullScreenClosed.Raise(FullScreenAdKind::Rewarded);
    OnRewardedResult.Raise(ended.id, result);
}

void SimulatedAdNetwork::UpdateViewDisplay() {
    if (_view.kind == ViewKind::Interstitial) {
        _display->ShowCard("ADVERTISEMENT", _view.placement, _view.secondsLeft, "X");
    } else if (_view.kind == ViewKind::Rewarded) {
        // The empty caption hides the button to match PressClose, which ignores rewarded views
        // under the other outcomes.
        _display->ShowCard("REWARDED ADVERTISEMENT", _view.placement, _view.secondsLeft,
                           _options.outcome == SimulatedAdOutcome::PlayerDecides ? "SKIP" : "");
    }
}

void SimulatedAdNetwork::LoadBanner() {
    if (!_initialized || _banner != BannerState::None) return;
    _banner = BannerState::Loading;
}

// Works from every state, so it also cancels a load that is still waiting for its frame.
void SimulatedAdNetwork::DestroyBanner() {
    _banner = BannerState::None;
    _display->HideBanner();
}

void SimulatedAdNetwork::HideBanner() {
    if (_banner != BannerState::Shown) return;
    _banner = BannerState::Hidden;
    _display->HideBanner();
}

void SimulatedAdNetwork::ShowBanner() {
    if (_banner != BannerState::Hidden) return;
    _banner = BannerState::Shown;
    _display->ShowBanner(_options.bannerHeight);
}

// Follows the state, not the drawing: the height already counts while OnBannerLoaded is raised,
// even with no scene to draw in.
float SimulatedAdNetwork::BannerHeight() const {
    return _banner == BannerState::Shown ? _options.bannerHeight : 0.0f;
}

}  // namespace platform
