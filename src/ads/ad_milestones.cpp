/*
 * Forwards both milestone checks to PublisherEvents; no count is kept here.
 */
#include "ads/ad_milestones.h"

#include "remote/publisher_events/publisher_events.h"

namespace Game::AdMilestones {

void CheckInterCount() { PublisherEvents::CheckInterCount(); }

void CheckRewardedCount() { PublisherEvents::CheckRewardedCount(); }

}  // namespace Game::AdMilestones
