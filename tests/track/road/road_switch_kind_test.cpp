/*
 * Checks that road_switch objects in a level file turn into transitions held by a single
 * RoadManager. Each test passes its objects to a small level with one main road and one side road,
 * which is written out as JSON text, parsed and built into a scene. The transitions are then
 * compared with the roads found in that scene, both for values given in the file and for those
 * filled in by default. The validator is also tested on its own.
 */
#include "track/road/road_switch_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/level_file.h"
#include "levels/level_object_kinds.h"
#include "levels/level_templates.h"
#include "platform/runtime/runtime.h"
#include "shell/level/level_road.h"
#include "track/road/road_manager.h"

namespace {

using nlohmann::json;

// A straight main road of 300 units with a right side road from fraction 0.2 to 0.6.
json LevelWithSideRoad(json objects) {
    // The side road meets the main road at both ends: fraction 0.2 of 300 is 60 and 0.6 is 180,
    // the z values of its first and last points. Changing one means changing the other.
    return json{
        {"minPlayerLevel", 1},
        {"maxPlayerLevel", 20},
        {"bonusStage", "Default"},
        {"look",
         {{"road", "#606060"},
          {"roadSide", "#FFFFFF"},
          {"skyTop", "#3060F0"},
          {"skyHorizon", "#A0C0FF"},
          {"fog", "#C0D0FF"}}},
        {"mainRoad", {{"width", 8}, {"points", {{0, 0, 0}, {0, 0, 150}, {0, 0, 300}}}}},
        {"sideRoads",
         {{{"id", "right_1"},
           {"side", "right"},
           {"startFraction", 0.2},
           {"endFraction", 0.6},
           {"width", 6},
           {"points", {{0, 0, 60}, {4, 0, 80}, {8, 0, 110}, {8, 0, 150}, {4, 0, 165}, {0, 0, 180}}}}}},
        {"objects", std::move(objects)}};
}

class RoadSwitchKindTest : public ::testing::Test {
protected:
    // The kind has to be registered before a level that uses it is built, and before the validator
    // test looks it up.
    void SetUp() override { Game::RegisterRoadKinds(); }

    // Builds the level and answers its road manager (null when none was made).
    Game::RoadManager* Build(const json& objects) {
        // The JSON is turned back into text so that the objects pass through the real parser.
        auto data = Game::Content::ParseLevelFile(LevelWithSideRoad(objects).dump(), "test level", "Test");
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded here and the next line leaves with null.
        EXPECT_TRUE(data) << data.error();
        if (!data) return nullptr;
        level = *data;
        Game::Content::BuildLevel(runtime.scene(), nullptr, level);
        return runtime.scene().FindFirst<Game::RoadManager>();
    }
    // Finds the spline by road id, or null when no road has it, so that tests can check by pointer
    // which road a transition refers to.
    platform::SplineComputer* Road(const std::string& id) {
        for (auto* road : runtime.scene().FindAll<Game::LevelRoad>()) {
            if (road->roadId == id) return road->spline();
        }
        return nullptr;
    }

    platform::Runtime runtime;
    Game::Content::LevelData level;
};

TEST_F(RoadSwitchKindTest, SwitchesOfALevelBecomeTransitionsOfOneRoadManager) {
    // The first switch names no road and therefore starts on the main one. It and the second leave
    // out the optional values to show the defaults, while the third sets them.
    Game::RoadManager* manager = Build(json::array({
        {{"kind", "road_switch"}, {"fraction", 0.2}, {"values", {{"to", "right_1"}}}},
        {{"kind", "road_switch"}, {"road", "right_1"}, {"fraction", 0.95}, {"values", {{"to", "main"}}}},
        {{"kind", "road_switch"},
         {"road", "right_1"},
         {"fraction", 0.5},
         {"values", {{"to", "main"}, {"window", 3}, {"center", false}, {"xBound", 2.5}}}},
    }));
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->roadTransitions.size(), 3u);
    // Transitions keep the order of the objects in the file, so index 0 is the way out.
    const Game::RoadTransition& out = manager->roadTransitions[0];
    EXPECT_EQ(out.FromComputer(), Road("main"));
    EXPECT_EQ(out.ToComputer(), Road("right_1"));
    EXPECT_DOUBLE_EQ(out.TransitionBeginPercent(), 0.2);
    // The window was not given, so this is its default; the third switch replaces it with 3.
    EXPECT_FLOAT_EQ(out.TransitionDistanceByMeter(), 8.0f);
    EXPECT_TRUE(out.ToSideRoad());
    EXPECT_FALSE(out.Left()) << "the side road's own side";
    EXPECT_FALSE(out.Center());
    // The bound is half the target road's width less 0.65: a width of 6 gives 2.35 here, and the
    // main road's 8 gives 3.35 below.
    EXPECT_FLOAT_EQ(out.ToXBound(), 3.0f - 0.65f);

    const Game::RoadTransition& back = manager->roadTransitions[1];
    EXPECT_EQ(back.FromComputer(), Road("right_1"));
    EXPECT_EQ(back.ToComputer(), Road("main"));
    EXPECT_FALSE(back.ToSideRoad());
    // Returning to the main road aims at the centre unless told otherwise, whereas the switch onto
    // the side road did not.
    EXPECT_TRUE(back.Center());
    EXPECT_FLOAT_EQ(back.ToXBound(), 3.35f) << "the player's bound on an 8-unit road";

    const Game::RoadTransition& custom = manager->roadTransitions[2];
    EXPECT_FLOAT_EQ(custom.TransitionDistanceByMeter(), 3.0f);
    EXPECT_FALSE(custom.Center());
    // The given bound wins over the 3.35 that the main road's width would yield.
    EXPECT_FLOAT_EQ(custom.ToXBound(), 2.5f);
}

// One switch names a road that does not exist, the other leads from the main road to itself. Both
// are dropped, and no manager is made for an empty set.
TEST_F(RoadSwitchKindTest, ASwitchToAnUnknownRoadIsLeftOutAndALevelWithoutSwitchesHasNoManager) {
    Game::RoadManager* manager = Build(json::array({
        {{"kind", "road_switch"}, {"fraction", 0.2}, {"values", {{"to", "nowhere"}}}},
        {{"kind", "road_switch"}, {"fraction", 0.3}, {"values", {{"to", "main"}}}},
    }));
    EXPECT_EQ(manager, nullptr) << "neither switch names another road";
    // Built into the same scene, so null here also means that the first build left no manager
    // behind.
    EXPECT_EQ(Build(json::array()), nullptr);
}

TEST_F(RoadSwitchKindTest, ValuesAreCheckedWithReadableReasons) {
    const auto* kind = Game::Content::LevelObjectKinds::Find("road_switch");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->validator({{"to", "main"}}), "");
    EXPECT_EQ(kind->validator({{"to", "left_1"}, {"window", 12}, {"center", true}, {"xBound", 2}}), "");
    // In turn: no target, an empty one, a target that is no text, a zero window, a negative bound
    // and a misspelt key. Only some message is required, not its wording.
    const json bad[] = {json::object(),
                        {{"to", ""}},
                        {{"to", 3}},
                        {{"to", "main"}, {"window", 0}},
                        {{"to", "main"}, {"xBound", -1}},
                        {{"to", "main"}, {"centre", true}}};
    for (const json& values : bad) EXPECT_NE(kind->validator(values), "") << values.dump();
}

}  // namespace
