/*
 * Requests a rewarded view with itself as requester, then switches the listed objects or removes
 * its own object according to the outcome.
 */
#include "ads/object_opener_ad_reward.h"

#include "ads/ads_manager.h"
#include "platform/scene/scene.h"

namespace Game {

bool ObjectOpenerAdReward::CheckAd() { return RequestRewardedAd(*this); }

void ObjectOpenerAdReward::Build() {
    OnComplete.Raise();
    // Empty references are skipped. The close list runs second, so an object in both lists ends
    // inactive.
    for (const auto& object : openOnPurchase) {
        if (platform::GameObject* target = object.get()) target->SetActive(true);
    }
    for (const auto& object : closeOnPurchase) {
        if (platform::GameObject* target = object.get()) target->SetActive(false);
    }
    // Success removes the object only if destroyOnPurchase is also set; failure and skipping look
    // at dontDestroyObject alone.
    if (destroyOnPurchase && !dontDestroyObject) gameObject().scene().Destroy(gameObject());
}

void ObjectOpenerAdReward::OnRewardFailed() {
    OnFailed.Raise();
    RemoveUnlessKept();
}

void ObjectOpenerAdReward::OnRewardSkipped() {
    OnSkipped.Raise();
    RemoveUnlessKept();
}

void ObjectOpenerAdReward::RemoveUnlessKept() {
    if (!dontDestroyObject) gameObject().scene().Destroy(gameObject());
}

}  // namespace Game
