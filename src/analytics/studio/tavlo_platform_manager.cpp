/*
 * Starts the play-time and level-event reporters on this component's object when the scene wakes,
 * once for the run. Missing settings stop the start, while a blank id or key is just logged.
 */
#include "analytics/studio/tavlo_platform_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "analytics/studio/com_manager.h"
#include "analytics/studio/studio_settings.h"
#include "analytics/studio/tavlo_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace Game {
namespace {
// An empty string counts as blank too, because all_of is true for an empty range. The unsigned
// char parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void TavloPlatformManager::Awake() {
    // A later game scene of the same run finds the reporters already running (they outlive loads).
    if (ComManager::Instance() || TavloAnalyticsManager::Instance()) return;
    const auto& settings = TavloPlatformSettings::Current();
    if (!settings) {
        platform::log::Debug("Platform settings is null");
        return;
    }
    if (IsBlank(settings->appId)) platform::log::Warning("Platform settings AppID is null or whitespace");
    if (IsBlank(settings->authorizationKey)) platform::log::Warning("Platform settings AuthorizationKey is null or whitespace");
    // Both reporters share this one immutable service, and each is added unless its flag is off.
    auto service = std::make_shared<const StudioService>(*settings);
    if (canAddComManager) gameObject().AddComponent<ComManager>().Init(service);
    if (canAddAnalytics) gameObject().AddComponent<TavloAnalyticsManager>().Init(service);
}

}  // namespace Game
