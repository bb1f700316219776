/*
 * Keeps what the player owns, has been shown, has unlocked and wears, and works out which end-game
 * reward comes next. Initialize loads the save, clones the catalogue, repairs the worn names,
 * merges saved entries into the clones, then lays remote configuration over them. From then on the
 * player's state lives both in the clones' flags and in the saved text lists; purchases and
 * unlocks change both, write the save, then notify listeners. The reward methods share a map keyed
 * by level, filled during start-up, and the current reward chosen from it.
 */
#include "cosmetics/manager/cosmetic_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cosmetics/data/cosmetic_encoder.h"
#include "platform/core/log.h"
#include "remote/cosmetic_remote_keys.h"
#include "remote/publisher_extension.h"

namespace Game {

// One catalogue as the manager keeps it: the clones, the saved list and the worn name.
template <class T>
struct CosmeticManager::Catalogue {
    // The members are references into the manager and its resources, so a Catalogue is a
    // short-lived view: pushing to savedList changes _saveData directly, and the view must not
    // outlive the manager.
    NamedMap<std::shared_ptr<T>>& clones;
    std::vector<std::string>& savedList;
    std::string& currentName;
    const std::shared_ptr<const T>& defaultData;
};

namespace {

// Plain joining is enough because each record written by the encoder ends with its own '/'.
std::string Joined(const std::vector<std::string>& list) {
    std::string joined;
    for (const std::string& entry : list) joined += entry;
    return joined;
}

// The player's state of `flags` only, the way a saved entry carries it.
CosmeticFlags PlayerState(const CosmeticFlags& flags) {
    CosmeticFlags state;
    state.purchased = flags.purchased;
    state.showed = flags.showed;
    state.unlocked = flags.unlocked;
    return state;
}

// Touches these three flags and leaves the six configuration flags of `to` as they were.
void CopyPlayerState(const CosmeticFlags& from, CosmeticFlags& to) {
    to.purchased = from.purchased;
    to.showed = from.showed;
    to.unlocked = from.unlocked;
}

// Sort key of the store list.
int64_t StoreOrder(const CosmeticData& data, bool isDefault) {
    // Gives the order default, then rewards by level, then the rest: the default gets 0, rewards
    // at levels 5 and 12 get 5 and 12, and other cosmetics share one large key that puts them
    // last.
    if (isDefault) return 0;
    if (data.endGameReward) return data.endGameRewardOrder;
    return 999999999;
}

}  // namespace

void CosmeticManager::InitializeOnStartUp(ILevelGameManager& gameManager) { Initialize(&gameManager, resources); }

void CosmeticManager::Initialize(ILevelGameManager* gameManager,
                                 std::shared_ptr<const CosmeticResources> resourceContainer) {
    // A second call does nothing; running the steps again would add to dictionaries and a reward
    // map that are already filled.
    if (_isInitialized) return;
    _gameManager = CollaboratorRef<ILevelGameManager>(gameManager);
    _cosmeticResources = resourceContainer ? std::move(resourceContainer) : CosmeticResources::Builtin();
    CosmeticLocalDiskSaveManager::Loaded loaded = _saveManager.Load();
    // With no loaded record the manager starts from a default save, which the steps below fill
    // with the default worn names and one entry per cosmetic.
    _saveData = loaded.record ? std::move(*loaded.record) : CosmeticSaveData{};
    // The save must be loaded before this, since saved entries decide which rewards are still
    // open. InitCurrents comes after it because it looks up worn names among the clones.
    InitDictionaries();
    InitCurrents();
    Catalogue<CostumeData> costumes{_costumeDataDict, _saveData.CostumeList, _saveData.CurrentCostume,
                                    _cosmeticResources->Costumes().defaultCostumeData};
    Catalogue<AccessoryData> accessories{_accessoryDataDict, _saveData.AccessoryList, _saveData.CurrentAccessory,
                                         _cosmeticResources->Accessories().defaultAccessoryData};
    // Saved lists are merged before remote configuration: InitRemote replaces a clone's flags but
    // carries over its player state, which must already be the saved one. It also means `allowed`
    // has its authored value during this step.
    InitSavedList(costumes);
    InitSavedList(accessories);
    InitRemote(costumes, CosmeticRemoteKeys::CostumeKey, _cosmeticResources->Costumes().SetAndGetLocalRemoteKey(),
               true);
    // With false here, the end-game fields of accessory clones stay as authored; the costume call
    // above overlays them from the remote reward string.
    InitRemote(accessories, CosmeticRemoteKeys::AccessoryKey,
               _cosmeticResources->Accessories().SetAndGetLocalRemoteKey(), false);
    SaveAll();
    _isInitialized = true;
    // The delayed step compares rewards with the player's level, so it is scheduled only when
    // there is a game manager to ask.
    if (_gameManager) Invoke([this] { DelayedInit(); }, kDelayedInitSeconds);
}

int32_t CosmeticManager::LevelNumber() const {
    const ILevelGameManager* gameManager = _gameManager.get();
    // The const_cast is needed to call SaveData() from a const method. Without a game manager the
    // level is 0, so the reward methods, which add one, work with level 1.
    return gameManager ? const_cast<ILevelGameManager*>(gameManager)->SaveData().levelNumber : 0;
}

void CosmeticManager::InitDictionaries() {
    const CostumeContainer& costumes = _cosmeticResources->Costumes();
    const AccessoryContainer& accessories = _cosmeticResources->Accessories();
    // The casts give both pointers one base type so they can share a list. A default that is not
    // purchased and unlocked is logged and left unchanged.
    for (const CosmeticData* fallback : {static_cast<const CosmeticData*>(costumes.defaultCostumeData.get()),
                                         static_cast<const CosmeticData*>(accessories.defaultAccessoryData.get())}) {
        if (!fallback->flags.purchased || !fallback->flags.unlocked) {
            platform::log::Debug("default cosmetic " + fallback->cosmeticName + " should be purchased and unlocked");
        }
    }
    const CosmeticEncoder::VariationOrder rewards = CosmeticEncoder::TryGetVariationOrder(PublisherExtension::GetRemoteString(
        CosmeticRemoteKeys::EndGameRewardKey, _cosmeticResources->SetAndGetLocalEndGameRemoteKey()));
    const NamedMap<CosmeticFlags> savedCostumes = CosmeticEncoder::GetCosmeticFlags(Joined(_saveData.CostumeList));
    const NamedMap<CosmeticFlags> savedAccessories = CosmeticEncoder::GetCosmeticFlags(Joined(_saveData.AccessoryList));

    const auto addReward = [&](const std::shared_ptr<CosmeticData>& clone, const NamedMap<CosmeticFlags>& saved,
                               const std::string& defaultName) {
        const CosmeticFlags* entry = saved.Find(clone->cosmeticName);
        // A cosmetic already bought or unlocked is not offered as a reward again. An entry that is
        // merely showed still qualifies.
        if (entry && (entry->purchased || entry->unlocked)) return;
        const bool* isReward = rewards.endGameReward.Find(clone->cosmeticName);
        const int32_t* level = rewards.endGameRewardOrder.Find(clone->cosmeticName);
        if (clone->cosmeticName == defaultName || !isReward || !*isReward || !level) return;
        // emplace keeps the first cosmetic of a level. Costumes are added before accessories, so
        // when both claim level 5 the costume gets it and the accessory is logged.
        if (!_rewardDataDict.emplace(*level, clone).second) {
            platform::log::Warning("reward level " + std::to_string(*level) + " is given twice; " +
                                   clone->cosmeticName + " is left out");
        }
    };
    for (const auto& costume : costumes.costumeDataList) {
        // The manager changes flags, cost and reward fields on the clone and not on the
        // container's entry. The cast is unchecked and relies on a costume entry cloning to a
        // CostumeData.
        auto clone = std::static_pointer_cast<CostumeData>(costume->Clone());
        _costumeDataDict.TryAdd(clone->cosmeticName, clone);
        addReward(clone, savedCostumes, costumes.defaultCostumeData->cosmeticName);
    }
    for (const auto& accessory : accessories.accessoryDataList) {
        auto clone = std::static_pointer_cast<AccessoryData>(accessory->Clone());
        _accessoryDataDict.TryAdd(clone->cosmeticName, clone);
        addReward(clone, savedAccessories, accessories.defaultAccessoryData->cosmeticName);
    }
    // The map is ordered by level, so its last key is the highest reward level. With no rewards
    // this is 0, and CheckOverMaxLevel is then true from level 0 on.
    _maxLevel = _rewardDataDict.empty() ? 0 : _rewardDataDict.rbegin()->first;
}

void CosmeticManager::InitCurrents() {
    const auto& defaultCostume = _cosmeticResources->Costumes().defaultCostumeData;
    // A saved name that is no longer in the catalogue falls back to the default, so the worn name
    // can be found among the clones as long as the default is listed there.
    if (_saveData.CurrentCostume.empty() || !_costumeDataDict.Contains(_saveData.CurrentCostume)) {
        _saveData.CurrentCostume = defaultCostume->cosmeticName;
    }
    if (!defaultCostume->flags.available) {
        platform::log::Debug("Default Costume must be available: " + defaultCostume->cosmeticName);
    }
    const auto& defaultAccessory = _cosmeticResources->Accessories().defaultAccessoryData;
    if (_saveData.CurrentAccessory.empty() || !_accessoryDataDict.Contains(_saveData.CurrentAccessory)) {
        _saveData.CurrentAccessory = defaultAccessory->cosmeticName;
    }
    if (!defaultAccessory->flags.available) {
        platform::log::Debug("Default Accessory must be available: " + defaultAccessory->cosmeticName);
    }
}

template <class T>
void CosmeticManager::InitSavedList(Catalogue<T>& catalogue) {
    for (auto& [name, clone] : catalogue.clones) {
        // Decoded afresh for each clone because the loop body changes the list. `entry` points
        // into this map, so the map has to live until the end of the iteration.
        const NamedMap<CosmeticFlags> saved = CosmeticEncoder::GetCosmeticFlags(Joined(catalogue.savedList));
        const CosmeticFlags* entry = saved.Find(name);
        if (!entry) {
            // A cosmetic the save does not know yet gets its first entry from the authored flags.
            catalogue.savedList.push_back(CosmeticEncoder::GetVariationKey(name, clone->flags));
        } else if (!clone->flags.allowed || entry->purchased) {
            // The entry stays as saved; the clone takes the player's state from it, so a later
            // change of this cosmetic writes that state back instead of the authored one.
            CopyPlayerState(*entry, clone->flags);
        } else {
            // Both flags are merged with "or", so they can be gained but not lost: a cosmetic
            // saved as unlocked stays so even if authored locked, and one newly authored as showed
            // becomes showed.
            clone->flags.showed = clone->flags.showed || entry->showed;
            clone->flags.unlocked = clone->flags.unlocked || entry->unlocked;
            // Purchased is written from the clone, so an entry saved as not owned becomes owned
            // when the catalogue authors it so. The rewritten entry moves to the end of the list.
            SaveSpecific(catalogue.savedList, name, clone->flags);
        }
    }
}

template <class T>
void CosmeticManager::InitRemote(Catalogue<T>& catalogue, std::string_view key, const std::string& defaultValue,
                                 bool withEndGame) {
    const std::string remote = PublisherExtension::GetRemoteString(key, defaultValue);
    // Flags and costs are read from the same string with the same checks, so a name found in one
    // map is found in the other.
    const NamedMap<CosmeticFlags> flags = CosmeticEncoder::GetRemoteCosmeticFlags(remote);
    const NamedMap<int32_t> costs = CosmeticEncoder::GetRemoteCosmeticCost(remote);
    CosmeticEncoder::VariationOrder rewards;
    if (withEndGame) {
        rewards = CosmeticEncoder::TryGetVariationOrder(PublisherExtension::GetRemoteString(
            CosmeticRemoteKeys::EndGameRewardKey, _cosmeticResources->SetAndGetLocalEndGameRemoteKey()));
    }
    for (auto& [name, clone] : catalogue.clones) {
        const CosmeticFlags* remoteFlags = flags.Find(name);
        // A cosmetic without a valid remote record keeps its authored configuration, including its
        // end-game fields, as the rest of the loop is skipped.
        if (!remoteFlags) continue;
        CosmeticFlags merged = *remoteFlags;
        // Parsed remote flags have the player's three flags false. Copying them from the clone
        // before the assignment keeps a purchase or unlock from being wiped.
        CopyPlayerState(clone->flags, merged);
        clone->flags = merged;
        if (const int32_t* cost = costs.Find(name)) clone->cost = *cost;
        // When withEndGame is false `rewards` is empty, so this finds nothing. When a name is
        // found, the order lookup may be dereferenced because the parser adds each name to both
        // maps.
        if (const bool* isReward = rewards.endGameReward.Find(name)) {
            clone->endGameReward = *isReward;
            clone->endGameRewardOrder = *rewards.endGameRewardOrder.Find(name);
        }
    }
}

// Catches up on rewards whose level the player has already reached, for example a costume made a
// reward for level 5 when the player is at level 8.
void CosmeticManager::DelayedInit() {
    if (!_gameManager) return;
    const int32_t levelNumber = LevelNumber();
    for (auto& [name, clone] : _costumeDataDict) {
        // Passing false leaves LastUnlockedCosmeticLevel alone, so catching up does not move the
        // start of the progress span. Each match is saved and announced to listeners.
        if (clone->endGameReward && clone->endGameRewardOrder <= levelNumber) UnlockCostume(*clone, false);
    }
    for (auto& [name, clone] : _accessoryDataDict) {
        if (clone->endGameReward && clone->endGameRewardOrder <= levelNumber) UnlockAccessory(*clone, false);
    }
}

std::shared_ptr<CostumeData> CosmeticManager::GetCurrentCostumeData() const {
    return GetSpecificCostumeData(_saveData.CurrentCostume);
}

std::shared_ptr<AccessoryData> CosmeticManager::GetCurrentAccessoryData() const {
    return GetSpesificAccessoryData(_saveData.CurrentAccessory);
}

// Hands out the manager's own clone, not a copy, so changes made through it are seen here. An
// unknown name gives null.
std::shared_ptr<CostumeData> CosmeticManager::GetSpecificCostumeData(std::string_view name) const {
    const auto* found = _costumeDataDict.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<AccessoryData> CosmeticManager::GetSpesificAccessoryData(std::string_view name) const {
    const auto* found = _accessoryDataDict.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<CosmeticData> CosmeticManager::GetSpecificCosmeticData(CosmeticKind kind, std::string_view name) const {
    if (kind == CosmeticKind::Costume) return GetSpecificCostumeData(name);
    return GetSpesificAccessoryData(name);
}

std::vector<std::shared_ptr<CostumeData>> CosmeticManager::GetUnfilteredCostumeDataList() const {
    std::vector<std::shared_ptr<CostumeData>> list;
    for (const auto& [name, clone] : _costumeDataDict) list.push_back(clone);
    return list;
}

template <class T>
std::vector<std::shared_ptr<T>> CosmeticManager::StoreList(Catalogue<T>& catalogue) {
    std::vector<std::shared_ptr<T>> list;
    // Walks the saved list and not the clones, so cosmetics start in saved order. The decoded map
    // owns its names and lives for the whole loop.
    for (const auto& [name, entry] : CosmeticEncoder::GetCosmeticFlags(Joined(catalogue.savedList))) {
        auto* clone = catalogue.clones.Find(name);
        // A saved name with no clone is left out of the store while its entry stays in the save.
        if (!clone || !(*clone)->flags.allowed) continue;
        // An owned cosmetic remains listed after it stops being available, so the player can still
        // wear it.
        if (!(*clone)->flags.available && !entry.purchased) continue;
        // Brings the clone's player flags into line with the saved entry before the store sees it.
        CopyPlayerState(entry, (*clone)->flags);
        list.push_back(*clone);
    }
    const std::string& defaultName = catalogue.defaultData->cosmeticName;
    // The sort must be stable: cosmetics that are neither default nor reward share one key, and
    // their saved order is what separates them.
    std::stable_sort(list.begin(), list.end(), [&defaultName](const auto& a, const auto& b) {
        return StoreOrder(*a, a->cosmeticName == defaultName) < StoreOrder(*b, b->cosmeticName == defaultName);
    });
    return list;
}

std::vector<std::shared_ptr<CostumeData>> CosmeticManager::GetCostumeDataList() {
    Catalogue<CostumeData> costumes{_costumeDataDict, _saveData.CostumeList, _saveData.CurrentCostume,
                                    _cosmeticResources->Costumes().defaultCostumeData};
    return StoreList(costumes);
}

std::vector<std::shared_ptr<AccessoryData>> CosmeticManager::GetAccessoryDataList() {
    Catalogue<AccessoryData> accessories{_accessoryDataDict, _saveData.AccessoryList, _saveData.CurrentAccessory,
                                         _cosmeticResources->Accessories().defaultAccessoryData};
    return StoreList(accessories);
}

// An unknown name leaves the worn costume unchanged and raises nothing.
void CosmeticManager::ChangeCurrentCostume(std::string_view name) {
    std::shared_ptr<CostumeData> clone = GetSpecificCostumeData(name);
    if (!clone) return;
    _saveData.CurrentCostume = clone->cosmeticName;
    // The new name is stored first, so a listener that asks for the current costume gets the new
    // one. The save is written after the listeners have run.
    OnChangeCurrentCostume.Raise(*clone);
    SaveAll();
}

void CosmeticManager::ChangeCurrentAccessory(std::string_view name) {
    std::shared_ptr<AccessoryData> clone = GetSpesificAccessoryData(name);
    if (!clone) return;
    _saveData.CurrentAccessory = clone->cosmeticName;
    OnChangeAccessoryCostume.Raise(*clone);
    SaveAll();
}

void CosmeticManager::ChangeCurrent(const CosmeticData& data) {
    if (data.Kind() == CosmeticKind::Costume) {
        ChangeCurrentCostume(data.cosmeticName);
    } else {
        ChangeCurrentAccessory(data.cosmeticName);
    }
}

// Saving comes before the event, so listeners that call IsOwned see the purchase. All three player
// flags are written from `data`, so pass the manager's clone and not an object with outdated
// flags.
void CosmeticManager::PurchaseCostume(CostumeData& data) {
    data.flags.purchased = true;
    SaveSpecificForCostume(data.cosmeticName, data.flags);
    OnCosmeticStateChanged.Raise(data);
}

void CosmeticManager::PurchaseAccessory(AccessoryData& data) {
    data.flags.purchased = true;
    SaveSpecificForAccessory(data.cosmeticName, data.flags);
    OnCosmeticStateChanged.Raise(data);
}

void CosmeticManager::Purchase(CosmeticData& data) {
    // The real type picks the typed method and with it the saved list and event argument; an
    // object of neither type is left alone.
    if (auto* costume = dynamic_cast<CostumeData*>(&data)) {
        PurchaseCostume(*costume);
    } else if (auto* accessory = dynamic_cast<AccessoryData*>(&data)) {
        PurchaseAccessory(*accessory);
    }
}

void CosmeticManager::UnlockCostume(CostumeData& data, bool saveLast) {
    data.flags.unlocked = true;
    // Done before the entry is saved because SaveSpecificForCostume ends by writing the whole
    // record, so the level and the flag go out in one write.
    if (saveLast) SaveLastUnlockLevel();
    SaveSpecificForCostume(data.cosmeticName, data.flags);
    OnCosmeticStateChanged.Raise(data);
}

void CosmeticManager::UnlockAccessory(AccessoryData& data, bool saveLast) {
    data.flags.unlocked = true;
    if (saveLast) SaveLastUnlockLevel();
    SaveSpecificForAccessory(data.cosmeticName, data.flags);
    OnCosmeticStateChanged.Raise(data);
}

void CosmeticManager::Unlock(CosmeticData& data, bool saveLast) {
    if (auto* costume = dynamic_cast<CostumeData*>(&data)) {
        UnlockCostume(*costume, saveLast);
    } else if (auto* accessory = dynamic_cast<AccessoryData*>(&data)) {
        UnlockAccessory(*accessory, saveLast);
    }
}

// Stores the level being played, one past the saved number: with levelNumber 4 it records 5.
// GetNextEndRewardedCosmeticData measures progress from here.
void CosmeticManager::SaveLastUnlockLevel() { _saveData.LastUnlockedCosmeticLevel = LevelNumber() + 1; }

void CosmeticManager::SaveSpecific(std::vector<std::string>& list, std::string_view name, const CosmeticFlags& flags) {
    // Every element that holds a record of this name goes, however it was written.
    std::erase_if(list, [name](const std::string& entry) {
        // Decoding compares whole names, so saving "hat" does not remove "hat2,1,0,0/". `name` is
        // used again after the erase and so must not view text inside `list`.
        return CosmeticEncoder::GetCosmeticFlags(entry).Contains(name);
    });
    list.push_back(CosmeticEncoder::GetVariationKey(name, PlayerState(flags)));
}

void CosmeticManager::SaveSpecificForCostume(std::string_view name, const CosmeticFlags& flags) {
    SaveSpecific(_saveData.CostumeList, name, flags);
    SaveAll();
}

void CosmeticManager::SaveSpecificForAccessory(std::string_view name, const CosmeticFlags& flags) {
    SaveSpecific(_saveData.AccessoryList, name, flags);
    SaveAll();
}

void CosmeticManager::SaveAll() {
    // The resources are set in Initialize just before the save is loaded. Before that _saveData is
    // still blank, and writing it would replace the player's stored record.
    if (!_cosmeticResources) {
        platform::log::Debug("cosmetics not saved: the manager is not initialised");
        return;
    }
    (void)_saveManager.Save(_saveData);
}

std::shared_ptr<CosmeticData> CosmeticManager::GetEndRewardCosmeticData() const {
    // Looks for a reward at exactly the level being played: levelNumber 4 finds the reward of
    // level 5, and null means this level has none.
    const auto found = _rewardDataDict.find(LevelNumber() + 1);
    return found == _rewardDataDict.end() ? nullptr : found->second;
}

std::shared_ptr<CosmeticData> CosmeticManager::GetNextEndRewardedCosmeticData(float& percent) {
    const int32_t activeLevel = LevelNumber() + 1;
    // -1 tells the caller there is no further reward. In that case the stored percent and current
    // reward keep their earlier values.
    percent = -1.0f;
    if (_rewardDataDict.empty()) return nullptr;
    // lower_bound includes the active level itself, so a reward due on this very level counts as
    // the next one.
    const auto next = _rewardDataDict.lower_bound(activeLevel);
    if (next == _rewardDataDict.end()) return nullptr;
    const int32_t last = _saveData.LastUnlockedCosmeticLevel;
    // Worked in double so that the subtraction cannot overflow and the division below keeps its
    // fraction.
    const double span = static_cast<double>(next->first) - last;
    // A record whose last unlock lies at or past the level being played (a progress file
    // reset while the cosmetics file stayed) counts from the start of the span.
    const double done = std::clamp(static_cast<double>(activeLevel) - last, 0.0, std::max(span, 0.0));
    // With the last unlock at 5, the next reward at 10 and level 7 being played, this is 2 / 5 =
    // 0.4. A span of zero or less gives 1 and avoids the division; the upper bound above is raised
    // to at least 0 because std::clamp needs its limits in order.
    percent = span <= 0.0 ? 1.0f : static_cast<float>(done / span);
    _currentPercent = percent;
    _currentEndReward = next->second;
    return next->second;
}

// True once the highest reward level is completed: with a last reward at 10, levelNumber 9
// (playing 10) is still false and 10 is true.
bool CosmeticManager::CheckOverMaxLevel() const { return LevelNumber() >= _maxLevel; }

bool CosmeticManager::IsDefault(const CosmeticData& data) const {
    if (!_cosmeticResources) return false;
    // The kind picks which catalogue's default to compare with. Names are compared and not
    // addresses, because `data` is usually a clone.
    const auto& defaultData = data.Kind() == CosmeticKind::Costume
                                  ? static_cast<const CosmeticData&>(*_cosmeticResources->Costumes().defaultCostumeData)
                                  : static_cast<const CosmeticData&>(*_cosmeticResources->Accessories().defaultAccessoryData);
    return defaultData.cosmeticName == data.cosmeticName;
}

bool CosmeticManager::IsOwned(const CosmeticData& data) const {
    // The default counts as owned whatever its saved entry says.
    if (IsDefault(data)) return true;
    // Ownership is read from the saved list and not from data.flags, so a clone and the
    // catalogue's own entry get the same answer.
    const auto& list = data.Kind() == CosmeticKind::Costume ? _saveData.CostumeList : _saveData.AccessoryList;
    // The decoded flags must outlive the lookup into them.
    const auto flags = CosmeticEncoder::GetCosmeticFlags(Joined(list));
    const CosmeticFlags* entry = flags.Find(data.cosmeticName);
    return entry && entry->purchased;
}

int CosmeticManager::OwnedCount() const {
    int owned = 0;
    // Goes through IsOwned, so a default cosmetic present among the clones is counted too.
    for (const auto& [name, clone] : _costumeDataDict) owned += IsOwned(*clone) ? 1 : 0;
    for (const auto& [name, clone] : _accessoryDataDict) owned += IsOwned(*clone) ? 1 : 0;
    return owned;
}

void CosmeticManager::PrepareNextEndReward() {
    float percent = 0.0f;
    // Called for its side effect of setting the current reward and percent; the returned values
    // are not needed.
    GetNextEndRewardedCosmeticData(percent);
}

// Acts on the reward chosen by the last successful GetNextEndRewardedCosmeticData, so
// PrepareNextEndReward or that method has to run first. Until then this does nothing.
void CosmeticManager::UnlockEndRewardCosmetic() {
    // The current reward stays set once the last one is won: the levels after it unlock nothing.
    if (!_currentEndReward || CheckOverMaxLevel() || _currentEndReward->flags.unlocked) return;
    // Passing true records the level being played as the last unlock, which starts the next
    // progress span there.
    Unlock(*_currentEndReward, true);
}

// Gives copies of the name and the two picture names, silhouette first, or nothing until a reward
// has been chosen.
std::optional<EndRewardCosmetic> CosmeticManager::CurrentEndRewardCosmetic() const {
    if (!_currentEndReward) return std::nullopt;
    return EndRewardCosmetic{_currentEndReward->cosmeticName, _currentEndReward->siluetSprite,
                             _currentEndReward->cosmeticSprite};
}

}  // namespace Game
