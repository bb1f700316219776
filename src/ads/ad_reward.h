#pragma once
// IAdReward: the requester of a rewarded advertisement. The ads manager calls back at most one
// of the three result operations per request, and none when no advertisement was available:
//   OnReward()         the view finished (or god mode granted it) - pay here, once
//   OnRewardFailed()   the network reported the view as failed
//   OnRewardSkipped()  the player closed the view early
// GetRewardName/GetRewardAmount describe the reward for the analytics log.
//
// Lifetime: a request never keeps its requester alive. Each IAdReward carries a token that
// dies with it (and a requester that is a scene component is also gone once destroyed); a
// result that arrives after its requester is gone reaches nobody and grants nothing.

#include <memory>
#include <string>

namespace Game {

class IAdReward {
public:
    IAdReward() = default;
    // A copy is a new requester with its own token.
    IAdReward(const IAdReward&) : IAdReward() {}
    IAdReward& operator=(const IAdReward&) { return *this; }
    virtual ~IAdReward() = default;

    virtual void OnReward() = 0;
    virtual void OnRewardFailed() = 0;
    virtual void OnRewardSkipped() = 0;
    virtual std::string GetRewardName() const = 0;
    virtual float GetRewardAmount() const = 0;

    // Reads expired once this requester has been destroyed.
    std::weak_ptr<const void> LifetimeToken() const { return _lifetime; }

private:
    std::shared_ptr<const char> _lifetime = std::make_shared<const char>('\0');
};

}  // namespace Game
