// The stage's sequence: the choice of rule set, the switch onto the stage path, the ball's
// detection by the walls and the end, and the high-score post.

#include <gtest/gtest.h>

#include "bonus/stage/bonus_high_score.h"
#include "bonus/stage/bonus_player_detection.h"
#include "bonus_scene.h"

namespace {

using bonus_test::BonusScene;
using bonus_test::Rules;

class BonusStage : public BonusScene {};

TEST_F(BonusStage, AbsentSwitchRunsTheAlternativeRuleSet) {
    record.levelEndCompleteCount = 4;
    remote.RemoveOverride("v1_bonus_type_switch");
    // BuildLevel sets the switch; build by hand without it.
    platform::Scene& scene = runtime->scene();
    states = &scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
    gameManager = &scene.CreateGameObject("GameManager").AddComponent<bonus_test::RecordingGameManager>();
    gameManager->record = record;
    auto& root = scene.CreateGameObject("TestLevel");
    road = &scene.CreateGameObject("MainRoad", &root.transform())
                .AddComponent<platform::SplineComputer>(platform::ControlPointsAt({{0, 0, 0}, {0, 0, 40}}));
    bonusHolder = Game::AddBonusHolder(scene, root.transform(), *road, Game::BonusTemplateNames::Stage)
                      .GetComponent<Game::BonusHolder>();
    runtime->StepFrames(2);
    ASSERT_NE(Rules(), nullptr);
    EXPECT_FALSE(Stage().isDefaultBonus);
    EXPECT_NE(dynamic_cast<Game::BonusTypeAlternative*>(Rules()), nullptr);
    Game::BonusEnd& end = *Rules()->bonusEnd;
    EXPECT_EQ(end.ActivePodium(), end.alternativeObjectList[1].get()) << "4 completed runs, 3 podiums";
    // The stage stands at the end of the main road, facing along it.
    const glm::vec3 stageAt = Stage().transform().position();
    EXPECT_NEAR(stageAt.z, 40.0f, 1e-3f);
    EXPECT_NEAR(Stage().SplineComputer()->path().Evaluate(0.0).position.z, 40.0f, 1e-3f);
}

TEST_F(BonusStage, SwitchTrueRunsTheDefaultRuleSet) {
    BuildLevel(Rules::Default, 3);
    EXPECT_TRUE(Stage().isDefaultBonus);
    EXPECT_NE(dynamic_cast<Game::BonusTypeDefault*>(Rules()), nullptr);
}

TEST_F(BonusStage, EnteringMovesTheBallOntoTheStage) {
    BuildLevel(Rules::Alternative, 10);
    EXPECT_FALSE(Walls()[0]->IsWallActive);
    EnterStage();
    Game::PlayerManager& ball = Player();
    EXPECT_EQ(ball.Follower()->spline(), Stage().SplineComputer());
    EXPECT_LT(ball.Follower()->distance(), 2.0f) << "from the stage path's start";
    for (Game::BonusWallBase* wall : Walls()) EXPECT_TRUE(wall->IsWallActive);
    EXPECT_TRUE(Rules()->highScoreObject->IsBegun());
    EXPECT_EQ(Rules()->PlayerLevelNumber, 10);
    EXPECT_TRUE(Rules()->IsRunning());
}

TEST_F(BonusStage, BallWithoutABonusColliderGetsOneOnTheStage) {
    BuildLevel(Rules::Alternative, 100000, /*withBonusCollider=*/false);
    EXPECT_EQ(Player().gameObject().GetComponentInChildren<Game::PlayerBonusCollision>(), nullptr);
    EnterStage();
    EXPECT_NE(Player().gameObject().GetComponentInChildren<Game::PlayerBonusCollision>(), nullptr);
    RunUntilWon();
    EXPECT_TRUE(Rules()->bonusEnd->HasArrived());
}

TEST_F(BonusStage, BallOnASideRoadGetsNoStageUntilItArrivesOnTheMainRoad) {
    BuildLevel(Rules::Alternative, 10);
    Player().ReadyForBonus = false;
    StartRolling();
    runtime->StepUntil([&] { return follower->percent() >= 1.0; }, 600);
    Seconds(0.2f);
    EXPECT_EQ(State(), Game::GameState::InGame);
    EXPECT_EQ(follower->spline(), road);
    EXPECT_FALSE(Rules()->IsRunning());
    // Still listening: the next arrival on the main road enters the stage.
    Player().ReadyForBonus = true;
    follower->SetPercent(0.8);
    EnterStage();
    EXPECT_EQ(follower->spline(), Stage().SplineComputer());
}

TEST_F(BonusStage, ArrivalAtTheTrackStartIsIgnored) {
    BuildLevel(Rules::Alternative, 10);
    StartRolling();
    Rules()->ChangeSplineToBonusSpline(0.0);
    EXPECT_EQ(State(), Game::GameState::InGame);
    EXPECT_EQ(follower->spline(), road);
}

TEST_F(BonusStage, DistanceEventsOnlyInTheBonusStateAndOnce) {
    BuildLevel(Rules::Default, 12);
    Game::BonusPlayerDetection& detection = *Walls()[0]->PlayerDetector();
    int distanceEvents = 0;
    detection.OnDistanceComplete.Subscribe([&](bool) { ++distanceEvents; });
    // The default row is switched on when built; woken up, the first wall's detection runs
    // while the ball rolls on the main road, in game state InGame.
    EXPECT_TRUE(Walls()[0]->IsWallActive);
    Walls()[0]->SetAwake(true);
    ASSERT_TRUE(detection.isActiveAndEnabled());
    StartRolling();
    Seconds(1.0f);
    EXPECT_EQ(distanceEvents, 0);
    EnterStage();
    RunUntilWon();
    EXPECT_EQ(distanceEvents, 1);
    EXPECT_TRUE(detection.IsDistanceCheckCompleted());
}

TEST_F(BonusStage, OnlyTheBallsBonusColliderCounts) {
    BuildLevel(Rules::Alternative, 100000);
    // Switched off: out of the registry, and its sphere out of the physics world.
    Game::PlayerBonusCollision* collision =
        Player().gameObject().GetComponentInChildren<Game::PlayerBonusCollision>();
    ASSERT_NE(collision, nullptr);
    collision->SetEnabled(false);
    EnterStage();
    Seconds(8.0f);
    // The ball's own trigger sphere touched every wall and the end: nothing reacted.
    for (Game::BonusWallBase* wall : Walls()) EXPECT_FALSE(wall->IsDecided());
    EXPECT_FALSE(Rules()->bonusEnd->HasArrived());
    EXPECT_EQ(EventCount("bonus_podium_enter"), 0);
    EXPECT_EQ(gameManager->winActionCount, 0);
}

TEST_F(BonusStage, PassedPostRunsAheadAndStopsNearThePodium) {
    record.highDistance = 30.0f;
    BuildLevel(Rules::Alternative, 100000);
    Game::BonusHighScore& post = *Rules()->highScoreObject;
    EnterStage();
    EXPECT_FLOAT_EQ(post.Positioner()->distance(), 30.0f);
    runtime->StepUntil([&] { return Player().Follower()->distance() > 100.0f; }, 600);
    EXPECT_TRUE(post.IsFollowing());
    EXPECT_NEAR(post.Positioner()->distance() - Player().Follower()->distance(), 6.0f, 1.0f);
    // Past MaxDistance (one wall spacing before the podium) the post stays.
    runtime->StepUntil([&] { return Player().Follower()->distance() > post.MaxDistance() + 2.0f; }, 600);
    const float stoppedAt = post.Positioner()->distance();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(post.Positioner()->distance(), stoppedAt);
    EXPECT_LE(stoppedAt, post.MaxDistance() + 6.0f + 1.0f);
}

TEST_F(BonusStage, DefaultPostRunsThreeAheadOfABallAboveTheBest) {
    record.highScore = 5;
    BuildLevel(Rules::Default, 12);
    Game::BonusHighScore& post = *Rules()->highScoreObject;
    // Placed half a slot behind wall 6, the first above 5.
    EXPECT_FLOAT_EQ(post.Positioner()->distance(), 10.0f + 10.0f * 3 - 5.0f);
    EnterStage();
    EXPECT_TRUE(post.IsBegun()) << "the best (5) is below the entry level (12)";
    runtime->StepUntil([&] { return Player().Follower()->distance() > 50.0f; }, 600);
    EXPECT_NEAR(post.Positioner()->distance() - Player().Follower()->distance(), 3.0f, 1.0f);
}

}  // namespace
