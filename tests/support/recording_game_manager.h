#pragma once
// The game manager as a level and its bonus stage see it, for scenes without the real one:
// it holds the save record and counts the saves asked of it; the random-level scaling it
// answers is off (authored order, one level of each kind). Header-only, so benchmarks can
// use it too.

#include "platform/curve/float_curve.h"
#include "platform/scene/component.h"
#include "shell/level/level_game_manager.h"
#include "shell/save/active_save_data.h"

namespace testing_support {

class RecordingGameManager : public platform::Component, public Game::ILevelGameManager {
public:
    Game::ActiveSaveData record;
    int saveCount = 0;
    int winActionCount = 0;

    Game::ActiveSaveData& SaveData() override { return record; }
    void SaveRecord() override { ++saveCount; }
    void CalculateScoreForSave() override { ++moneySettled; }
    int moneySettled = 0;
    void ExecuteWinCaseSaveActions() override { ++winActionCount; }
    void ExecuteRaceWinSaveActions() override {}
    Game::BaseLevelManager* Levels() const override { return nullptr; }
    bool CheckRandomLevelDivisionValueAndNumber(int&, int&, int&, bool) const override { return false; }
    void GetLevelListCounts(int& levels, int& randomLevels) const override { levels = randomLevels = 1; }
    int MAXRandomLevel() const override { return 0; }
    bool IsAutoEconomy() const override { return false; }
    bool UseAutoMinMax() const override { return false; }
    bool UsePercentRandomScale() const override { return false; }
    bool UseFlatAddRandomScale() const override { return false; }
    bool EnableAutoLevelExcludes() const override { return false; }
    float AutoMin() const override { return 0.0f; }
    float AutoMax() const override { return 0.0f; }
    platform::FloatCurve& RandomMultiplierCurve() override { return _curve; }
    bool RandomScaleCurveAutomated() const override { return false; }
    void SetRandomScaleCurveAutomated(bool) override {}

private:
    platform::FloatCurve _curve;
};

}  // namespace testing_support
