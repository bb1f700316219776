#pragma once
// StudioPlayerId: the studio's id of this install, a GUID text kept under "ID" in the settings
// store. Created once per install (per data folder) and written to disk at once.

#include <string>
#include <string_view>

namespace Game::StudioPlayerId {

inline constexpr std::string_view kSettingsKey = "ID";

// The stored id; when the store has no non-empty text under "ID", a new GUID (36-character
// hyphenated form, drawn from the system's entropy, not the game's seeded draws) is stored first.
std::string Ensure();

}  // namespace Game::StudioPlayerId
