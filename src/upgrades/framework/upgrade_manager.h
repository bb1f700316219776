#pragma once
// UpgradeManager: the upgrade framework's list of purchasable upgrades (for the upgrade cards
// and menus of the popups). It keeps run-time copies of the authored upgrades, lets the remote
// configuration override their prices and loads their levels from the save record.
//
// Calling order: the scene locator initializes it (Initialize: SetRemoteData, then CloneData);
// on every level load the game manager raises OnLoadUpgrades when the record has upgrade
// entries, then OnActivateUpgrades; the game's binder answers OnLoadUpgrades with
// LoadAllUpgrades(record.allUpgradeSaveDataList).
//
// Remote prices: "v0_override_upgrade_price_data" holds items "key,start,perLevel" joined by
// '/'. An item is used only when it has exactly three parts, both prices are 32-bit whole
// numbers and no earlier item named the key; any other item is skipped without a message.
//
// The record: the copies write their entries into the record of the game manager of the scene
// (ILevelGameManager); without one nothing is stored.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"
#include "shell/save/upgrade_save_data.h"
#include "upgrades/framework/upgrade_base.h"

namespace Game {

struct ActiveSaveData;

class UpgradeManager : public platform::Component, public TavloCore::IInitializable {
public:
    static constexpr char ItemSeparator = '/';
    static constexpr char VariableSeparator = ',';

    // The authored upgrades (the list may be empty in this game).
    std::vector<std::shared_ptr<const UpgradeBase>> allUpgradesList;

    void Initialize() override;
    // Parses the remote price overrides (see above); an empty text leaves prices as authored.
    void SetRemoteData();
    // Copies every authored upgrade whose key has no copy yet, applying the price overrides.
    void CloneData();
    // Applies the saved levels to the copies; a copy without an entry writes one (level,
    // purchase count 0).
    void LoadAllUpgrades(const std::vector<UpgradeSaveData>& saved);
    std::optional<UpgradeSaveData> GetUpgradeSaveData(const UpgradeBase& upgrade) const;
    UpgradeBase* GetUpgradeClone(std::string_view key) const;
    const std::vector<std::unique_ptr<UpgradeBase>>& AllUpgradesList() const { return _clones; }
    void ResetUpgrades();
    void ResetUpgrade(std::string_view key);

    void FireOnLoadUpgrades() { OnLoadUpgrades.Raise(); }
    void FireOnActivateUpgrades() { OnActivateUpgrades.Raise(); }

    const std::map<std::string, int, std::less<>>& UpgradeOverrideStartPriceData() const { return _startPrices; }
    const std::map<std::string, int, std::less<>>& UpgradeOverrideCostPerLevelPriceData() const {
        return _perLevelPrices;
    }

    // The record the copies write to, or null without a game manager; saving it.
    ActiveSaveData* Record() const;
    // Settles the money for saving (the score into the record), as before a purchase is stored.
    void SettleMoneyForSave() const;

    platform::Event<> OnLoadUpgrades;
    platform::Event<> OnActivateUpgrades;

private:
    bool _isInitialized = false;
    std::map<std::string, int, std::less<>> _startPrices;
    std::map<std::string, int, std::less<>> _perLevelPrices;
    std::vector<std::unique_ptr<UpgradeBase>> _clones;
};

}  // namespace Game
