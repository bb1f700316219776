#include "ads/ad_milestones.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/attribution/attribution.h"
#include "platform/storage/settings_store.h"
#include "shell/save/settings_store_keys.h"

namespace Game::AdMilestones {

namespace {

using Milestone = std::pair<int, std::string_view>;

void Advance(const IntSettingKey& key, std::initializer_list<Milestone> milestones) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    const int count = store.GetInt(key.name, key.defaultOnRead) + 1;
    for (const auto& [at, token] : milestones) {
        if (at == count) platform::Attribution::Current().TrackEvent(std::string(token));
    }
    store.SetInt(key.name, count);
    if (auto saved = store.Save(); !saved) platform::log::Error(std::string(key.name) + " not saved: " + saved.error());
}

}  // namespace

void CheckInterCount() {
    Advance(SettingsStoreKeys::InterCount, {{4, AdjustKeys::Inter4},
                                            {8, AdjustKeys::Inter8},
                                            {12, AdjustKeys::Inter12},
                                            {20, AdjustKeys::Inter20}});
}

void CheckRewardedCount() {
    Advance(SettingsStoreKeys::RewardedCount, {{3, AdjustKeys::Rewarded3},
                                               {4, AdjustKeys::Rewarded4},
                                               {8, AdjustKeys::Rewarded8},
                                               {15, AdjustKeys::Rewarded15},
                                               {20, AdjustKeys::Rewarded20}});
}

}  // namespace Game::AdMilestones
