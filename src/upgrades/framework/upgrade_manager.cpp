/*
 * Turns the authored upgrades into run-time copies, one per key, and moves state between those
 * copies and the save record. Price overrides are parsed into two maps before the copying, because
 * CloneData reads them while it makes a copy; a copy that already exists keeps its prices. Loading
 * first copies whatever is still missing, then walks the copies rather than the saved entries, so
 * an entry with an unknown key is simply passed over. The record is looked up through the game
 * manager at each use and is not cached here.
 */
#include "upgrades/framework/upgrade_manager.h"

#include <algorithm>
#include <charconv>
#include <cctype>

#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level_game_manager.h"
#include "shell/save/active_save_data.h"

namespace Game {

namespace {

// Empty pieces are kept, so there is one part more than there are separators: "a,,5" gives three
// parts and an empty text gives one. The parts are views into the caller's text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A whole 32-bit number, the whole text (spaces around it allowed); nothing otherwise.
std::optional<int> ParseInt32(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so one plus is dropped first: " +25 " reads
    // as 25.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, which turns down "12x" and "1.5"; the error
    // code catches numbers beyond 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void UpgradeManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    SetRemoteData();
    CloneData();
}

void UpgradeManager::SetRemoteData() {
    const std::string text = PublisherExtension::GetRemoteString(RemoteKeys::OverrideUpgradePriceDataKey, "");
    if (Trim(text).empty()) return;
    for (std::string_view item : Split(text, ItemSeparator)) {
        if (Trim(item).empty()) continue;
        const std::vector<std::string_view> parts = Split(item, VariableSeparator);
        if (parts.size() != 3) continue;
        const std::string key(Trim(parts[0]));
        const std::optional<int> start = ParseInt32(parts[1]);
        const std::optional<int> perLevel = ParseInt32(parts[2]);
        // Both prices must parse before either is stored, so the two maps hold the same keys and
        // "a,10,x" changes nothing. With "a,10,5/a,20,8" the first item wins and key a keeps 10
        // and 5.
        if (!start || !perLevel || _startPrices.count(key) || _perLevelPrices.count(key)) continue;
        _startPrices[key] = *start;
        _perLevelPrices[key] = *perLevel;
    }
}

void UpgradeManager::CloneData() {
    for (const std::shared_ptr<const UpgradeBase>& asset : allUpgradesList) {
        // Skipping keys that already have a copy makes this repeatable: Initialize and every load
        // call it. Among authored upgrades with the same key, the first in the list wins.
        if (!asset || GetUpgradeClone(asset->UpgradeKeyName())) continue;
        std::unique_ptr<UpgradeBase> copy = asset->Clone();
        copy->AttachTo(this);
        const std::string& key = copy->UpgradeKeyName();
        // Overrides go to the copy alone; the authored asset is const and keeps its own prices.
        if (auto start = _startPrices.find(key); start != _startPrices.end()) copy->ChangeStartCost(start->second);
        if (auto perLevel = _perLevelPrices.find(key); perLevel != _perLevelPrices.end())
            copy->ChangeCostPerLevel(perLevel->second);
        _clones.push_back(std::move(copy));
    }
}

void UpgradeManager::LoadAllUpgrades(const std::vector<UpgradeSaveData>& saved) {
    CloneData();
    // The entries written below may be the very list passed in: work on a copy of it.
    const std::vector<UpgradeSaveData> entries = saved;
    for (const std::unique_ptr<UpgradeBase>& copy : _clones) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const UpgradeSaveData& e) {
            return e.upgradeKeyName == copy->UpgradeKeyName();
        });
        if (entry != entries.end()) {
            // The level is set before ApplyUpgradeFromSave so that the virtual hook sees the saved
            // level and not the copy's previous one.
            copy->SetUpgradeLevel(entry->upgradeLevel);
            copy->ApplyUpgradeFromSave();
        } else if (ActiveSaveData* record = Record()) {
            // Only the new entry is capped: a copy at level 120 with a maximum of 99 writes 99 and
            // itself stays at 120.
            record->SetUpgrade(UpgradeSaveData(copy->UpgradeKeyName(),
                                               std::min(copy->UpgradeLevelContainer(), copy->MaxReachableLevel()), 0));
        }
    }
}

// Returns a copy of the first entry with the upgrade's key, so changing the result does not change
// the record.
std::optional<UpgradeSaveData> UpgradeManager::GetUpgradeSaveData(const UpgradeBase& upgrade) const {
    const ActiveSaveData* record = Record();
    if (!record) return std::nullopt;
    for (const UpgradeSaveData& entry : record->allUpgradeSaveDataList) {
        if (entry.upgradeKeyName == upgrade.UpgradeKeyName()) return entry;
    }
    return std::nullopt;
}

// The manager keeps ownership of the returned copy. Copies live on the heap, so the pointer stays
// valid when the list grows.
UpgradeBase* UpgradeManager::GetUpgradeClone(std::string_view key) const {
    for (const std::unique_ptr<UpgradeBase>& copy : _clones) {
        if (copy->UpgradeKeyName() == key) return copy.get();
    }
    return nullptr;
}

void UpgradeManager::ResetUpgrades() {
    for (const std::unique_ptr<UpgradeBase>& copy : _clones) {
        if (UpgradeBase* clone = copy->GetClone()) clone->ResetUpgrade();
    }
}

void UpgradeManager::ResetUpgrade(std::string_view key) {
    if (UpgradeBase* copy = GetUpgradeClone(key)) copy->ResetUpgrade();
}

// The result points into the game manager's own data, so fetch it again for each use instead of
// keeping it across levels.
ActiveSaveData* UpgradeManager::Record() const {
    ILevelGameManager* gm = ILevelGameManager::Find();
    return gm ? &gm->SaveData() : nullptr;
}

void UpgradeManager::SettleMoneyForSave() const {
    if (ILevelGameManager* gm = ILevelGameManager::Find()) gm->CalculateScoreForSave();
}

}  // namespace Game
