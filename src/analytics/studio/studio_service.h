#pragma once
// StudioService: the two POST endpoints of the studio's event service on the configured host
// (which may carry a port and a path prefix), with the headers
//   Authorization: Basic <authorization key as configured>
//   Content-Type: application/json
//   Accept: */*
// Requests go through the runtime's HTTP client (platform::net::HttpPostSystem::Current());
// without one nothing is sent. Fire-and-forget: no answer is read, nothing is retried.

#include <string>
#include <string_view>

#include "analytics/studio/studio_settings.h"

namespace Game {

class StudioService {
public:
    static constexpr std::string_view kPlayTimePath = "/api/installations/player_play_time";

    explicit StudioService(StudioSettings settings) : _settings(std::move(settings)) {}

    // False when nothing could be queued (no HTTP client, or a refused host).
    bool PostLevelEvents(const std::string& jsonBody) const;
    bool PostPlayTime(const std::string& jsonBody) const;

    const std::string& appId() const { return _settings.appId; }

private:
    bool Post(std::string_view path, const std::string& jsonBody) const;

    StudioSettings _settings;
};

}  // namespace Game
