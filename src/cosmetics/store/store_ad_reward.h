#pragma once
// StoreAdReward: the store's requester of a rewarded advertisement for one cosmetic. A
// finished view raises OnRewardedSuccess (once); a failed or skipped one changes nothing.

#include <string>

#include "ads/ad_reward.h"
#include "platform/events/event.h"

namespace Game {

class StoreAdReward final : public IAdReward {
public:
    explicit StoreAdReward(std::string cosmeticName) : _cosmeticName(std::move(cosmeticName)) {}

    platform::Event<> OnRewardedSuccess;

    void OnReward() override {
        if (_rewarded) return;
        _rewarded = true;
        OnRewardedSuccess.Raise();
    }
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::string GetRewardName() const override { return "Store_" + _cosmeticName; }
    float GetRewardAmount() const override { return 1.0f; }

private:
    std::string _cosmeticName;
    bool _rewarded = false;
};

}  // namespace Game
