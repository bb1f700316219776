/*
 * Builds diagnostic payloads and hands them to PublisherEvents, with the remote switch consulted
 * at each send, so toggling it needs no restart.
 */
#include "ads/ads_debug_channel.h"

#include <string>

#include "remote/monetization_remote_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_extension.h"

namespace Game::AdsDebugChannel {

bool Enabled() { return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableAdsDebug, false); }

void Send(std::string_view eventName, nlohmann::ordered_json fields) {
    if (!Enabled()) return;
    PublisherEvents::TavloEventDebug(eventName, TavloParams::FromJson(fields));
}

void SendStatus(std::string_view eventName, std::string_view desc, nlohmann::ordered_json extra) {
    // Send checks the switch again; checking here first avoids building the payload while
    // diagnostics are off.
    if (!Enabled()) return;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["desc"] = std::string(desc);
    // Copied after desc, so an extra member also named "desc" replaces the text.
    for (auto& [key, value] : extra.items()) fields[key] = value;
    Send(eventName, std::move(fields));
}

}  // namespace Game::AdsDebugChannel
