/*
 * Returns the stored install id, or draws a new one and saves it right away. When the save fails
 * the new id is still returned, and only a warning is logged.
 */
#include "analytics/studio/studio_player_id.h"

#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "platform/storage/settings_store.h"

namespace Game::StudioPlayerId {

std::string Ensure() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    std::string id = store.GetString(kSettingsKey);
    if (!id.empty()) return id;
    platform::RandomSource entropy;
    id = entropy.NewGuidText();
    store.SetString(kSettingsKey, id);
    if (auto saved = store.Save(); !saved) platform::log::Warning("the player id is not saved yet: " + saved.error());
    return id;
}

}  // namespace Game::StudioPlayerId
