#pragma once
// SimulatedAdNetwork: the advertisement network of a desktop build, a local stand-in with no
// account behind it. It shows its advertisements as a full-screen placeholder card drawn by
// the game's interface (AdPlaceholderView) and its banner as a strip at the bottom.
//
// Timing runs on unscaled time (game time is stopped while a full-screen view shows), so a
// headless run with its fixed frames is deterministic.
//   rewarded view   a card counting down `watchSeconds`; at zero the view finished. With the
//                   outcome PlayerDecides the card's close button ends it early (skipped);
//                   Skipped closes it after `skipAfterSeconds`; Failed fails to play (no card,
//                   the result follows on the next frame); Unavailable: none is available.
//   interstitial    a card counting down `interstitialSeconds`, closed at zero or by its
//                   close button; none is ready with Unavailable.
//   banner          loads on the frame after LoadBanner; BannerHeight() while shown.
// Clicking the card raises the network's clicked notification of the view.
// Initialize checks the application key's form (9 lower-case hexadecimal characters) and
// initialises on the next frame; a key of another form is refused with an error line (the key
// itself is never printed) and the network stays uninitialised.
//
// Add it to a runtime with AddSystem; it makes itself AdMediation::Current() while it lives.

#include <memory>
#include <string>

#include "platform/runtime/system.h"
#include "platform/services/ads/ad_mediation.h"

namespace platform {

class AdPlaceholderView;

enum class SimulatedAdOutcome { PlayerDecides, Finished, Skipped, Failed, Unavailable };

// Parses "finished", "skipped", "failed", "unavailable"; false for anything else.
bool ParseSimulatedAdOutcome(const std::string& text, SimulatedAdOutcome& outcome);

struct SimulatedAdNetworkOptions {
    SimulatedAdOutcome outcome = SimulatedAdOutcome::PlayerDecides;
    float watchSeconds = 5.0f;
    float skipAfterSeconds = 1.0f;
    float interstitialSeconds = 5.0f;
    float bannerHeight = 150.0f;  // reference units of the interface
};

class SimulatedAdNetwork final : public AdMediation, public System {
public:
    explicit SimulatedAdNetwork(SimulatedAdNetworkOptions options = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // AdMediation
    void Initialize(const std::string& appKey) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAvailable() const override;
    AdViewId ShowRewarded(const std::string& placement) override;
    void LoadBanner() override;
    void DestroyBanner() override;
    void HideBanner() override;
    void ShowBanner() override;
    float BannerHeight() const override;

    // System: advances the view in progress by the frame's unscaled time.
    void OnFrameBegin() override;

    const SimulatedAdNetworkOptions& options() const { return _options; }
    bool showingFullScreen() const { return _view.kind != ViewKind::None; }
    // Seconds left on the card in progress (0 with none).
    float secondsLeft() const { return _view.kind == ViewKind::None ? 0.0f : _view.secondsLeft; }
    // The card's close button: ends an interstitial, or skips a rewarded view when the player
    // decides. The placeholder's button calls it.
    void PressClose();
    // A click on the card: the network's clicked notification of the view in progress.
    void ClickCard();

private:
    enum class ViewKind { None, Interstitial, Rewarded };
    struct View {
        ViewKind kind = ViewKind::None;
        AdViewId id = 0;
        std::string placement;
        float secondsLeft = 0.0f;
        float secondsShown = 0.0f;
    };
    enum class BannerState { None, Loading, Shown, Hidden };

    void EndInterstitial();
    void EndRewarded(RewardedResult result);
    void UpdateViewDisplay();

    SimulatedAdNetworkOptions _options;
    bool _initializing = false;
    bool _initialized = false;
    AdViewId _nextView = 0;
    AdViewId _failingView = 0;  // a view that fails to play, answered next frame
    View _view;
    BannerState _banner = BannerState::None;
    std::unique_ptr<AdPlaceholderView> _display;
    AdMediation* _previous = nullptr;
};

}  // namespace platform
