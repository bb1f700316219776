#pragma once
// RemoteUserInterface: the store's forced opening, added to every level when it starts. When
// the level number being played (levelNumber + 1) is one of the remote list
// "v1_store_force_open_level_Keys" (parts separated by Seperator) and the progress record's
// remoteStoreForceLevels does not hold it yet, it appends the number and the separator there,
// saves the record and opens the store, once per level number over the life of the save
// file. While IsLand is set the level shows no generic offer.

#include <string>

#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"

namespace Game {

class RemoteUserInterface : public platform::Component, public ILevelStoreForceOpen {
public:
    char Seperator = ',';
    bool IsLand = false;

    void Open();

    void CheckLevelNumber() override { Open(); }
    bool OpenedStore() const override { return IsLand; }

    // Makes every level that starts carry one (Level::SetStoreForceOpenFactory).
    static void InstallForLevels();
};

}  // namespace Game
