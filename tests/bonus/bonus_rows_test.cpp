// The rows the two rule sets build: wall numbers, slots, power walls, colours, the end and the
// high-score post, with default and remote values.

#include <gtest/gtest.h>

#include <vector>

#include "bonus/stage/bonus_end.h"
#include "bonus/walls/bonus_wall_alternative.h"
#include "bonus/walls/bonus_wall_default.h"
#include "bonus_scene.h"

namespace {

using bonus_test::BonusScene;
using bonus_test::Rules;

class BonusRows : public BonusScene {};

TEST_F(BonusRows, DefaultRowWithoutBestResult) {
    BuildLevel(Rules::Default, 3);
    // 15 walls, then the five behind the end.
    const std::vector<int> expected = {2,  4,  6,  8,  10, 12, 14, 16, 20,  24,
                                       28, 32, 40, 48, 56, 64, 80, 96, 112, 128};
    EXPECT_EQ(WallNumbers(), expected);
    EXPECT_EQ(Rules()->BonusCount, 128);
    for (size_t i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(WallDistance(i), 10.0f + 10.0f * i) << "wall " << i;
    // The end in the slot after wall 56; the five walls in the five slots behind it.
    EXPECT_FLOAT_EQ(EndDistance(), 160.0f);
    for (size_t i = 15; i < 20; ++i)
        EXPECT_FLOAT_EQ(WallDistance(i), 10.0f + 10.0f * (i + 1)) << "wall " << i;
    EXPECT_FLOAT_EQ(Rules()->highScoreObject->MaxDistance(), 150.0f);
    EXPECT_FALSE(Rules()->highScoreObject->gameObject().activeSelf()) << "no best result: no post";

    // Labels and the plain finish object.
    auto* first = dynamic_cast<Game::BonusWallDefault*>(Walls()[0]);
    auto* second = dynamic_cast<Game::BonusWallDefault*>(Walls()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->multiplierText->text(), "FINISH");
    EXPECT_EQ(second->multiplierText->text(), "Lv 4");
    Game::BonusEnd& end = *Rules()->bonusEnd;
    EXPECT_TRUE(end.defaultObject->activeSelf());
    EXPECT_EQ(end.ActivePodium(), nullptr);
    for (const auto& podium : end.alternativeObjectList) EXPECT_FALSE(podium->gameObject().activeSelf());
    // Every wall is a solid block; its pieces come when the ball does.
    for (Game::BonusWallBase* wall : Walls()) {
        auto* block = dynamic_cast<Game::BonusWallDefault*>(wall);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->PlaceholderShown());
        EXPECT_EQ(block->LiveCubeCount(), 0u);
        EXPECT_TRUE(block->IsWallActive) << "the default row is switched on when built";
        EXPECT_FALSE(block->IsAwake()) << "far from the ball";
    }
}

TEST_F(BonusRows, DefaultRowColoursFollowTheGradientAlongTheRow) {
    BuildLevel(Rules::Default, 3);
    const Game::ColorGradient& gradient = Rules()->FinishGradient();
    for (size_t i : {0u, 7u, 14u}) {
        auto* wall = dynamic_cast<Game::BonusWallDefault*>(Walls()[i]);
        const glm::vec4 expected = gradient.Evaluate(static_cast<float>(i) / 15.0f);
        const auto& material = wall->Placeholder()->GetComponent<platform::MeshRenderer>()->sharedMaterial(0);
        EXPECT_EQ(material->color, expected) << "wall " << i;
    }
    EXPECT_NE(gradient.Evaluate(0.0f), gradient.Evaluate(1.0f));
}

TEST_F(BonusRows, DefaultRowPlacesTheHighScorePostAndGrows) {
    record.highScore = 30;
    BuildLevel(Rules::Default, 3);
    // The first wall above 30 is 32 (index 11): the post half a slot behind it, five more
    // walls, then the extra five behind the end.
    const std::vector<int> numbers = WallNumbers();
    ASSERT_EQ(numbers.size(), 25u);
    EXPECT_EQ(numbers[11], 32);
    EXPECT_EQ(numbers[19], 128);
    EXPECT_FLOAT_EQ(Rules()->highScoreObject->Positioner()->distance(), 10.0f + 10.0f * 12 - 5.0f);
    EXPECT_FLOAT_EQ(EndDistance(), 10.0f + 10.0f * 20);
}

TEST_F(BonusRows, DefaultRowGrowsWhileTheBestResultIsBeyondIt) {
    record.highScore = 100;
    BuildLevel(Rules::Default, 3);
    // 56 is below 100: the row grows one wall at a time until 112, then five more.
    const std::vector<int> numbers = WallNumbers();
    ASSERT_GE(numbers.size(), 20u);
    EXPECT_EQ(numbers[18], 112);
    EXPECT_FLOAT_EQ(Rules()->highScoreObject->Positioner()->distance(), 10.0f + 10.0f * 19 - 5.0f);
}

TEST_F(BonusRows, DefaultRowWithoutWallsStillHasItsEnd) {
    remote.SetOverride("v0_bonus_start_max_wall_count", "0");
    BuildLevel(Rules::Default, 0);
    EXPECT_FLOAT_EQ(EndDistance(), 10.0f) << "the end stands at slot 0";
    // Only the five walls behind the end.
    EXPECT_EQ(WallNumbers(), (std::vector<int>{2, 4, 6, 8, 10}));
}

TEST_F(BonusRows, AlternativeRowWithDefaults) {
    BuildLevel(Rules::Alternative, 3);
    const std::vector<int> expected = {2,  2,  2,  2,  2,  4,  6,  8,  10, 12, 14,
                                       16, 18, 20, 26, 32, 38, 44, 50, 56, 62, 80};
    EXPECT_EQ(WallNumbers(), expected);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(WallDistance(i), 10.0f + 10.0f * i);
    // The podium 20 beyond the slot after the last wall.
    EXPECT_FLOAT_EQ(EndDistance(), 20.0f + 10.0f + 10.0f * 22);
    EXPECT_FLOAT_EQ(Rules()->highScoreObject->MaxDistance(), 250.0f - 10.0f);
    for (Game::BonusWallBase* wall : Walls()) {
        EXPECT_FALSE(wall->IsBonusWall);
        EXPECT_FALSE(wall->IsWallActive) << "alternative walls wait for the stage's start";
        EXPECT_EQ(wall->LiveCubeCount(), 3u);
    }
}

TEST_F(BonusRows, AlternativeRowGrowsWithCompletedPodiumRuns) {
    record.levelEndCompleteCount = 3;
    BuildLevel(Rules::Alternative, 3);
    const std::vector<int> numbers = WallNumbers();
    ASSERT_EQ(numbers.size(), 37u);
    const std::vector<int> tail(numbers.begin() + 22, numbers.end());
    EXPECT_EQ(tail,
              (std::vector<int>{98, 116, 134, 152, 170, 188, 242, 296, 350, 404, 458, 512, 566, 728, 890}));
    // The podium variant changes with every completed run.
    Game::BonusEnd& end = *Rules()->bonusEnd;
    ASSERT_EQ(end.alternativeObjectList.size(), 3u);
    EXPECT_EQ(end.ActivePodium(), end.alternativeObjectList[0].get());
    EXPECT_FALSE(end.defaultObject->activeSelf());
    EXPECT_TRUE(end.ActivePodium()->gameObject().activeSelf());
    // The stage path was carried on to hold the longer row.
    EXPECT_GE(Stage().SplineComputer()->path().length(), EndDistance());
}

struct PowerCase {
    int power;
    int powerWalls;
};

class BonusPowerRows : public BonusScene, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(BonusPowerRows, PowerMakesTheFirstWallsPowerWalls) {
    Game::UpgradeValues::ChangeCurrentPowerValue(GetParam().power);
    BuildLevel(Rules::Alternative, 3);
    const std::vector<Game::BonusWallBase*> walls = Walls();
    for (size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(walls[i]->IsBonusWall, static_cast<int>(i) < GetParam().powerWalls) << "wall " << i;
    }
}

// Power 0: none; any power adds five free walls.
INSTANTIATE_TEST_SUITE_P(Powers, BonusPowerRows,
                         ::testing::Values(PowerCase{0, 0}, PowerCase{1, 6}, PowerCase{3, 8}));

TEST_F(BonusRows, LongRowCarriesTheStagePathOnAndEveryObjectStaysInItsSlot) {
    record.levelEndCompleteCount = 12;
    BuildLevel(Rules::Alternative, 3);
    ASSERT_EQ(Walls().size(), 82u);
    runtime->StepFrames(2);
    const platform::SplinePath& path = Stage().SplineComputer()->path();
    ASSERT_GE(path.length(), EndDistance());
    // The stage path runs straight along +z from the main road's end (z = 40).
    for (size_t i : {0u, 40u, 81u}) {
        EXPECT_NEAR(Walls()[i]->transform().position().z, 40.0f + 10.0f + 10.0f * i, 1e-2f) << "wall " << i;
    }
    EXPECT_NEAR(Rules()->bonusEnd->transform().position().z, 40.0f + 20.0f + 10.0f + 10.0f * 82, 1e-2f);
}

TEST_F(BonusRows, AlternativeHighScorePostStandsAtTheBestDistance) {
    record.highDistance = 73.0f;
    BuildLevel(Rules::Alternative, 3);
    EXPECT_FLOAT_EQ(Rules()->highScoreObject->Positioner()->distance(), 73.0f);
}

TEST_F(BonusRows, RemoteValuesReshapeTheAlternativeRow) {
    remote.SetOverride("v1_alternative_bonus_start_max_wall_count", "4");
    remote.SetOverride("v1_alternative_bonus__dont_increase_the_wall_until", "2");
    remote.SetOverride("v1_alternative_bonus_start_count", "5");
    remote.SetOverride("v1_alternative_bonus_distance_between_objects", "6");
    BuildLevel(Rules::Alternative, 3);
    // 4 + 2 - 1 walls: two at 5, then +5 each.
    EXPECT_EQ(WallNumbers(), (std::vector<int>{5, 5, 10, 15, 20}));
    EXPECT_FLOAT_EQ(WallDistance(4), 6.0f + 6.0f * 4);
}

}  // namespace
