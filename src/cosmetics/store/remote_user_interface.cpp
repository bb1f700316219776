/*
 * Opens the store by itself on levels named in a remote list, once per level for a given progress
 * record. Open compares the level being played with the remote list and with the levels already
 * recorded, and IsLand tells whether this call got past both checks. InstallForLevels registers
 * the factory that adds this component to a level.
 */
#include "cosmetics/store/remote_user_interface.h"

#include <vector>

#include "cosmetics/store/store_ui_manager.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level.h"
#include "shell/level/level_game_manager.h"
#include "shell/save/default_value_keys.h"

namespace Game {
namespace {

// Compares whole entries, so "1" is not found in "12,13". A missing separator gives npos, which is
// cut to the list's length to take in the last entry.
bool ListHolds(std::string_view list, char separator, std::string_view wanted) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (list.substr(start, end - start) == wanted) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

void RemoteUserInterface::Open() {
    IsLand = false;
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    if (!gameManager) return;
    ActiveSaveData& record = gameManager->SaveData();
    // levelNumber counts completed levels, so 4 means level 5 is being played.
    const std::string level = std::to_string(record.levelNumber + 1);
    const std::string remote = PublisherExtension::GetRemoteString(RemoteKeys::StoreForceOpenLevelKeys,
                                                                   DefaultValueKeys::DefaultForceStoreLevels);
    if (!ListHolds(remote, Seperator, level)) return;
    if (ListHolds(record.remoteStoreForceLevels, Seperator, level)) return;
    // The separator after each level keeps the next one apart: 5 and then 6 must not merge into
    // 56.
    record.remoteStoreForceLevels += level;
    record.remoteStoreForceLevels += Seperator;
    gameManager->SaveRecord();
    if (StoreUIManager* store = StoreUIManager::Instance()) store->OpenStore();
    IsLand = true;
}

void RemoteUserInterface::InstallForLevels() {
    Level::SetStoreForceOpenFactory([](platform::GameObject& level) -> ILevelStoreForceOpen* {
        return &level.AddComponent<RemoteUserInterface>();
    });
}

}  // namespace Game
