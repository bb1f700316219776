#pragma once
// ActiveSaveData: the player's progress, one record per run, owned by the game manager and
// written whole to the progress file (LocalDiskSaveManager) whenever progress changes.
// Fields are public and in file order; VisitSaveFields lists what the file holds.

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "shell/save/upgrade_save_data.h"
#include "shell/save/zone_save_data.h"

namespace Game {

struct ActiveSaveData {
    int32_t levelNumber = 0;  // levels completed; the displayed number is levelNumber + 1
    int32_t levelIndex = 0;   // next level to load, in the authored list or (random mode) the random list
    int32_t score = 0;        // the player's money
    bool isRandom = false;    // the authored list is finished; levels come from the random list
    std::vector<UpgradeSaveData> allUpgradeSaveDataList;  // one entry per upgrade key
    std::vector<ZoneSaveData> zoneSaveDataList;           // stays empty: the game has no zones
    std::queue<int32_t> previousLevelIndexList;           // copied to/from the level manager; not saved
    std::string gameVersion;  // application version that last wrote the record ("" before any)
    bool hapticDisabled = false;
    bool soundDisabled = false;  // kept in the file only; the sound switch lives in the settings store
    int32_t startUpgradeIncomeLevel = 0;
    int32_t startUpgradeLevelValueLevel = 0;
    int32_t startIncomeRewardedLevel = 0;
    int32_t startValueRewardedLevel = 0;
    int32_t levelEndRewardProgress = 0;
    bool ratingPopupShown = false;
    bool ratingPopupShownSecondTime = false;
    int32_t playedRandomLevelCount = 0;
    int32_t highScore = 0;      // best bonus-stage result
    float highDistance = 0.0f;  // best distance of the alternative bonus stage
    int32_t levelEndCompleteCount = 0;
    int32_t endUpgradeShieldLevel = 0;
    int32_t endUpgradePowerLevel = 0;
    int32_t endShieldedRewardedLevel = 0;
    int32_t endPowerRewardedLevel = 0;
    bool endPowerFreebieCollected = false;
    bool endShieldFreebieCollected = false;
    bool startLevelFreebieCollected = false;
    bool startIncomeFreebieCollected = false;
    std::string remoteStoreForceLevels;  // displayed level numbers of forced store openings, each + ','
    int32_t lastGenericOfferShownLevelNumber = -1;
    bool gameModesOffered = false;

    void SetLevelNumber(int32_t newNumber) { levelNumber = newNumber; }
    void SetLevelIndex(int32_t newIndex) { levelIndex = newIndex; }
    void SetScore(int32_t newScore) { score = newScore; }
    void SetIsRandom(bool random) { isRandom = random; }

    // Drops the first entry with the same upgradeKeyName (if any) and appends `upgrade`, so the
    // list holds one entry per key with the most recently saved last.
    void SetUpgrade(const UpgradeSaveData& upgrade);
    // SetUpgrade for each entry, in order.
    void SetAllUpgrades(std::vector<UpgradeSaveData> upgradeList);
    void SetPreviousLevelList(const std::queue<int32_t>& previousLevelList) {
        previousLevelIndexList = previousLevelList;
    }

    bool operator==(const ActiveSaveData&) const = default;

    // Saved members in file order (see save_record_json.h); previousLevelIndexList is not saved,
    // so a loaded record starts with an empty queue.
    template <class Self, class Visitor>
    static void VisitSaveFields(Self& record, Visitor&& visit) {
        visit("levelNumber", record.levelNumber);
        visit("levelIndex", record.levelIndex);
        visit("score", record.score);
        visit("isRandom", record.isRandom);
        visit("allUpgradeSaveDataList", record.allUpgradeSaveDataList);
        visit("zoneSaveDataList", record.zoneSaveDataList);
        visit("gameVersion", record.gameVersion);
        visit("hapticDisabled", record.hapticDisabled);
        visit("soundDisabled", record.soundDisabled);
        visit("startUpgradeIncomeLevel", record.startUpgradeIncomeLevel);
        visit("startUpgradeLevelValueLevel", record.startUpgradeLevelValueLevel);
        visit("startIncomeRewardedLevel", record.startIncomeRewardedLevel);
        visit("startValueRewardedLevel", record.startValueRewardedLevel);
        visit("levelEndRewardProgress", record.levelEndRewardProgress);
        visit("ratingPopupShown", record.ratingPopupShown);
        visit("ratingPopupShownSecondTime", record.ratingPopupShownSecondTime);
        visit("playedRandomLevelCount", record.playedRandomLevelCount);
        visit("highScore", record.highScore);
        visit("highDistance", record.highDistance);
        visit("levelEndCompleteCount", record.levelEndCompleteCount);
        visit("endUpgradeShieldLevel", record.endUpgradeShieldLevel);
        visit("endUpgradePowerLevel", record.endUpgradePowerLevel);
        visit("endShieldedRewardedLevel", record.endShieldedRewardedLevel);
        visit("endPowerRewardedLevel", record.endPowerRewardedLevel);
        visit("endPowerFreebieCollected", record.endPowerFreebieCollected);
        visit("endShieldFreebieCollected", record.endShieldFreebieCollected);
        visit("startLevelFreebieCollected", record.startLevelFreebieCollected);
        visit("startIncomeFreebieCollected", record.startIncomeFreebieCollected);
        visit("remoteStoreForceLevels", record.remoteStoreForceLevels);
        visit("lastGenericOfferShownLevelNumber", record.lastGenericOfferShownLevelNumber);
        visit("gameModesOffered", record.gameModesOffered);
    }
};

}  // namespace Game
