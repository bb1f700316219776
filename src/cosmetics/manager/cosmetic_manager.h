#pragma once
// CosmeticManager: the scene service that owns the player's cosmetics at run time. It merges
// the authored catalogues, the remote configuration and the cosmetic save file, answers what
// is worn and what the store lists, buys, unlocks and wears cosmetics, and runs the
// level-progress reward (cosmetics given when the player reaches a set level).
//
// It is the only writer of the cosmetic save file: every purchase, unlock and change of the
// worn item writes the file at once. It works on clones of the catalogue entries, so the
// authored assets never change; every lookup by name answers the clones.
//
// Level numbers: the progress record's levelNumber counts completed levels (zero-based); the
// level being played is levelNumber + 1. Reward levels (endGameRewardOrder) and the save's
// LastUnlockedCosmeticLevel are one-based.
//
// Index:
//   start-up   Initialize (from the start-up continuation), the catch-up unlock 0.15 s later
//   worn       GetCurrent..., Change...  (raise OnChangeCurrentCostume / OnChangeAccessoryCostume)
//   store      Get...DataList, Purchase..., Unlock...
//   rewards    GetNextEndRewardedCosmeticData, CheckOverMaxLevel, the level and win-screen views

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cosmetics/data/cosmetic_catalogue.h"
#include "cosmetics/data/named_map.h"
#include "cosmetics/save/cosmetic_local_disk_save_manager.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/game/start_up_collaborators.h"
#include "shell/level/level_collaborators.h"
#include "shell/ui/level_screen_parts.h"

namespace Game {

class CosmeticManager : public platform::Component,
                        public IStartUpCosmetics,
                        public ILevelCosmetics,
                        public IEndRewardSource {
public:
    static constexpr float kDelayedInitSeconds = 0.15f;

    // Scene setting: the catalogues. Empty: the built-in resources (Cosmetic_Resources).
    std::shared_ptr<const CosmeticResources> resources;

    platform::Event<const CostumeData&> OnChangeCurrentCostume;
    platform::Event<const AccessoryData&> OnChangeAccessoryCostume;
    // Raised after a cosmetic is purchased or unlocked (and saved), with the cosmetic.
    platform::Event<const CosmeticData&> OnCosmeticStateChanged;

    // Runs once; `gameManager` may be null (level 0 is assumed and no catch-up runs).
    void Initialize(ILevelGameManager* gameManager, std::shared_ptr<const CosmeticResources> resourceContainer);
    bool IsInitialized() const { return _isInitialized; }
    const CosmeticResources* Resources() const { return _cosmeticResources.get(); }

    // Worn items: the clone the save names (never empty after Initialize).
    std::shared_ptr<CostumeData> GetCurrentCostumeData() const;
    std::shared_ptr<AccessoryData> GetCurrentAccessoryData() const;
    std::shared_ptr<CostumeData> GetSpecificCostumeData(std::string_view name) const;
    std::shared_ptr<AccessoryData> GetSpesificAccessoryData(std::string_view name) const;
    std::shared_ptr<CosmeticData> GetSpecificCosmeticData(CosmeticKind kind, std::string_view name) const;
    std::vector<std::shared_ptr<CostumeData>> GetUnfilteredCostumeDataList() const;

    // The store's lists: allowed items that are available or owned, with the player's state
    // from the save; the default first, then level rewards by level, then the rest in saved order.
    std::vector<std::shared_ptr<CostumeData>> GetCostumeDataList();
    std::vector<std::shared_ptr<AccessoryData>> GetAccessoryDataList();

    // Any other name changes nothing and saves nothing.
    void ChangeCurrentCostume(std::string_view name);
    void ChangeCurrentAccessory(std::string_view name);
    void ChangeCurrent(const CosmeticData& data);

    void PurchaseCostume(CostumeData& data);
    void PurchaseAccessory(AccessoryData& data);
    void Purchase(CosmeticData& data);
    // With `saveLast`, LastUnlockedCosmeticLevel becomes the level being played first.
    void UnlockCostume(CostumeData& data, bool saveLast = true);
    void UnlockAccessory(AccessoryData& data, bool saveLast = true);
    void Unlock(CosmeticData& data, bool saveLast = true);

    // Replace the cosmetic's saved entry (the list keeps one per name; the changed one last).
    void SaveSpecificForCostume(std::string_view name, const CosmeticFlags& flags);
    void SaveSpecificForAccessory(std::string_view name, const CosmeticFlags& flags);
    void SaveAll();

    // The cosmetic whose reward level is the level being played, or null.
    std::shared_ptr<CosmeticData> GetEndRewardCosmeticData() const;
    // The next reward at or after the level being played and the progress towards it (0..1;
    // -1 and null without rewards). Callers check CheckOverMaxLevel first.
    std::shared_ptr<CosmeticData> GetNextEndRewardedCosmeticData(float& percent);
    // True when no level reward is left ahead.
    bool CheckOverMaxLevel() const;
    const std::shared_ptr<CosmeticData>& CurrentEndRewardedCosmeticData() const { return _currentEndReward; }
    float CurrentPercent() const { return _currentPercent; }

    // The default items of the catalogues count as owned.
    bool IsDefault(const CosmeticData& data) const;
    bool IsOwned(const CosmeticData& data) const;
    // Purchased cosmetics, defaults included.
    int OwnedCount() const;
    const CosmeticSaveData& SaveData() const { return _saveData; }

    // IStartUpCosmetics.
    void InitializeOnStartUp(ILevelGameManager& gameManager) override;
    // ILevelCosmetics.
    bool PassedLastRewardLevel() const override { return CheckOverMaxLevel(); }
    void PrepareNextEndReward() override;
    bool HasEndRewardCosmetic() const override { return _currentEndReward != nullptr; }
    float EndRewardProgress() const override { return _currentPercent; }
    // Unlocks the current reward with saveLast; nothing past the last reward level or when it
    // is unlocked already.
    void UnlockEndRewardCosmetic() override;
    // IEndRewardSource.
    bool HasPassedLastRewardLevel() const override { return CheckOverMaxLevel(); }
    std::optional<EndRewardCosmetic> CurrentEndRewardCosmetic() const override;
    float CurrentEndRewardProgress() const override { return _currentPercent; }

private:
    template <class T>
    struct Catalogue;

    int32_t LevelNumber() const;
    void InitDictionaries();
    void InitCurrents();
    template <class T>
    void InitSavedList(Catalogue<T>& catalogue);
    template <class T>
    void InitRemote(Catalogue<T>& catalogue, std::string_view key, const std::string& defaultValue,
                    bool withEndGame);
    template <class T>
    std::vector<std::shared_ptr<T>> StoreList(Catalogue<T>& catalogue);
    void SaveSpecific(std::vector<std::string>& list, std::string_view name, const CosmeticFlags& flags);
    void SaveLastUnlockLevel();
    void DelayedInit();

    std::shared_ptr<const CosmeticResources> _cosmeticResources;
    CosmeticSaveData _saveData;
    CosmeticLocalDiskSaveManager _saveManager;
    NamedMap<std::shared_ptr<CostumeData>> _costumeDataDict;
    NamedMap<std::shared_ptr<AccessoryData>> _accessoryDataDict;
    std::map<int32_t, std::shared_ptr<CosmeticData>> _rewardDataDict;
    std::shared_ptr<CosmeticData> _currentEndReward;
    float _currentPercent = 0.0f;
    int32_t _maxLevel = 0;
    CollaboratorRef<ILevelGameManager> _gameManager;
    bool _isInitialized = false;
};

}  // namespace Game
