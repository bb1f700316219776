#pragma once
// The advertising's account settings: the mediation network's application key.
// Source, first match wins: the environment variable BOUNCEFOLD_ADS_APP_KEY, else the member
// "app_key" (a string) of assets/settings/Ads_Settings.json. A missing or unreadable file, or
// a file without the member, answers an empty key with one line on stderr; the network then
// refuses to initialise and the game runs without advertisements. The key is never printed.

#include <string>

namespace Game {

std::string LoadAdsAppKey();

}  // namespace Game
