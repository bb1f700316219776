// Runs of the default rule set: the entry level decides how far the ball gets; money and
// speed per wall, the best result, the arrival at the end and the level's win.

#include <gtest/gtest.h>

#include <vector>

#include "bonus/walls/bonus_wall_default.h"
#include "bonus_scene.h"
#include "player/ball_locomotion.h"

namespace {

using bonus_test::BonusScene;
using bonus_test::Rules;

// What the walls reported, in order, with the ball's speed and level right after each.
struct DefaultWallReport {
    int number;
    bool success;
    float speedAfter;
    int levelAfter;
};

class BonusDefaultRun : public BonusScene {
protected:
    void RecordWalls() {
        for (Game::BonusWallBase* wall : Walls()) {
            wall->onPlayerHit.Subscribe([this](Game::BonusWallBase* hit, bool success) {
                reports.push_back({hit->WallNumber, success, Player().GetSpeed(), Player().NumberLevel()});
            });
        }
    }
    std::vector<DefaultWallReport> reports;
};

TEST_F(BonusDefaultRun, EntryLevelTwelveBreaksSixWallsAndStopsAtFourteen) {
    BuildLevel(Rules::Default, 12);
    RecordWalls();
    EnterStage();
    EXPECT_FLOAT_EQ(Player().GetSpeed(), 36.0f) << "16 + 20 on the stage";
    EXPECT_EQ(Rules()->DecreasePerWallAmount, 2) << "12 over the five walls below 12";
    RunUntilWon();

    ASSERT_EQ(reports.size(), 7u);
    const std::vector<int> numbers = {2, 4, 6, 8, 10, 12, 14};
    const std::vector<float> speeds = {42, 48, 54, 60, 60, 60};
    const std::vector<int> levels = {10, 8, 6, 4, 3, 2};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(reports[i].number, numbers[i]);
        EXPECT_TRUE(reports[i].success);
        EXPECT_FLOAT_EQ(reports[i].speedAfter, speeds[i]) << "wall " << i;
        EXPECT_EQ(reports[i].levelAfter, levels[i]) << "wall " << i;
    }
    EXPECT_EQ(reports[6].number, 14);
    EXPECT_FALSE(reports[6].success);
    EXPECT_EQ(Rules()->PassedWallCount, 7);

    // Money: 10 per passed wall.
    EXPECT_EQ(score->LevelScore(), 60);
    // The best result is the entry level, saved once.
    EXPECT_EQ(gameManager->record.highScore, 12);
    EXPECT_EQ(SavesDuringRun(), 1);
    EXPECT_EQ(Game::BonusSaveData::PlayerScore, 12);
    EXPECT_FLOAT_EQ(Game::BonusSaveData::PlayerDistance, 12.0f);
    // Stopped on the failed wall, and the level's win ran once.
    EXPECT_EQ(State(), Game::GameState::Finished);
    EXPECT_NEAR(Player().Percent(), Walls()[6]->SplinePositioner()->percent(), 1e-9);
    EXPECT_EQ(gameManager->winActionCount, 1);
    Seconds(3.0f);
    EXPECT_EQ(gameManager->winActionCount, 1);
    EXPECT_EQ(EventCount("level_completed"), 1);
}

TEST_F(BonusDefaultRun, StrongWallsStaySolidAndPassedWallsFallApart) {
    BuildLevel(Rules::Default, 12);
    EnterStage();
    // Run until the ball is just before wall 14 (slot 6, distance 70).
    runtime->StepUntil([&] { return Player().Follower()->distance() > 63.0f; }, 600);
    auto* passed = dynamic_cast<Game::BonusWallDefault*>(Walls()[5]);
    auto* tooStrong = dynamic_cast<Game::BonusWallDefault*>(Walls()[6]);
    ASSERT_TRUE(passed && tooStrong);
    EXPECT_FALSE(passed->PlaceholderShown()) << "the ball came close enough: the block became pieces";
    EXPECT_TRUE(passed->IsDecided());
    EXPECT_TRUE(tooStrong->PlaceholderShown()) << "above the entry level: the block stays solid";
    EXPECT_EQ(tooStrong->LiveCubeCount(), 0u) << "and never makes its pieces";
    EXPECT_FALSE(tooStrong->IsDecided());
    RunUntilWon();
    EXPECT_TRUE(tooStrong->PlaceholderShown());
    // The run ended: no piece of any wall is left.
    Seconds(0.1f);
    for (Game::BonusWallBase* wall : Walls()) EXPECT_EQ(wall->LiveCubeCount(), 0u) << wall->WallNumber;
}

TEST_F(BonusDefaultRun, EntryBelowEveryWallFailsAtTheFirst) {
    BuildLevel(Rules::Default, 1);
    RecordWalls();
    EnterStage();
    RunUntilWon();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, 2);
    EXPECT_FALSE(reports[0].success);
    EXPECT_EQ(score->LevelScore(), 0);
    EXPECT_EQ(gameManager->record.highScore, 0) << "nothing was passed: no best result";
    EXPECT_EQ(SavesDuringRun(), 0);
    EXPECT_EQ(gameManager->winActionCount, 1);
}

TEST_F(BonusDefaultRun, StrongBallReachesTheEndOnce) {
    // At most the last number of the row when it is built (a higher level adds walls before the end).
    BuildLevel(Rules::Default, 56);
    RecordWalls();
    EnterStage();
    RunUntilWon();
    EXPECT_EQ(reports.size(), 15u) << "walls 2 to 56, then the end";
    for (const DefaultWallReport& report : reports) EXPECT_TRUE(report.success) << report.number;
    EXPECT_TRUE(Rules()->bonusEnd->HasArrived());
    EXPECT_EQ(EventCount("bonus_podium_enter"), 1) << "the end was placed twice and reacts once";
    EXPECT_EQ(score->LevelScore(), 150);
    EXPECT_EQ(gameManager->record.highScore, 56);
    EXPECT_EQ(gameManager->winActionCount, 1);
    Seconds(2.0f);
    EXPECT_EQ(gameManager->winActionCount, 1);
    EXPECT_EQ(EventCount("bonus_podium_enter"), 1);
}

TEST_F(BonusDefaultRun, OldBestIsKeptWhenNotBeaten) {
    record.highScore = 40;
    BuildLevel(Rules::Default, 12);
    EnterStage();
    RunUntilWon();
    EXPECT_EQ(gameManager->record.highScore, 40);
    EXPECT_EQ(SavesDuringRun(), 0);
    EXPECT_EQ(gameManager->winActionCount, 1);
}

TEST_F(BonusDefaultRun, RowGrowsToTheEntryLevelAndTheEndMovesBehindIt) {
    BuildLevel(Rules::Default, 3);
    Player().SetNumberLevel(224);
    EnterStage();
    // 128 was the last number: walls up to 224, the end after them, five more behind it.
    const std::vector<int> numbers = WallNumbers();
    ASSERT_EQ(numbers.size(), 28u);
    EXPECT_EQ(std::vector<int>(numbers.begin() + 15, numbers.end()),
              (std::vector<int>{64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512}));
    for (size_t i = 0; i < 23; ++i) EXPECT_FLOAT_EQ(WallDistance(i), 10.0f + 10.0f * i) << "wall " << i;
    EXPECT_FLOAT_EQ(EndDistance(), 10.0f + 10.0f * 23);
    for (size_t i = 23; i < 28; ++i)
        EXPECT_FLOAT_EQ(WallDistance(i), 10.0f + 10.0f * (i + 1)) << "wall " << i;
    RunUntilWon();
    EXPECT_TRUE(Rules()->bonusEnd->HasArrived());
    EXPECT_EQ(score->LevelScore(), 230);
}

}  // namespace
