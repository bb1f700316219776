#pragma once
// Advertising milestones of the attribution service: the interstitials shown and the rewarded
// views finished are counted in the settings store ("InterCount", "RewardedCount", kept
// across restarts); when a count reaches a milestone its attribution token is sent, so each
// milestone fires once per install. The counting and the tokens are the publisher events'
// (PublisherEvents::CheckInterCount / CheckRewardedCount, AdjustKeys).
//   interstitials shown: 4, 8, 12, 20
//   rewarded finished:   3, 4, 8, 15, 20

namespace Game::AdMilestones {

// Called when an interstitial has been shown: advances "InterCount" (saved at once).
void CheckInterCount();
// Called when a rewarded view has finished: advances "RewardedCount" (saved at once).
void CheckRewardedCount();

}  // namespace Game::AdMilestones
