// Runs of the alternative rule set: walls paid out of the ball's level, shields, power walls,
// the podium and its growing reward, the best distance and the level's win.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bonus/stage/bonus_collaborators.h"
#include "bonus/stage/bonus_result_cue.h"
#include "bonus/walls/bonus_wall_alternative.h"
#include "bonus/walls/piece_view_clearance.h"
#include "platform/render/camera.h"
#include "bonus_scene.h"
#include "player/ball_scale_handler.h"
#include "player/presentation/shield_controller.h"
#include "player/presentation/shield_interactable.h"
#include "player/presentation/shield_ripple.h"
#include "player/presentation/view/player_ball_presentation.h"

namespace {

using bonus_test::BonusScene;
using bonus_test::Rules;

// Filled inside the hit callback, so level and shield count are the values right after that wall
// was decided, before the next one changes them.
struct AlternativeWallReport {
    int number;
    bool success;
    bool powerWall;
    int levelAfter;
    int shieldsAfter;
};

class BonusAlternativeRun : public BonusScene {
protected:
    // Subscribes only to the walls that stand at this moment, so it has to follow BuildLevel and
    // come before EnterStage starts the run. The reports then arrive in the order the ball meets
    // the walls.
    void RecordWalls() {
        for (Game::BonusWallBase* wall : Walls()) {
            wall->onPlayerHit.Subscribe([this](Game::BonusWallBase* hit, bool success) {
                reports.push_back({hit->WallNumber, success, hit->IsBonusWall, Player().NumberLevel(),
                                   Player().ShieldCount()});
            });
        }
    }
    std::vector<AlternativeWallReport> reports;
};

TEST_F(BonusAlternativeRun, LevelTenPaysFiveWallsAndStopsAtTheSixth) {
    BuildLevel(Rules::Alternative, 10);
    RecordWalls();
    EnterStage();
    EXPECT_FLOAT_EQ(Player().GetSpeed(), 46.0f) << "16 + 30 + no perk";
    RunUntilWon();

    ASSERT_EQ(reports.size(), 6u);
    // The costs are 2, 2, 2, 1 and 1, from 10 down to 2. The next wall asks for 4, more than the 2
    // left, and the failure leaves the level as it is.
    const std::vector<int> levels = {8, 6, 4, 3, 2};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(reports[i].success);
        EXPECT_EQ(reports[i].levelAfter, levels[i]) << "wall " << i << ": below 5 a wall costs one level";
    }
    EXPECT_EQ(reports[5].number, 4);
    EXPECT_FALSE(reports[5].success);
    EXPECT_EQ(Player().NumberLevel(), 2);
    EXPECT_EQ(score->LevelScore(), 50) << "10 per passed wall";
    // The best distance: where the ball stopped, just before wall 4 (slot 5, 60 units in).
    const float reached = gameManager->record.highDistance;
    EXPECT_GT(reached, 55.0f);
    EXPECT_LT(reached, 60.0f);
    EXPECT_FLOAT_EQ(Game::BonusSaveData::PlayerDistance, reached);
    EXPECT_EQ(Game::BonusSaveData::PlayerScore, 10);
    EXPECT_EQ(SavesDuringRun(), 1);
    EXPECT_EQ(State(), Game::GameState::Finished);
    EXPECT_EQ(gameManager->winActionCount, 1);
    Seconds(3.0f);
    EXPECT_EQ(gameManager->winActionCount, 1);
}

TEST_F(BonusAlternativeRun, BrokenPiecesGoAndTheFailedWallStands) {
    BuildLevel(Rules::Alternative, 10);
    EnterStage();
    RunUntilWon();
    Seconds(0.1f);
    // A wall has three pieces here. Breaking the middle one leaves 2, a failed wall is decided but
    // keeps all 3, and the wall behind it was not reached.
    const std::vector<Game::BonusWallBase*> walls = Walls();
    // The ball ran down the middle: one piece of each passed wall broke, the others stand.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(walls[i]->LiveCubeCount(), 2u) << "wall " << i;
    EXPECT_TRUE(walls[5]->IsDecided());
    EXPECT_EQ(walls[5]->LiveCubeCount(), 3u) << "too weak: the touched piece stands";
    EXPECT_FALSE(walls[6]->IsDecided());
}

TEST_F(BonusAlternativeRun, PiecesLeftBehindClearTheCamerasView) {
    BuildLevel(Rules::Alternative, 10);
    EnterStage();
    RunUntilWon();
    // A camera behind and above the stopped ball, looking down the road.
    const glm::vec3 ball = Player().transform().position();
    platform::GameObject& cameraObject = runtime->scene().CreateGameObject("Camera");
    cameraObject.transform().SetPosition(ball + glm::vec3(0.0f, 6.0f, -10.0f));
    cameraObject.transform().LookAt(ball + glm::vec3(0.0f, 0.0f, 6.0f));
    cameraObject.AddComponent<platform::Camera>();
    // The alphas are compared exactly below, so any change of alpha has to be finished within this
    // half second.
    Seconds(0.5f);
    int behind = 0, ahead = 0;
    for (Game::PieceViewClearance* piece : runtime->scene().FindAll<Game::PieceViewClearance>()) {
        // A piece counts as passed once its far face lies behind the ball's centre, not merely its
        // own centre.
        const bool passed = piece->transform().position().z + piece->halfDepth < ball.z;
        (passed ? behind : ahead) += 1;
        EXPECT_EQ(piece->cleared(), passed);
        EXPECT_FLOAT_EQ(piece->alpha(), passed ? Game::PieceViewClearance::kClearedAlpha : 1.0f);
        // Reading the alpha from the block's material shows that the value reaches what is drawn;
        // pieces with different alphas therefore cannot share one material.
        EXPECT_FLOAT_EQ(piece->block->sharedMaterial(0)->color.a, piece->alpha());
        EXPECT_EQ(piece->number->enabled(), !passed);
    }
    EXPECT_EQ(behind, 10) << "two standing pieces of each of the five passed walls";
    EXPECT_GT(ahead, 0);

    // Turned round, the camera has the passed pieces beyond the ball again: they show in
    // full, and the first pieces ahead of the ball are now the ones in the way.
    cameraObject.transform().SetPosition(ball + glm::vec3(0.0f, 6.0f, 10.0f));
    cameraObject.transform().LookAt(ball - glm::vec3(0.0f, 0.0f, 6.0f));
    Seconds(0.5f);
    int nowCleared = 0;
    for (Game::PieceViewClearance* piece : runtime->scene().FindAll<Game::PieceViewClearance>()) {
        const bool passed = piece->transform().position().z + piece->halfDepth < ball.z;
        if (passed) {
            EXPECT_FALSE(piece->cleared());
            EXPECT_FLOAT_EQ(piece->alpha(), 1.0f);
            EXPECT_TRUE(piece->number->enabled());
        }
        nowCleared += piece->cleared();
    }
    EXPECT_GT(nowCleared, 0);
}

TEST_F(BonusAlternativeRun, AStopAtAWallShowsWhichWallTheWallsBrokenAndTheMoney) {
    BuildLevel(Rules::Alternative, 10);
    EnterStage();
    Game::BonusResultCue* cue = nullptr;
    // Steps by hand for at most 30 s and stops on the first frame that shows the cue, so the
    // kShowSeconds wait below is counted from its appearance. The cue is looked up again after
    // each step because it may not exist yet.
    for (int frame = 0; frame < 30 * 60 && !(cue && cue->shown()); ++frame) {
        runtime->Step();
        cue = runtime->scene().FindFirst<Game::BonusResultCue>();
    }
    ASSERT_TRUE(cue && cue->shown());
    EXPECT_EQ(cue->Lines(), "STOPPED AT WALL 4 | 5 WALLS BROKEN | +50");
    const platform::TextLabel* number = Player().NumberLevelTextHolder();
    EXPECT_FALSE(number && number->isActiveAndEnabled()) << "the ball's number stays hidden";
    Seconds(Game::BonusResultCue::kShowSeconds);
    EXPECT_FALSE(cue->shown());
}

TEST_F(BonusAlternativeRun, ShieldAbsorbsTheFirstWallItCannotPay) {
    Game::UpgradeValues::ChangeCurrentShieldValue(1);
    BuildLevel(Rules::Alternative, 1);
    RecordWalls();
    EnterStage();
    RunUntilWon();
    // The single shield makes up for the missing level at the first wall, so the ball keeps its 1
    // and still earns 10. The second wall finds neither shield nor level enough and ends the run.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].success) << "1 < 2, but a shield is left";
    EXPECT_EQ(reports[0].levelAfter, 1) << "the shield took the wall";
    EXPECT_EQ(reports[0].shieldsAfter, 0);
    EXPECT_FALSE(reports[1].success);
    EXPECT_EQ(score->LevelScore(), 10);
}

TEST_F(BonusAlternativeRun, TheGamesBallShowsARippleWhereAWallStrikesItsShield) {
    // The ball as the game builds it, with its presentation pieces.
    platform::Templates::Register(Game::kPlayerBallTemplateName, Game::WithPlayerPresentation(Game::BuildPlayerBall));
    Game::UpgradeValues::ChangeCurrentShieldValue(2);
    BuildLevel(Rules::Alternative, 1);
    platform::GameObject* bubble = Player().PlayerShieldField();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->GetComponent<Game::ShieldController>(), nullptr);
    EnterStage();
    runtime->StepUntil([&] { return bubble->activeInHierarchy(); }, 30);
    ASSERT_TRUE(bubble->activeInHierarchy()) << "shields bought: the bubble shows";

    Game::ShieldRipple* ripple = nullptr;
    // The predicate stores what it finds, so stepping ends on the frame the ripple appears and the
    // pointer is ready for the checks; after 240 frames it gives up and the assertion fails.
    runtime->StepUntil([&] { return (ripple = Player().gameObject().GetComponentInChildren<Game::ShieldRipple>()); },
                       240);
    ASSERT_NE(ripple, nullptr) << "the first wall struck the bubble";
    const float radius = bubble->transform().lossyScale().x;  // a unit sphere
    // Drawn where it struck, on the bubble, and carried along with the ball from there.
    const glm::vec3 offset = ripple->transform().position() - bubble->transform().position();
    EXPECT_NEAR(glm::length(offset), radius, 0.5f * radius) << "the ripple sits on the bubble";
    EXPECT_GT(offset.z, 0.0f) << "on its front, where the wall came from";

    // The ripples keep to the ball's size.
    Player().SetNumberLevel(40);
    // No frame runs after the level change, so the ripple's parent must match the handler's scale
    // at once.
    const float amount = Player().GetComponent<Game::BallScaleHandler>()->CurrentScaleAmount();
    EXPECT_NEAR(ripple->transform().parent()->localScale().x, amount, 1e-4f);
    platform::Templates::Register(Game::kPlayerBallTemplateName, Game::BuildPlayerBall);
}

TEST_F(BonusAlternativeRun, WithoutShieldsNoPieceCarriesAShieldStriker) {
    BuildLevel(Rules::Alternative, 10);
    EnterStage();
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step();
        // false looks at active components only and true also at inactive ones: the strikers exist
        // but must stay inactive in each of the 60 frames.
        ASSERT_TRUE(runtime->scene().FindAll<Game::ShieldInteractable>(false).empty()) << "frame " << frame;
    }
    EXPECT_FALSE(runtime->scene().FindAll<Game::ShieldInteractable>(true).empty()) << "they are there, unarmed";
}

TEST_F(BonusAlternativeRun, PowerSmashesTheFirstWallsForFreeThenTheSpeedFalls) {
    Game::UpgradeValues::ChangeCurrentPowerValue(1);
    remote.SetOverride("v1_alternative_bonus_finish_perk_value", "10");
    BuildLevel(Rules::Alternative, 40);
    RecordWalls();
    EnterStage();
    EXPECT_FLOAT_EQ(Player().GetSpeed(), 56.0f) << "16 + 30 + the perk while the power lasts";
    // Through the six power walls (the sixth at slot 5, 60 units in).
    runtime->StepUntil([&] { return reports.size() >= 6; }, 600);
    ASSERT_EQ(reports.size(), 6u);
    for (const AlternativeWallReport& report : reports) {
        EXPECT_TRUE(report.powerWall);
        EXPECT_TRUE(report.success);
        EXPECT_EQ(report.levelAfter, 40) << "power walls cost nothing";
    }
    // A quarter second is half of the 0.5 s in which the perk fades, so the speed must lie between
    // 56 and 46; 0.3 s more passes the end of it.
    Seconds(0.25f);
    const float halfWay = Player().GetSpeed();
    EXPECT_LT(halfWay, 56.0f);
    EXPECT_GT(halfWay, 46.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Player().GetSpeed(), 46.0f) << "the perk is gone after 0.5 s";
    // Rules() is the fixture's accessor, although Rules:: above names a type: before :: the
    // language looks only for types and namespaces, so both can be used side by side.
    auto* alternative = dynamic_cast<Game::BonusTypeAlternative*>(Rules());
    ASSERT_NE(alternative, nullptr);
    EXPECT_TRUE(alternative->IsBallPowerEnd());
    // A power wall loses all its pieces, unlike a paid wall, where only the touched one breaks.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Walls()[i]->LiveCubeCount(), 0u) << "smashed wall " << i;
    RunUntilWon();
    // Then the ball pays 6, 8, 10 and 12 (40 -> 4) and fails at 14.
    ASSERT_EQ(reports.size(), 11u);
    // reports[9] is the tenth wall: 40 - 6 - 8 - 10 - 12 = 4. Ten passed walls at 10 each make the
    // 100, six smashed and four paid.
    EXPECT_EQ(reports[9].levelAfter, 4);
    EXPECT_FALSE(reports[10].success);
    EXPECT_EQ(reports[10].number, 14);
    EXPECT_EQ(score->LevelScore(), 100) << "power walls pay their money too";
}

// The podium: reward per completed run, the row of the next level and the best distance.
struct PodiumCase {
    // Written to the record before the level is built, because it decides how many walls the row
    // gets.
    int completedBefore;
    int walls;
    int reward;
};

// BonusScene already is a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BonusPodiumRun : public BonusScene, public ::testing::WithParamInterface<PodiumCase> {};

TEST_P(BonusPodiumRun, PodiumPaysItsGrowingRewardAndGrowsTheNextRow) {
    const PodiumCase c = GetParam();
    record.levelEndCompleteCount = c.completedBefore;
    // A level of 100000 pays for every wall of the longest row used here, so the run gets to the
    // podium.
    BuildLevel(Rules::Alternative, 100000);
    ASSERT_EQ(static_cast<int>(Walls().size()), c.walls);
    EnterStage();
    RunUntilWon();
    EXPECT_TRUE(Rules()->bonusEnd->HasArrived());
    EXPECT_EQ(EventCount("bonus_podium_enter"), 1);
    EXPECT_EQ(gameManager->record.levelEndCompleteCount, c.completedBefore + 1);
    // In the first case this is 10 * 22 + 1000 = 1220. The slot after its last wall lies at 10 +
    // 220 = 230, and the recorded best distance is 5 units short of it, 225.
    EXPECT_EQ(score->LevelScore(), 10 * c.walls + c.reward);
    const float slotAfterLastWall = 10.0f + 10.0f * c.walls;
    EXPECT_FLOAT_EQ(gameManager->record.highDistance, slotAfterLastWall - 5.0f);
    EXPECT_EQ(State(), Game::GameState::Finished);
    EXPECT_EQ(gameManager->winActionCount, 1);
    Seconds(3.0f);
    EXPECT_EQ(gameManager->winActionCount, 1);
}

// 22 walls and 1000 on the first podium run; each completed run adds five walls and 1000.
INSTANTIATE_TEST_SUITE_P(Runs, BonusPodiumRun,
                         ::testing::Values(PodiumCase{0, 22, 1000}, PodiumCase{1, 27, 2000},
                                           PodiumCase{2, 32, 3000}));

// An offer popup that stays open until the test closes it.
class HeldOffer : public platform::Component, public Game::IBonusOffers {
public:
    // Returning true says that an offer is open; the run then waits for onClosed, which is kept
    // here instead of being called, so the test decides when the popup closes.
    bool OfferBonusFinished(int targetValue, int multiplier, std::function<void()> onClosed) override {
        offeredTarget = targetValue;
        offeredMultiplier = multiplier;
        close = std::move(onClosed);
        return true;
    }
    int offeredTarget = -1;
    int offeredMultiplier = 0;
    std::function<void()> close;
};

TEST_F(BonusAlternativeRun, PodiumWaitsForTheBonusFinishedOffer) {
    HeldOffer& offer = runtime->scene().CreateGameObject("Offers").AddComponent<HeldOffer>();
    BuildLevel(Rules::Alternative, 100000);
    EnterStage();
    // close is empty until the offer is made, so a filled callback is the sign that the run has
    // asked.
    runtime->StepUntil([&] { return static_cast<bool>(offer.close); }, 1200);
    ASSERT_TRUE(offer.close) << "the offer is asked 2.5 s after the podium";
    EXPECT_EQ(offer.offeredTarget, score->LevelScore());
    EXPECT_EQ(offer.offeredMultiplier, 2);
    Seconds(2.0f);
    EXPECT_EQ(gameManager->winActionCount, 0) << "the run waits for the popup";
    offer.close();
    // 0.1 s after closing is inside the 0.2 s delay and 0.3 s is past it, so the win must come
    // between the two checks.
    Seconds(0.1f);
    EXPECT_EQ(gameManager->winActionCount, 0);
    Seconds(0.2f);
    EXPECT_EQ(gameManager->winActionCount, 1) << "0.2 s after the popup closed";
}

}  // namespace
