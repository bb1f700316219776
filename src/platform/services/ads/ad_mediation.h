#pragma once
// AdMediation: the advertisement mediation network as the game sees it. The game talks to it
// only through the ads manager; a real network's adapter implements this interface in place
// of the simulated one (simulated_ad_network.h).
//
// Contract:
//   - Initialize(appKey) once; OnInitialized is raised when the network is ready (maybe in a
//     later frame). Queries and commands before that answer false / do nothing.
//   - ShowRewarded answers a view id (0 when nothing could be shown). The view ends with
//     exactly one OnRewardedResult(viewId, result) from a well-behaved network; the game
//     treats repeated or unknown ids as noise.
//   - OnFullScreenOpened/Closed bracket every interstitial and rewarded view.
//   - Every notification is raised on the main thread, inside the frame loop.

#include <cstdint>
#include <string>

#include "platform/events/event.h"

namespace platform {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class FullScreenAdKind { Interstitial, Rewarded };

using AdViewId = uint64_t;

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual AdViewId ShowRewarded(const std::string& placement) = 0;

    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    // Height of the banner strip at the bottom of the screen, in reference-resolution units of
    // the UI (0 while no banner shows). The safe area leaves this much room.
    virtual float BannerHeight() const = 0;

    // Life-cycle notifications. `adUnit` names the placement or unit, `detail` carries an
    // error message where the network gives one.
    Event<> OnInitialized;
    Event<> OnBannerLoaded;
    Event<const std::string& /*adUnit*/, const std::string& /*error*/> OnBannerFailed;
    Event<> OnBannerClicked;
    Event<const std::string&> OnBannerExpanded;
    Event<const std::string&> OnBannerCollapsed;
    Event<const std::string&> OnInterstitialLoaded;
    Event<int /*errorCode*/> OnInterstitialFailed;
    Event<> OnInterstitialDismissed;
    Event<const std::string&> OnInterstitialExpired;
    Event<> OnInterstitialShown;
    Event<> OnInterstitialClicked;
    Event<const std::string&> OnRewardedLoaded;
    Event<const std::string&, const std::string&> OnRewardedFailed;
    Event<const std::string&> OnRewardedExpired;
    Event<> OnRewardedShown;
    Event<> OnRewardedClicked;
    Event<> OnRewardedFailedToPlay;
    Event<const std::string& /*label*/, int /*amount*/> OnRewardReceived;
    Event<> OnRewardedClosed;
    Event<const std::string&> OnRewardedLeavingApplication;
    Event<AdViewId, RewardedResult> OnRewardedResult;
    Event<FullScreenAdKind> OnFullScreenOpened;
    Event<FullScreenAdKind> OnFullScreenClosed;

    // The network of the running program, or null (no advertisements at all).
    static AdMediation* Current();
    static void SetCurrent(AdMediation* network);
};

}  // namespace platform
