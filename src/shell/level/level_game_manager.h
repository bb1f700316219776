#pragma once
// ILevelGameManager: what a level and the level-value scaling need from the game manager
// (the progress record, the end-of-level save actions, the random-level counts and the
// remote switches of the random-level value scaling). GameManager implements it; levels
// reach it through Find(), so the level library does not depend on the game library (the
// game manager owns the level manager, not the other way round).

#include "platform/curve/float_curve.h"
#include "shell/save/active_save_data.h"

namespace Game {

class BaseLevelManager;

class ILevelGameManager {
public:
    virtual ~ILevelGameManager() = default;

    // The progress record of this run, and writing it to its file.
    virtual Game::ActiveSaveData& SaveData() = 0;
    virtual void SaveRecord() = 0;
    // Settles the money for saving: the score manager's total into the record (the caller
    // saves).
    virtual void CalculateScoreForSave() = 0;
    // The save actions at a level's end (next index, money, level number).
    virtual void ExecuteWinCaseSaveActions() = 0;
    virtual void ExecuteRaceWinSaveActions() = 0;

    virtual BaseLevelManager* Levels() const = 0;
    virtual bool CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber,
                                                        int& passedRandomLevelCount,
                                                        bool includeFirstRandomOrder = false) const = 0;
    virtual void GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const = 0;

    // Remote switches of the random-level value scaling, read on every call.
    virtual int MAXRandomLevel() const = 0;
    virtual bool IsAutoEconomy() const = 0;
    virtual bool UseAutoMinMax() const = 0;
    virtual bool UsePercentRandomScale() const = 0;
    virtual bool UseFlatAddRandomScale() const = 0;
    virtual bool EnableAutoLevelExcludes() const = 0;
    virtual float AutoMin() const = 0;
    virtual float AutoMax() const = 0;

    // The random multiplier curve (played random levels -> multiplier) and whether it has
    // been rebuilt from the remote values in this run (at most once).
    virtual platform::FloatCurve& RandomMultiplierCurve() = 0;
    virtual bool RandomScaleCurveAutomated() const = 0;
    virtual void SetRandomScaleCurveAutomated(bool automated) = 0;

    // The game manager of the current scene, or null.
    static ILevelGameManager* Find();
};

}  // namespace Game
