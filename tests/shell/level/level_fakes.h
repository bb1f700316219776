/*
 * Answers a level's outward calls, with the answers set beforehand in public fields and the
 * effects read afterwards from counters and the journal. Service actions append a text entry to
 * the journal, which keeps their order across interfaces, while plain queries return a field and
 * leave no trace. A popup takes two steps: the open call says whether it opened and keeps the
 * close call, and ClosePopups runs it later. The pickup and enemy doubles sit at track positions
 * chosen by the test and record what the level does to them.
 */
#pragma once
// Test doubles for the level tests: a game manager, the managers of other parts a level
// calls into (recording every call in one journal), and track content.

#include <string>
#include <vector>

#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/level/level_game_manager.h"

namespace level_fakes {

using Journal = std::vector<std::string>;

// Compares whole entries, so arguments must be spelled out: "LoadRaceLevel 4" is found where
// "LoadRaceLevel" alone is not.
inline bool Has(const Journal& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}
// Matches whole entries like Has and ignores their order; entries from before the last clear of
// the journal no longer count.
inline int Count(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// The save calls only count and leave the record alone, so after a win the level number is still
// the one the test set. This differs from the game manager in the scene tests, which moves on to
// the next level.
class FakeGameManager : public platform::Component, public Game::ILevelGameManager {
public:
    Game::ActiveSaveData record;
    // Not owned, and null unless a test sets it; Levels() then returns null.
    Game::LevelManager* levels = nullptr;
    int winSaves = 0;
    int raceWinSaves = 0;
    int recordWrites = 0;
    // CheckRandomLevelDivisionValueAndNumber answers these (false: not in random mode).
    bool inRandomOrder = false;
    // This and passedRandomLevels are handed out only while inRandomOrder is true; otherwise the
    // caller reads zeros.
    int divisionValue = 0;
    int passedRandomLevels = 0;
    int authoredCount = 10;
    int randomCount = 5;
    // Random-level value scaling switches.
    int maxRandomLevel = 200;
    bool autoEconomy = true;
    bool autoMinMax = true;
    bool percentScale = false;
    bool flatAddScale = false;
    bool levelExcludes = false;
    float autoMin = 1.0f;
    float autoMax = 1.0f;
    platform::FloatCurve curve;
    bool curveAutomated = false;

    // Returned by mutable reference, so what a level writes, such as gameModesOffered, can be
    // checked in the record even when nothing was saved.
    Game::ActiveSaveData& SaveData() override { return record; }
    void SaveRecord() override { ++recordWrites; }
    void CalculateScoreForSave() override { ++moneySettled; }
    int moneySettled = 0;
    void ExecuteWinCaseSaveActions() override { ++winSaves; }
    void ExecuteRaceWinSaveActions() override { ++raceWinSaves; }
    Game::BaseLevelManager* Levels() const override { return levels; }
    bool CheckRandomLevelDivisionValueAndNumber(int& division, int& levelNumber, int& passed,
                                                bool includeFirstRandomOrder) const override {
        // All three outputs are written in either mode. With inRandomOrder set, divisionValue 3,
        // passedRandomLevels 12 and record.levelNumber 4, they become 3, 12 and 5. The return
        // value also needs includeFirstRandomOrder, so a caller passing false gets these numbers
        // together with a false result.
        division = inRandomOrder ? divisionValue : 0;
        passed = inRandomOrder ? passedRandomLevels : 0;
        levelNumber = inRandomOrder ? record.levelNumber + 1 : 0;
        return inRandomOrder && includeFirstRandomOrder;
    }
    void GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const override {
        levelListCount = authoredCount;
        randomLevelListCount = randomCount;
    }
    int MAXRandomLevel() const override { return maxRandomLevel; }
    bool IsAutoEconomy() const override { return autoEconomy; }
    bool UseAutoMinMax() const override { return autoMinMax; }
    bool UsePercentRandomScale() const override { return percentScale; }
    bool UseFlatAddRandomScale() const override { return flatAddScale; }
    bool EnableAutoLevelExcludes() const override { return levelExcludes; }
    float AutoMin() const override { return autoMin; }
    float AutoMax() const override { return autoMax; }
    // The curve and its automated flag live here and not in a level, so a second level made in the
    // same test meets whatever the first one left in them.
    platform::FloatCurve& RandomMultiplierCurve() override { return curve; }
    bool RandomScaleCurveAutomated() const override { return curveAutomated; }
    void SetRandomScaleCurveAutomated(bool automated) override { curveAutomated = automated; }
};

// Every manager of another part that a level calls into, recording the calls.
class RecordingServices : public platform::Component,
                          public Game::ILevelOffers,
                          public Game::ILevelAds,
                          public Game::ILevelCosmetics,
                          public Game::ILevelUpgrades,
                          public Game::ILevelEffects,
                          public Game::ILevelGameModes,
                          public Game::ILevelRaceLevels {
public:
    // One list for all the interfaces, so a single comparison can check the order of calls that go
    // to different services.
    Journal journal;
    // Offers: whether popups open; the close calls of the open ones, to run later.
    bool offerChoiceOpens = false;
    bool costumeOfferOpens = false;
    std::vector<std::function<void()>> pendingCloses;
    // Ads.
    bool adsInitialized = true;
    // Running a call does not remove it, so a test can run the same one twice to imitate a late
    // answer from the ads.
    std::vector<std::function<void()>> whenAdsInitialized;
    // Holds the level numbers, because the "Interstitial" journal entry does not carry them.
    std::vector<int> interstitialLevels;
    // Cosmetics.
    bool passedLastRewardLevel = false;
    bool hasEndReward = false;
    float endRewardProgress = 0.0f;
    // Game modes.
    std::string gameModeName;
    // The generic offer test lowers this to 5, its level's displayed number, to have the game
    // modes offered.
    int gameModesShowLevelNumber = 1000;
    bool singlePlayEnabled = false;
    bool interstitialEnabled = false;
    // Race levels.
    Game::LevelMono* raceLevel = nullptr;
    std::vector<int> raceCalls;

    void OpenSpecialOfferPopup() override { journal.push_back("OpenSpecialOfferPopup"); }
    void CloseSpecialOfferPopup() override { journal.push_back("CloseSpecialOfferPopup"); }
    void CloseSpecialOfferCostumeDisplay() override { journal.push_back("CloseSpecialOfferCostumeDisplay"); }
    // The close call is kept only if the popup opens. When the answer is false it is dropped
    // without being run, so the level has to carry on by itself.
    bool OpenOfferChoice(std::function<void()> onClosed) override {
        journal.push_back("OpenOfferChoice");
        if (offerChoiceOpens) pendingCloses.push_back(std::move(onClosed));
        return offerChoiceOpens;
    }
    // The entry tells the two uses apart by the trigger: a null trigger stands for the end
    // reward's offer.
    bool OpenCostumeOffer(Game::ICostumePreviewTrigger* trigger, std::function<void()> onClosed) override {
        journal.push_back(trigger ? "OpenCostumeOffer trigger" : "OpenCostumeOffer end reward");
        if (costumeOfferOpens) pendingCloses.push_back(std::move(onClosed));
        return costumeOfferOpens;
    }
    // The kind is written as its underlying number. Tests that don't care which kind was drawn can
    // match the "OfferGeneric" prefix alone.
    void OfferGeneric(Game::GenericOfferKind kind, int amount) override {
        journal.push_back("OfferGeneric " + std::to_string(static_cast<int>(kind)) + " " +
                          std::to_string(amount));
    }
    void OfferGameModes() override { journal.push_back("OfferGameModes"); }
    // Closes the popups opened so far, in order.
    void ClosePopups() {
        // The list is moved out first because a close call may open the next popup, which appends
        // to pendingCloses. Looping over the member itself would then break its iterators, and the
        // new popup would be closed in the same pass. This way it stays open until the next
        // ClosePopups.
        auto closes = std::move(pendingCloses);
        for (auto& close : closes) close();
    }

    bool AdsInitialized() const override { return adsInitialized; }
    // Stores the call whatever adsInitialized says and never runs it; the test decides when the
    // ads become ready.
    void CallOnceWhenInitialized(std::function<void()> call) override {
        whenAdsInitialized.push_back(std::move(call));
    }
    void RequestLevelCompletedInterstitial(int levelNumber) override {
        journal.push_back("Interstitial");
        interstitialLevels.push_back(levelNumber);
    }

    bool PassedLastRewardLevel() const override { return passedLastRewardLevel; }
    void PrepareNextEndReward() override { journal.push_back("PrepareNextEndReward"); }
    bool HasEndRewardCosmetic() const override { return hasEndReward; }
    float EndRewardProgress() const override { return endRewardProgress; }
    void UnlockEndRewardCosmetic() override { journal.push_back("UnlockEndRewardCosmetic"); }

    void OpenStartUpgradePanel() override { journal.push_back("OpenStartUpgradePanel"); }
    void CloseStartUpgradePanel() override { journal.push_back("CloseStartUpgradePanel"); }
    void ResetExtraStartLevel() override { journal.push_back("ResetExtraStartLevel"); }

    void PlayWinEffect() override { journal.push_back("PlayWinEffect"); }
    void PlaySpeedBoostEffect() override { journal.push_back("PlaySpeedBoostEffect"); }

    std::string CurrentGameModeName() const override { return gameModeName; }
    void SetCurrentLevelNumber(int levelNumber) override {
        journal.push_back("SetCurrentLevelNumber " + std::to_string(levelNumber));
    }
    void ShowReturnToMainGameButton() override { journal.push_back("ShowReturnToMainGameButton"); }
    void ShowGameModesButton() override { journal.push_back("ShowGameModesButton"); }
    void CloseGameModeButtonsAndPanel() override { journal.push_back("CloseGameModeButtonsAndPanel"); }
    int ShowLevelNumber() const override { return gameModesShowLevelNumber; }
    bool InterstitialEnabled() const override { return interstitialEnabled; }
    bool SinglePlayEnabled() const override { return singlePlayEnabled; }
    void ReturnToMainGame() override { journal.push_back("ReturnToMainGame"); }

    // Returns the same level for any index, null unless the test set one. The index is recorded as
    // passed, so a level manager asking for the wrong race shows up in the journal.
    Game::LevelMono* LoadRaceLevel(int raceIndex) override {
        journal.push_back("LoadRaceLevel " + std::to_string(raceIndex));
        return raceLevel;
    }
    // Takes a race number, one above the index given to LoadRaceLevel: saved index 4 is recorded
    // as "LoadRaceLevel 4" and "StartRaceLevel 5".
    void StartRaceLevel(int raceNumber) override {
        journal.push_back("StartRaceLevel " + std::to_string(raceNumber));
    }
    void RaceLevelCompleted(int raceNumber) override {
        journal.push_back("RaceLevelCompleted " + std::to_string(raceNumber));
    }
    void RaceLevelFailed(int raceNumber) override {
        journal.push_back("RaceLevelFailed " + std::to_string(raceNumber));
    }
};

// Each getter returns the override for one level number and hands the old value back for the
// others. The number is the displayed one: a record with levelNumber 4 is matched by
// overriddenLevel 5. The default of -1 matches no displayed level.
class FakeLookSource : public platform::Component, public Game::ILevelLookSource {
public:
    // Level number whose look is overridden, and the override.
    int overriddenLevel = -1;
    Game::RemoteMaterialSettings overrideLook;
    // The side roads' looks of the overridden level.
    platform::MaterialRef sideRoad, sideRoadSide, sideRoadSecondSide;
    // Empty by default, which leaves a level with its override or its authored look; one entry is
    // enough to make it take a random look.
    std::vector<Game::RemoteMaterialSettings> randomLooks;

    platform::MaterialRef GetRemoteSkyboxMaterial(const platform::MaterialRef& old, int n) override {
        return n == overriddenLevel ? overrideLook.SkyboxMaterial : old;
    }
    glm::vec4 GetRemoteFogColor(const glm::vec4& old, int n) override {
        return n == overriddenLevel ? overrideLook.FogColor : old;
    }
    platform::MaterialRef GetRoadMaterial(const platform::MaterialRef& old, int n) override {
        return n == overriddenLevel ? overrideLook.RoadMaterial : old;
    }
    platform::MaterialRef GetRoadSideMaterial(const platform::MaterialRef& old, int n) override {
        return n == overriddenLevel ? overrideLook.RoadSideMaterial : old;
    }
    // The three side-road looks are separate fields outside overrideLook, so a test that overrides
    // a level has to set them as well.
    platform::MaterialRef GetSideRoadMaterial(const platform::MaterialRef& old, int n) const override {
        return n == overriddenLevel ? sideRoad : old;
    }
    platform::MaterialRef GetSideRoadSideMaterial(const platform::MaterialRef& old, int n) const override {
        return n == overriddenLevel ? sideRoadSide : old;
    }
    platform::MaterialRef GetSideRoadSecondSideMaterial(const platform::MaterialRef& old, int n) const override {
        return n == overriddenLevel ? sideRoadSecondSide : old;
    }
    const std::vector<Game::RemoteMaterialSettings>& RemoteMaterialSettingsList() const override {
        return randomLooks;
    }
};

// CheckLevelNumber only counts and does not change openedStore, so a test controls whether the
// store seems to have opened.
class FakeStoreForceOpen : public platform::Component, public Game::ILevelStoreForceOpen {
public:
    int checks = 0;
    bool openedStore = false;
    void CheckLevelNumber() override { ++checks; }
    bool OpenedStore() const override { return openedStore; }
};

// Added to a level's root object, this makes the level treat itself as a race level.
class FakeRaceLevel : public platform::Component, public Game::IRaceLevel {
public:
    int costumeClears = 0;
    void ClearNpcCostumesInUse() override { ++costumeClears; }
};

// A pickup at a fixed track fraction; also a target for racers.
class FakeCollectable : public platform::Component, public Game::ILevelCollectable, public Game::INpcTarget {
public:
    // A fraction of the track such as 0.35, not a value up to 100.
    double percent = 0.0;
    bool forSideRoad = false;
    int amount = 0;  // after increases
    int npcInits = 0;

    bool ForSideRoad() const override { return forSideRoad; }
    double TrackPercent() const override { return percent; }
    // Adds up over calls, so scaling applied twice by 3 would show as 6.
    void IncreaseAmount(int count) override { amount += count; }

    // From here to SetWidth, apart from the percent pair, the target interface gets fixed answers
    // and setters that drop their value.
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool Positive() const override { return true; }
    void SetPositive(bool) override {}
    Game::NpcTargetType NpcTargetType() const override { return Game::NpcTargetType::Collectable; }
    void SetNpcTargetType(Game::NpcTargetType) override {}
    glm::vec2 OffsetValue() const override { return {}; }
    void SetOffsetValue(const glm::vec2&) override {}
    // Reads the target's own copy, not percent. It stays at -1 until InitNpcTargetValues or
    // SetPercent has run, so a target the level forgot to initialize stands out.
    double Percent() const override { return _npcPercent; }
    void SetPercent(double value) override { _npcPercent = value; }
    float Width() const override { return 0.0f; }
    void SetWidth(float) override {}
    // Copies the track position into the value that targets are sorted by, and counts the call so
    // a test can see that it ran once.
    void InitNpcTargetValues() override {
        ++npcInits;
        _npcPercent = percent;
    }
    platform::GameObject* MySceneObject() const override { return &gameObject(); }
    void SetMySceneObject(platform::GameObject*) override {}

private:
    double _npcPercent = -1.0;
};

// An enemy ball at a fixed track fraction.
class FakeEnemy : public platform::Component, public Game::ILevelEnemy {
public:
    // The level compares this with the pickups' fractions to find how many of them lie before the
    // enemy.
    double percent = 0.0;
    int numberLevel = 0;  // after increases
    int registrations = 0;

    double TrackPercent() const override { return percent; }
    void IncreaseNumberLevel(int levels) override { numberLevel += levels; }
    // Only counts, so a second registration for the same enemy would show as 2.
    void RegisterPlayerEvents() override { ++registrations; }
};

}  // namespace level_fakes
