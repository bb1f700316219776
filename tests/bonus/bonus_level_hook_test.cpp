// The stage in levels built from level files: InstallBonusStage adds it to every level.

#include <gtest/gtest.h>

#include "bonus/stage/bonus_holder.h"
#include "bonus/stage/bonus_manager.h"
#include "bonus/templates/bonus_templates.h"
#include "levels/level_templates.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_positioner.h"
#include "player/player_ball_template.h"
#include "shell/level/level.h"

namespace {

// A straight main road is turned into a level in memory, and the tests look at the bonus holder
// that the installed hook adds to it. The fixture registers the ball template and installs the
// hook before a test builds its level, so the hook is in place when BuildLevel runs. The holder
// can be found as soon as the level is built, while the stage it creates is looked up only after a
// frame has run.
Game::Content::LevelData StraightLevel(const std::string& bonusStage) {
    Game::Content::LevelData data;
    data.name = "HookTestLevel";
    data.sourceName = "hook test";
    data.mainRoad.id = "main";
    data.mainRoad.points = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
    data.bonusStage = bonusStage;
    return data;
}

class BonusLevelHook : public ::testing::Test {
protected:
    BonusLevelHook() {
        Game::RegisterPlayerBallTemplate();
        Game::InstallBonusStage();
    }
    // The builder is held outside the fixture, so it is emptied here; otherwise levels built by
    // later tests in the same process would still get a bonus stage.
    ~BonusLevelHook() override { Game::Content::SetLevelBonusStageBuilder({}); }

    Game::BonusHolder* BuildAndFindHolder(const std::string& bonusStage) {
        platform::GameObject& root =
            Game::Content::BuildLevel(runtime.scene(), nullptr, StraightLevel(bonusStage));
        return root.GetComponentInChildren<Game::BonusHolder>(true);
    }

    platform::Runtime runtime;
};

TEST_F(BonusLevelHook, EveryLevelGetsItsStageAtTheEndOfItsMainRoad) {
    Game::BonusHolder* holder = BuildAndFindHolder("Default");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->bonusManagerBlueprint, Game::BonusTemplateNames::Stage);
    ASSERT_NE(holder->constructPositioner.get(), nullptr);
    // Percent 1.0 is the end of the road, so the stage checked below must stand at the last road
    // point, z = 100.
    EXPECT_DOUBLE_EQ(holder->constructPositioner->percent(), 1.0);
    runtime.StepFrames(1);
    ASSERT_NE(holder->Stage(), nullptr);
    EXPECT_NEAR(holder->Stage()->transform().position().z, 100.0f, 1e-3f);
}

TEST_F(BonusLevelHook, UnknownStageNameFallsBackToTheDefaultStage) {
    Game::BonusHolder* holder = BuildAndFindHolder("NoSuchStage");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->bonusManagerBlueprint, Game::BonusTemplateNames::Stage);
    EXPECT_EQ(Game::BonusStageTemplateFor(""), Game::BonusTemplateNames::Stage);
}

TEST_F(BonusLevelHook, EveryStageTemplateIsRegistered) {
    using Names = Game::BonusTemplateNames;
    for (const char* name :
         {Names::Stage, Names::TypeDefault, Names::TypeAlternative, Names::WallDefault,
          Names::WallAlternative, Names::Cube, Names::Breakable, Names::Road, Names::End, Names::HighScore,
          Names::WallBurst, Names::HighScoreBurst, Names::BreakBurst, Names::MoneyBurst}) {
        // EXPECT with the name streamed in keeps the loop going, so one run lists every missing
        // template.
        EXPECT_TRUE(platform::Templates::Has(name)) << name;
    }
    for (const char* podium : {"BonusEndPodium A", "BonusEndPodium B", "BonusEndPodium C"}) {
        EXPECT_TRUE(platform::Templates::Has(podium)) << podium;
    }
}

}  // namespace
