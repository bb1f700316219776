/*
 * Builds levels into a live scene and checks what ends up there. One test parses a small level
 * held as text, builds it and compares the scene with that text, both before and after the first
 * frame. The other sends shipped levels one after another through the level manager. Both keep the
 * same order: register kinds and templates, build or load, step the runtime, then inspect, because
 * the player ball is looked for only once the holder has started.
 */
#include <gtest/gtest.h>

#include "levels/level_catalog.h"
#include "levels/level_file.h"
#include "levels/level_templates.h"
#include "levels/level_test_support.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_follower.h"
#include "player/player_ball_template.h"
#include "player/player_holder.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

namespace {

// The main road is 200 units long, so the side road's fractions 0.2 and 0.8 fall at z = 40 and z =
// 160, where its first and last points lie. Change one without the other and the side road no
// longer meets the main road, which the parser rejects. One object is placed by fraction and the
// other by distance, since an object must give exactly one of them.
constexpr const char* kTwoRoadLevel = R"({
  "minPlayerLevel": 2, "maxPlayerLevel": 30, "bonusStage": "Default",
  "look": {"road": "#FF0000", "roadSide": "#00FF00", "skyTop": "#0000FF", "skyHorizon": "#FFFFFF",
           "fog": "#102030"},
  "mainRoad": {"width": 8, "points": [[0, 0, 0], [0, 0, 100], [0, 0, 200]]},
  "sideRoads": [{"id": "right_1", "side": "right", "startFraction": 0.2, "endFraction": 0.8, "width": 6,
                 "points": [[0, 0, 40], [8, 0, 80], [8, 0, 120], [0, 0, 160]]}],
  "objects": [
    {"kind": "test_enemy", "fraction": 0.25, "side": -1.5, "height": 0.5, "values": {"numberLevel": 7}},
    {"kind": "test_enemy", "road": "right_1", "distance": 20, "values": {"numberLevel": 1}}
  ]})";

class LevelBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The parser rejects object kinds it does not know, so registration has to come before a
        // test parses its level.
        level_test::RegisterTestKinds();
        Game::RegisterPlayerBallTemplate();
    }
    // TearDown runs before the fixture's members are destroyed, so the locator is emptied while
    // the runtime still exists.
    void TearDown() override { TavloCore::Singleton::RemoveAll(); }

    platform::Runtime runtime;
};

TEST_F(LevelBuildTest, TreeHoldsTheRoadsThePlayerHolderAndThePlacedObjects) {
    auto data = Game::Content::ParseLevelFile(kTwoRoadLevel, "memory.json", "TwoRoads");
    ASSERT_TRUE(data) << data.error();
    platform::GameObject* root = nullptr;
    {
        // The inner braces close the build scope before anything is inspected or stepped; root is
        // declared outside them because the later checks need it.
        platform::Scene::BuildScope scope(runtime.scene());
        root = &Game::Content::BuildLevel(runtime.scene(), nullptr, *data);
    }
    // Before the first frame the holder's follower waits at the start of the main road.
    {
        auto* follower = runtime.scene().FindByName("PlayerHolder")->GetComponent<platform::SplineFollower>();
        ASSERT_NE(follower, nullptr);
        EXPECT_DOUBLE_EQ(follower->percent(), 0.0);
        EXPECT_FALSE(follower->follow());
        EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    }
    runtime.Step();

    auto* level = root->GetComponent<Game::Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(root->name(), "TwoRoads");
    EXPECT_FLOAT_EQ(level->MinPlayerLevel(), 2.0f);
    EXPECT_FLOAT_EQ(level->MaxPlayerLevel(), 30.0f);
    EXPECT_EQ(level->bonusStage, "Default");
    EXPECT_EQ(level->roadMaterial->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(level->sideMaterial->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(level->skyboxMaterial->skyTopColor, glm::vec4(0, 0, 1, 1));
    // The blue channel of #102030 is 0x30 = 48, about 0.188 as a fraction. It needs a tolerance,
    // unlike the colours above, whose channels are all exactly 0 or 1.
    EXPECT_NEAR(level->fogColor.b, 48.0f / 255.0f, 1e-6);

    ASSERT_TRUE(level->mainRoad);
    EXPECT_TRUE(level->mainRoad->isMainRoad);
    EXPECT_FLOAT_EQ(level->mainRoad->roadWidth, 8.0f);
    platform::SplineComputer* main = level->mainRoad->spline();
    ASSERT_NE(main, nullptr);
    EXPECT_NEAR(main->path().length(), 200.0f, 0.01f);
    ASSERT_TRUE(level->roadRenderer);
    EXPECT_EQ(level->roadRenderer->sharedMaterial(0), level->roadMaterial);
    EXPECT_EQ(level->roadRenderer->sharedMaterial(1), level->sideMaterial);
    EXPECT_GT(level->roadRenderer->mesh()->triangleCount(), 0u);

    ASSERT_EQ(level->sideRoads.size(), 1u);
    const Game::LevelRoad& side = *level->sideRoads[0];
    EXPECT_EQ(side.roadId, "right_1");
    EXPECT_FALSE(side.left);
    EXPECT_FLOAT_EQ(side.roadWidth, 6.0f);
    EXPECT_DOUBLE_EQ(side.branchStartFraction, 0.2);
    EXPECT_DOUBLE_EQ(side.rejoinFraction, 0.8);
    ASSERT_EQ(level->additionalRoads.size(), 1u);
    EXPECT_EQ(level->additionalRoads[0].get(), side.GetComponent<platform::MeshRenderer>());

    platform::GameObject* holder = runtime.scene().FindByName("PlayerHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&holder->transform().parent()->gameObject(), root);
    auto* follower = holder->GetComponent<platform::SplineFollower>();
    ASSERT_NE(follower, nullptr);
    // Compares pointers: the follower must run on the main road's own spline, not on an equal copy
    // or on the side road.
    EXPECT_EQ(follower->spline(), main);
    auto* playerHolder = holder->GetComponent<Game::PlayerHolder>();
    ASSERT_NE(playerHolder, nullptr);
    EXPECT_EQ(playerHolder->Follower(), follower);
    EXPECT_NE(playerHolder->PlayerManager(), nullptr) << "the holder creates the ball when it starts";
    EXPECT_EQ(runtime.scene().fatalError(), "");

    // Objects stand where the file put them: main road at 25 % (50 units), 1.5 to the left and
    // 0.5 up; the second 20 units along the side road.
    platform::GameObject* first = runtime.scene().FindByName("objects[0] (test_enemy)");
    platform::GameObject* second = runtime.scene().FindByName("objects[1] (test_enemy)");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const glm::vec3 firstAt = first->transform().position();
    // The road heads along +z with its right towards +x, so a side offset of -1.5 becomes x =
    // -1.5.
    EXPECT_NEAR(firstAt.x, -1.5f, 1e-3);
    EXPECT_NEAR(firstAt.y, 0.5f, 1e-3);
    EXPECT_NEAR(firstAt.z, 50.0f, 1e-2);
    const glm::vec3 secondAt = second->transform().position();
    // The side road bends, so the expected point is taken from its own path instead of being
    // written out as coordinates.
    const glm::vec3 expected = side.spline()->path().EvaluateAtDistance(20.0f).position;
    EXPECT_NEAR(glm::distance(secondAt, expected), 0.0f, 1e-3);
}

TEST_F(LevelBuildTest, ALoadedLevelSitsAtTheOriginWithItsTrackFromThere) {
    auto catalog = Game::Content::LoadLevelCatalog(level_test::ShippedLevelsFolder());
    ASSERT_TRUE(catalog) << catalog.error();
    Game::Content::RegisterLevelTemplates(*catalog);
    auto& manager = runtime.scene().CreateGameObject("LevelManager").AddComponent<Game::LevelManager>();
    manager.levelList = catalog->levelList;
    manager.randomLevelList = catalog->randomLevelList;
    // Both lists are filled before Initialize is called, and levels are then loaded by their index
    // in levelList.
    manager.Initialize();
    // Indices 0, 6 and 9 take the first, a middle and the last entry of the ten-level list.
    for (int index : {0, 6, 9}) {
        manager.LoadLevel(index);
        // Stepping after each load gives the scene a frame to settle before the new level is
        // inspected and the next one is loaded.
        runtime.Step();
        Game::LevelMono* loaded = manager.CurrentLevel();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->gameObject().name(), catalog->levelList[index]);
        EXPECT_EQ(loaded->transform().position(), glm::vec3(0.0f));
        auto* level = dynamic_cast<Game::Level*>(loaded);
        ASSERT_NE(level, nullptr);
        EXPECT_LT(glm::length(level->mainRoad->spline()->path().Evaluate(0.0).position), 1e-4f);
    }
    EXPECT_EQ(runtime.scene().FindAll<Game::Level>().size(), 1u) << "each load replaces the level before it";
}

}  // namespace
