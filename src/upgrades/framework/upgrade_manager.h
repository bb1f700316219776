#pragma once
// UpgradeManager: the upgrades' levels and prices, saved in the record.

#include <vector>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"
#include "shell/save/upgrade_save_data.h"

namespace Game {

class UpgradeManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override { _isInitialized = true; }

    void FireOnLoadUpgrades() { OnLoadUpgrades.Raise(); }
    void FireOnActivateUpgrades() { OnActivateUpgrades.Raise(); }
    // Takes the saved upgrade states (one per upgrade key).
    void LoadAllUpgrades(const std::vector<UpgradeSaveData>& saved) { _loaded = saved; }
    const std::vector<UpgradeSaveData>& loadedUpgrades() const { return _loaded; }

    platform::Event<> OnLoadUpgrades;
    platform::Event<> OnActivateUpgrades;

private:
    bool _isInitialized = false;
    std::vector<UpgradeSaveData> _loaded;
};

}  // namespace Game
