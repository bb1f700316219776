/*
 * Runs a row of numbered walls that grows to fit the saved best and the ball's level.
 * GenerateBonus builds the planned walls, then SetBonusEndObjects and InstantiateExtraWalls call
 * each other to place the end and the walls behind it. The same extension runs again on entering
 * the stage if the ball has outgrown the row. A failed wall or the arrival at the end stops the
 * ball and schedules BonusEnd.
 */
#include "bonus/rules/bonus_type_default.h"

#include <cmath>

#include "bonus/stage/bonus_collaborators.h"
#include "bonus/stage/bonus_save_data.h"
#include "bonus/walls/bonus_wall_base.h"
#include "player/player_manager.h"

namespace Game {

void BonusTypeDefault::GenerateBonus(Game::BonusManager& bonusManager,
                                     platform::SplineComputer& splineComputer) {
    BonusTypeBase::GenerateBonus(bonusManager, splineComputer);
    ActiveSaveData* saveData = SaveData();
    ActiveSaveData noRecord;
    ActiveSaveData& record = saveData ? *saveData : noRecord;
    int planned = MaxWallCount;
    for (int i = 0; i < planned; ++i) {
        StepWallNumber(kStepPeriod, kStepFactor);
        BuildWall(i, i, false, i == 0);
        // Comes after BuildWall, because it measures from a wall count that includes the new wall.
        const int added = SetHighScoreObject(record);
        if (added > 0) planned += added;
        // A saved best beyond every reachable number leaves the post unplaced.
        if (i == planned - 1 && !HighScoreIsSet && !WallNumbersExhausted()) planned += 1;
    }
    SetBonusEndObjects(false);
}

int BonusTypeDefault::SetHighScoreObject(ActiveSaveData& activeSaveData) {
    BonusHighScore* post = highScoreObject.get();
    if (activeSaveData.highScore <= 0) {
        if (post) post->gameObject().SetActive(false);
        // Counts as settled although the post is hidden; otherwise GenerateBonus would go on
        // adding walls.
        HighScoreIsSet = true;
        return 0;
    }
    if (HighScoreIsSet || activeSaveData.highScore >= BonusCount) return 0;
    if (post && post->Positioner() && MySpline()) {
        // Half a spacing past the wall just built: with a spacing of 10 and six walls, slot 6 is
        // at 70 and the post stands at 65.
        const float distance = SlotDistance(static_cast<int>(WallCount())) - DistanceBetweenObjects * 0.5f;
        PlaceAtDistance(*post->Positioner(), *MySpline(), distance);
    }
    HighScoreIsSet = true;
    return kHighScoreExtraWalls;
}

void BonusTypeDefault::SetBonusEndObjects(bool isExtra) {
    PlaceEnd(SlotDistance(static_cast<int>(WallCount())), EndColor(), true, isExtra,
             DistanceBetweenObjects * 0.5f);
    // InstantiateExtraWalls calls back with true, which ends the recursion here.
    if (!isExtra) InstantiateExtraWalls();
}

void BonusTypeDefault::InstantiateExtraWalls() {
    // On a second pass the walls behind the old end stand one slot beyond their index; this closes
    // the gap before the row grows.
    for (size_t k = 0; k < WallCount(); ++k) {
        if (BonusWallBase* wall = BonusWallList()[k].get())
            wall->SetDistance(SlotDistance(static_cast<int>(k)));
    }
    const PlayerManager* player = Player();
    const int ballLevel = player ? player->NumberLevel() : 0;
    while (BonusCount < ballLevel) {
        StepWallNumber(kStepPeriod, kStepFactor);
        const int slot = static_cast<int>(WallCount());
        BuildWall(slot, slot, false, false);
    }
    SetBonusEndObjects(true);
    for (int n = 0; n < kWallsBehindEnd; ++n) {
        StepWallNumber(kStepPeriod, kStepFactor);
        const int wallCount = static_cast<int>(WallCount());
        // Skips the slot taken by the end: with 20 walls the end is at slot 20 and the walls
        // behind it start at 21.
        BuildWall(wallCount + 1, wallCount, false, false);
    }
    // Walls added while entering come too late for the activation loop in
    // ChangeSplineToBonusSpline.
    for (const auto& wall : BonusWallList()) {
        if (BonusWallBase* alive = wall.get()) alive->ActivateWall();
    }
    SetDecreaseValue();
}

void BonusTypeDefault::CheckBonusIsEnough() {
    const PlayerManager* player = Player();
    if (player && BonusCount < player->NumberLevel()) InstantiateExtraWalls();
}

void BonusTypeDefault::ActivateHighScore() {
    const ActiveSaveData* saveData = SaveData();
    const PlayerManager* player = Player();
    const int savedBest = saveData ? saveData->highScore : 0;
    if (!player || savedBest >= player->NumberLevel()) return;
    if (BonusHighScore* post = highScoreObject.get(); post && MySpline()) post->Initialize(*MySpline(), true);
}

bool BonusTypeDefault::SaveBestResult() {
    ActiveSaveData* saveData = SaveData();
    if (!saveData || saveData->highScore >= SuccessBonusNumber) return false;
    saveData->highScore = PlayerLevelNumber;
    SaveRecord();
    return true;
}

bool BonusTypeDefault::FireOnWallInteraction(BonusWallBase* wall, bool isPlayerSuccess) {
    if (!BonusTypeBase::FireOnWallInteraction(wall, isPlayerSuccess)) return false;
    PlayerManager* player = Player();
    if (!isPlayerSuccess) {
        JobDoneOnEveryWall();
        if (player) player->StopAllMovement();
        if (SaveBestResult()) PlayWallHighScoreParticle(wall);
        if (player) player->CloseText();
        ShowStopCue(wall);
        ScheduleBonusEnd();
        return true;
    }
    if (IBonusCoinSpawner* coins = Coins()) {
        coins->SpawnCoins(wall->transform().position(), MoneyParticleCount, 0, true, true, false);
    }
    PayWallMoney();
    // Set only by passed walls, so after a failure it still holds the last wall broken.
    SuccessBonusNumber = wall->WallNumber;
    return true;
}

void BonusTypeDefault::FireOnBonusEndInteraction(Game::BonusEnd* bEnd) {
    BonusTypeBase::FireOnBonusEndInteraction(bEnd);
    if (PlayerManager* player = Player()) player->StopAllMovementForAnimation();
    if (SaveBestResult() && bEnd) bEnd->PlayHighScoreParticle();
    ScheduleBonusEnd();
}

void BonusTypeDefault::BonusEnd() {
    if (HasEnded()) return;
    // Holds the ball's level, not a path length. It is written before the base call, which runs
    // the level's win.
    BonusSaveData::PlayerDistance = static_cast<float>(PlayerLevelNumber);
    BonusTypeBase::BonusEnd();
}

}  // namespace Game
