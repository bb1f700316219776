#pragma once
// ObjectOpenerAdReward: a scene object that opens (and closes) other objects for a rewarded
// advertisement, e.g. a locked door or a chest. CheckAd() (bound to a button) asks for a view
// through the ads manager, or without one builds at once.
//   finished view   Build(): raise OnComplete, show every object of openOnPurchase, hide every
//                   object of closeOnPurchase, then remove its own object when
//                   destroyOnPurchase is set and dontDestroyObject is not
//   failed/skipped  raise OnFailed / OnSkipped, then remove its own object unless
//                   dontDestroyObject is set
//   no view         nothing happens; the button stays usable
// The ads manager's ticket makes sure at most one result arrives per request, and none once
// the object is gone.

#include <string>
#include <vector>

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class ObjectOpenerAdReward : public platform::Component, public IAdReward {
public:
    std::string rewardName;
    bool destroyOnPurchase = true;
    std::vector<platform::Ref<platform::GameObject>> openOnPurchase;
    std::vector<platform::Ref<platform::GameObject>> closeOnPurchase;
    bool dontDestroyObject = false;

    platform::Event<> OnComplete;
    platform::Event<> OnFailed;
    platform::Event<> OnSkipped;

    // Asks for the rewarded view (answers whether one started or the reward came at once).
    bool CheckAd();
    void Build();

    void OnReward() override { Build(); }
    void OnRewardFailed() override;
    void OnRewardSkipped() override;
    std::string GetRewardName() const override { return rewardName; }
    float GetRewardAmount() const override { return 0.0f; }

private:
    void RemoveUnlessKept();
};

}  // namespace Game
