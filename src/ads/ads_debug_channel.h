#pragma once
// The advertising's diagnostic events: sent through PublisherEvents::TavloEventDebug (as
// "DEBUG_" + name, and only while the remote switch "mt_enable_ads_debug" is on). `fields` are the event's parameters.

#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::AdsDebugChannel {

bool Enabled();
void Send(std::string_view eventName, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
// Sends {"desc": desc, ...extra}.
void SendStatus(std::string_view eventName, std::string_view desc,
                nlohmann::ordered_json extra = nlohmann::ordered_json::object());

}  // namespace Game::AdsDebugChannel
