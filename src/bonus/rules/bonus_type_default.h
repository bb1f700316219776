#pragma once
// BonusTypeDefault: the default rule set ("v1_bonus_type_switch" true). The ball's number
// level on entering the stage decides how far it gets: it passes every wall whose number is
// at most that level, loses an equal share of it at each wall (DecreasePerWallAmount) and
// speeds up at each wall (BonusWallDefault).
//
// Row: MaxWallCount walls numbered by a step that starts at BonusStartCount (2) and doubles
// whenever the number reaches 8 steps; placing the high-score post (half a slot behind the
// first wall numbered above the saved highScore) adds five walls, and while the post is
// unplaced the row grows by one at its last wall. The end stands in the slot after the row;
// InstantiateExtraWalls then adds five walls right behind the end, and at stage entry first
// grows the row until its last number reaches the ball's level (CheckBonusIsEnough).
//
// A passed wall pays round(income x MoneyPerWallAmount) and flies MoneyParticleCount coins.
// A failed wall or the arrival at the end saves highScore = the entry level when the last
// passed wall's number beat the saved value, and ends the run 1 s later
// (BonusSaveData::PlayerDistance = the entry level).

#include "bonus/rules/bonus_type_base.h"

namespace Game {

class BonusTypeDefault : public BonusTypeBase {
public:
    // The step doubles once the wall number reaches this many steps.
    static constexpr int kStepPeriod = 8;
    static constexpr int kStepFactor = 2;
    // Walls added by placing the high-score post, and behind the end.
    static constexpr int kHighScoreExtraWalls = 5;
    static constexpr int kWallsBehindEnd = 5;

    void GenerateBonus(Game::BonusManager& bonusManager, platform::SplineComputer& splineComputer) override;
    void SetBonusEndObjects(bool isExtra = false) override;
    int SetHighScoreObject(ActiveSaveData& activeSaveData) override;
    void CheckBonusIsEnough() override;
    void ActivateHighScore() override;
    void InstantiateExtraWalls() override;
    bool FireOnWallInteraction(BonusWallBase* wall, bool isPlayerSuccess) override;
    void FireOnBonusEndInteraction(Game::BonusEnd* bEnd) override;
    void BonusEnd() override;

private:
    // Saves highScore = PlayerLevelNumber when it beat the saved value; true when it did.
    bool SaveBestResult();
};

}  // namespace Game
