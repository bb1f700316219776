/*
 * Sends JSON bodies to two paths on one configured host. Both public calls share Post(), which
 * looks up the HTTP client on each call and passes on whether it took the request; the result says
 * nothing about the server's answer.
 */
#include "analytics/studio/studio_service.h"

#include "analytics/studio/tavlo_in_game_event_manager.h"
#include "platform/net/endpoint.h"
#include "platform/net/http_post_system.h"

namespace Game {

bool StudioService::PostLevelEvents(const std::string& jsonBody) const {
    return Post(TavloInGameEventManager::kLevelEventPath, jsonBody);
}

bool StudioService::PostPlayTime(const std::string& jsonBody) const { return Post(kPlayTimePath, jsonBody); }

bool StudioService::Post(std::string_view path, const std::string& jsonBody) const {
    platform::net::HttpPostSystem* http = platform::net::HttpPostSystem::Current();
    if (!http) return false;
    return http->poster().Post({platform::net::JoinUrl(_settings.host, path),
                                {"Authorization: Basic " + _settings.authorizationKey, "Content-Type: application/json",
                                 "Accept: */*"},
                                jsonBody});
}

}  // namespace Game
