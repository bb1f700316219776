/*
 * Checks how level files and the catalog that lists them are read, from the shipped content down
 * to single values. Good input is loaded or parsed and its fields compared; bad input is made by
 * changing one thing in a fresh copy of the shipped levels, or in a short text, and the error
 * message is compared. The lower tests exercise the pieces behind this on their own: the tree
 * reader, the value reader, the registry of object kinds and the asset folder. Kinds and the
 * current asset folder are shared state, so the fixture registers the first and resets the second.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/level_catalog.h"
#include "levels/level_file.h"
#include "levels/level_file_reader.h"
#include "levels/level_test_support.h"
#include "platform/spline/spline_path.h"
#include "support/temp_folder.h"

namespace {

using Game::Content::LevelCatalog;
using nlohmann::json;

// Turns a road's raw points into a path, so that the tests can measure length and distance along
// the curve and not between bare points.
platform::SplinePath PathOf(const Game::Content::LevelRoadData& road) {
    return platform::SplinePath(platform::ControlPointsAt(road.points));
}

class LevelFilesTest : public ::testing::Test {
protected:
    void SetUp() override { level_test::RegisterTestKinds(); }
    // Clears the current asset folder even when an assertion ends a test early; otherwise it could
    // still name a temporary folder that has been deleted.
    void TearDown() override { platform::AssetFolder::SetCurrent({}); }
};

TEST_F(LevelFilesTest, EveryShippedLevelLoadsWithTracksOfPlayableLength) {
    auto catalog = Game::Content::LoadLevelCatalog(level_test::ShippedLevelsFolder());
    ASSERT_TRUE(catalog) << catalog.error();
    EXPECT_EQ(catalog->levelList.size(), 10u);
    EXPECT_EQ(catalog->randomLevelList.size(), 5u);
    EXPECT_EQ(catalog->tutorialLevelCount, 3);
    EXPECT_FALSE(catalog->randomLooks) << "the shipped levels show their own looks";
    EXPECT_EQ(catalog->raceLevelList.size(), 6u);
    // 21 is 10 + 5 + 6. The map is keyed by name, so a level shared between two lists would make
    // it smaller.
    EXPECT_EQ(catalog->levels.size(), 21u);

    // Units per second. With the limits of 30 and 90 seconds below, a main road has to be between
    // 480 and 1440 units long.
    constexpr float kRollSpeed = 16.0f;
    int levelsWithSideRoads = 0;
    for (const auto& [name, level] : catalog->levels) {
        SCOPED_TRACE(name);
        EXPECT_EQ(level->name, name);
        const platform::SplinePath main = PathOf(level->mainRoad);
        EXPECT_GE(main.length() / kRollSpeed, 30.0f);
        EXPECT_LE(main.length() / kRollSpeed, 90.0f);
        EXPECT_FLOAT_EQ(level->mainRoad.width, 8.0f);
        EXPECT_GE(level->minPlayerLevel, 1.0f);
        EXPECT_GT(level->maxPlayerLevel, level->minPlayerLevel);
        EXPECT_FALSE(level->bonusStage.empty());
        // Counts levels that have at least one side road, not the side roads themselves.
        levelsWithSideRoads += level->sideRoads.empty() ? 0 : 1;
        for (const auto& side : level->sideRoads) {
            SCOPED_TRACE(side.id);
            // Half-way along, a side road runs beside the main road, clear of it.
            const glm::vec3 middle = PathOf(side).Evaluate(0.5).position;
            // Distance from the side road's middle to the nearest point of the main road. The main
            // road is 8 wide and so reaches 4 units from its centre line; at 6 or more the side
            // road's centre line is clear of that edge.
            const float apart = main.Project(middle).distanceToQuery;
            EXPECT_GE(apart, 6.0f);
            EXPECT_LE(apart, 8.5f);
            // The sign tells the side: the offset from the main road is projected onto the main
            // road's right direction at the nearest point, so a negative result means left and
            // must agree with side.left.
            const float sideOfMain = glm::dot(middle - main.Project(middle).point,
                                              main.Evaluate(main.Project(middle).fraction).right);
            EXPECT_EQ(sideOfMain < 0.0f, side.left);
        }
    }
    EXPECT_GE(levelsWithSideRoads, 5);
}

// One way to spoil the shipped levels. The edit is applied to the one named file in a fresh copy,
// and every string in expected must occur somewhere in the resulting message.
struct BrokenCopy {
    const char* name;
    const char* file;
    std::function<void(json&)> edit;    // applied to the parsed file (null: the text is cut short)
    std::vector<std::string> expected;  // parts of the message
};

// Builds an object entry without a 'road' field, which places it on the main road. The caller
// supplies the values, so a case can make them wrong while the rest of the entry stays valid.
json TestEnemy(double fraction, json values) {
    return json{{"kind", "test_enemy"}, {"fraction", fraction}, {"values", std::move(values)}};
}

TEST_F(LevelFilesTest, BrokenCopiesAreRejectedNamingFileObjectAndReason) {
    const std::vector<BrokenCopy> cases = {
        {"cut short", "Level_3.json", nullptr, {"levels/Level_3.json is not valid JSON"}},
        {"no main road",
         "Level_3.json",
         [](json& l) { l.erase("mainRoad"); },
         {"levels/Level_3.json: 'mainRoad' is missing"}},
        {"bad object value",
         "Level_3.json",
         [](json& l) {
             // The first enemy is valid and the second is not, so the message has to carry index
             // 1, the position in the file's list.
             l["objects"] = json::array({TestEnemy(0.2, {{"numberLevel", 4}}), TestEnemy(0.4, {{"numberLevel", -2}})});
         },
         {"levels/Level_3.json: objects[1] (test_enemy): 'numberLevel' must be an integer from 1 to 1000000"}},
        // Numbers beyond the format's bounds: one line naming the file, the member and the bound.
        {"huge coordinate",
         "Level_3.json",
         [](json& l) { l["mainRoad"]["points"][1][2] = 1e20; },
         {"levels/Level_3.json: mainRoad: 'points[1]' has a coordinate beyond 100000"}},
        {"points far apart",
         "Level_3.json",
         [](json& l) { l["mainRoad"]["points"] = {{0, 0, 0}, {0, 0, 5000}}; },
         {"mainRoad: 'points[1]' is 5000 units from the point before it (at most 1000)"}},
        {"too many points",
         "Level_3.json",
         [](json& l) {
             json points = json::array();
             // The loop includes i = 10000 and so makes 10001 points, one above the limit. They
             // lie 1 unit apart, which keeps the spacing, the coordinates and the road's length
             // within their own bounds.
             for (int i = 0; i <= 10000; ++i) points.push_back({0, 0, i});
             l["mainRoad"]["points"] = points;
         },
         {"mainRoad: 'points' has 10001 entries (at most 10000)"}},
        {"road too long",
         "Level_3.json",
         [](json& l) {
             json points = json::array();
             // x switches between 0 and 999 while z grows by 10, so neighbours are about 999.05
             // apart, just under the spacing limit of 1000. The 299 steps add up to roughly
             // 298,700 units, so only the length limit of 200,000 is broken.
             for (int i = 0; i < 300; ++i) points.push_back({(i % 2) * 999.0, 0, i * 10.0});
             l["mainRoad"]["points"] = points;
         },
         {"mainRoad: the road is longer than 200000 units"}},
        {"roads too long together",
         "Level_3.json",
         [](json& l) {
             json points = json::array();
             // The same zigzag with 149 steps is about 148,900 units measured straight between
             // points, under the limit for a single road. Only the sum over the main road and the
             // three side roads goes past 200,000.
             for (int i = 0; i < 150; ++i) points.push_back({(i % 2) * 999.0, 0, i * 10.0});
             l["mainRoad"]["points"] = points;
             json roads = json::array();
             for (int r = 0; r < 3; ++r) {
                 // Each side road reuses the main road's points and spans fractions 0 to 1, so its
                 // ends meet the main road and the joining rules hold. The ids differ, leaving the
                 // total length as the one thing wrong.
                 roads.push_back({{"id", "far_" + std::to_string(r)}, {"side", "right"}, {"startFraction", 0.0},
                                  {"endFraction", 1.0}, {"points", points}});
             }
             l["sideRoads"] = roads;
         },
         {"the level's roads together are longer than 200000 units"}},
        {"huge width",
         "Level_3.json",
         [](json& l) { l["mainRoad"]["width"] = 1e9; },
         {"mainRoad: 'width' must be above 0 and at most 100"}},
        {"huge side offset",
         "Level_3.json",
         [](json& l) {
             l["objects"] = json::array(
                 {json{{"kind", "test_enemy"}, {"fraction", 0.5}, {"side", 1e30}, {"values", {{"numberLevel", 2}}}}});
         },
         {"objects[0] (test_enemy): 'side' must be a number from -100 to 100"}},
        {"costume preview with values",
         "Level_3.json",
         [](json& l) {
             l["objects"] = json::array(
                 {json{{"kind", "costume_preview"}, {"fraction", 0.2}, {"values", {{"costume", "Ruby"}}}}});
         },
         {"objects[0] (costume_preview): ", "costume"}},
        {"huge number level",
         "Level_3.json",
         [](json& l) { l["maxPlayerLevel"] = 3e9; },
         {"levels/Level_3.json: 'maxPlayerLevel' must be a number from 0 to 1000000"}},
        {"huge object value",
         "Level_3.json",
         [](json& l) { l["objects"] = json::array({TestEnemy(0.2, {{"numberLevel", 2147483647}})}); },
         {"objects[0] (test_enemy): 'numberLevel' must be an integer from 1 to 1000000"}},
        {"line break in a key",
         "Level_3.json",
         [](json& l) { l["look"]["fog\nColour"] = "#FFFFFF"; },
         {"levels/Level_3.json: look: unknown field 'fog\\nColour'"}},
        {"typo in a value",
         "Level_3.json",
         [](json& l) {
             // The misspelt key causes two problems, a required value that is absent and a name
             // nobody asks for. The missing value is the one reported.
             l["objects"] = json::array({TestEnemy(0.2, {{"numberLvl", 4}})});
         },
         {"objects[0] (test_enemy): 'numberLevel' is missing"}},
        {"unknown kind",
         "Level_5.json",
         [](json& l) {
             l["objects"] = json::array({{{"kind", "spaceship"}, {"fraction", 0.1}}});
         },
         {"levels/Level_5.json: objects[0] (spaceship): no object kind is called \"spaceship\""}},
        {"unknown road",
         "Level_5.json",
         [](json& l) {
             json object = TestEnemy(0.2, {{"numberLevel", 2}});
             // The object is valid apart from its road: no side road in the file has the id
             // left_9.
             object["road"] = "left_9";
             l["objects"] = json::array({object});
         },
         {"objects[0] (test_enemy): 'road' \"left_9\" is not a road of this level"}},
        {"fraction and distance",
         "Level_5.json",
         [](json& l) {
             json object = TestEnemy(0.2, {{"numberLevel", 2}});
             // TestEnemy has already set a fraction, so adding a distance gives the object two
             // positions at once.
             object["distance"] = 10;
             l["objects"] = json::array({object});
         },
         {"objects[0] (test_enemy): give exactly one of 'fraction' and 'distance'"}},
        {"distance past the end",
         "Level_1.json",
         [](json& l) {
             // Shipped main roads are at most 1440 units long (90 seconds at 16 units per second),
             // so 5000 lies past the end.
             l["objects"] = json::array({{{"kind", "test_enemy"}, {"distance", 5000}, {"values", {{"numberLevel", 2}}}}});
         },
         {"objects[0] (test_enemy): 'distance' must be from 0 to the road's length"}},
        {"detached side road",
         "Level_4.json",
         [](json& l) {
             // Moves only the x of the first point, by 30 units. The start fraction still names
             // the old place on the main road, so the two no longer meet.
             l["sideRoads"][0]["points"][0][0] = l["sideRoads"][0]["points"][0][0].get<double>() + 30;
         },
         {"levels/Level_4.json: sideRoads[0] (right_1): its first point is",
          "from the main road at startFraction"}},
        {"side road ends before it starts",
         "Level_4.json",
         [](json& l) { l["sideRoads"][0]["endFraction"] = 0.1; },
         {"sideRoads[0] (right_1): 'endFraction' must be after 'startFraction'"}},
        {"bad colour",
         "Level_2.json",
         [](json& l) { l["look"]["fog"] = "grey"; },
         {"levels/Level_2.json: look: 'fog' must be a colour"}},
        {"misspelt field",
         "Level_2.json",
         [](json& l) { l["maxPlayerLvl"] = 3; },
         {"levels/Level_2.json: unknown field 'maxPlayerLvl'"}},
        {"inverted number levels",
         "Level_2.json",
         [](json& l) { l["maxPlayerLevel"] = 0.5; },
         {"'maxPlayerLevel' must not be below 'minPlayerLevel'"}},
        {"repeated point",
         "Level_2.json",
         [](json& l) { l["mainRoad"]["points"][2] = l["mainRoad"]["points"][1]; },
         {"mainRoad: 'points[2]' repeats the point before it"}},
        {"missing level file",
         "levels.json",
         [](json& c) { c["levels"].push_back("Level_11"); },
         {"Level_11.json"}},
        {"listed twice",
         "levels.json",
         [](json& c) { c["randomLevels"].push_back("RandomLevel_2"); },
         {"levels/levels.json: randomLevels[5] \"RandomLevel_2\" is listed twice"}},
        {"path in a name",
         "levels.json",
         [](json& c) { c["levels"][0] = "../Level_1"; },
         {"levels/levels.json: levels[0] must be a level name"}},
        {"too many tutorial levels",
         "levels.json",
         [](json& c) { c["tutorialLevelCount"] = 11; },
         {"'tutorialLevelCount' must be an integer from 0 to the number of levels"}},
        {"random looks not a switch",
         "levels.json",
         [](json& c) { c["randomLooks"] = 1; },
         {"levels/levels.json: 'randomLooks' must be true or false"}},
    };
    for (const BrokenCopy& broken : cases) {
        SCOPED_TRACE(broken.name);
        // Declared inside the loop, so each case starts from an unspoilt copy and the folder goes
        // away before the next one.
        testing_support::TempFolder folder;
        const auto levels = level_test::CopyShippedLevels(folder.path());
        // Messages name files relative to the current asset folder, so it has to point at the copy
        // before the catalog is loaded.
        platform::AssetFolder::SetCurrent(folder.path());
        if (broken.edit) {
            level_test::EditJson(levels / broken.file, broken.edit);
        } else {
            // The text stops inside the 'look' object, so the parser reaches the end with two
            // braces still open.
            level_test::WriteText(levels / broken.file, "{\"minPlayerLevel\": 1, \"look\": {");
        }
        auto catalog = Game::Content::LoadLevelCatalog(levels);
        // A catalog that loads by mistake ends the whole test here, because there is no error to
        // read; the later cases then do not run.
        ASSERT_FALSE(catalog);
        // Matters most for the key that contains a line break: it has to appear escaped, as \n in
        // two characters, instead of splitting the message.
        EXPECT_EQ(catalog.error().find('\n'), std::string::npos) << "one line";
        for (const std::string& part : broken.expected) {
            // Searches for a part instead of comparing the whole message, since the file name may
            // be preceded by folder names.
            EXPECT_NE(catalog.error().find(part), std::string::npos) << catalog.error();
        }
    }
}

// Covers what an accepted level keeps: explicit fields as given, plus the defaults for those left
// out. The first object names no road and uses a fraction; the second names left_1 and uses a
// distance.
TEST_F(LevelFilesTest, AcceptedObjectsKeepTheirPlaceOffsetsAndValues) {
    const std::string text = R"({
      "minPlayerLevel": 2, "maxPlayerLevel": 30, "bonusStage": "Default",
      "look": {"road": "#FF0000", "roadSide": "#00FF0080", "skyTop": "#0000FF", "skyHorizon": "#FFFFFF",
               "fog": "#102030"},
      "mainRoad": {"width": 8, "points": [[0, 0, 0], [0, 0, 100], [0, 0, 200]]},
      "sideRoads": [{"id": "left_1", "side": "left", "startFraction": 0.2, "endFraction": 0.8,
                     "points": [[0, 0, 40], [-8, 0, 80], [-8, 0, 120], [0, 0, 160]]}],
      "objects": [
        {"kind": "test_enemy", "fraction": 0.25, "side": -1.5, "height": 0.5, "values": {"numberLevel": 7}},
        {"kind": "test_enemy", "road": "left_1", "distance": 20, "values": {"numberLevel": 1, "damage": 0}}
      ]})";
    auto level = Game::Content::ParseLevelFile(text, "memory.json", "Memory");
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->name, "Memory");
    EXPECT_EQ(level->look.road, glm::vec4(1, 0, 0, 1));
    // #00FF0080 has eight digits, and the last two are alpha: 0x80 = 128, about 0.502. Colours
    // with six digits get alpha 1, as the road colour above shows.
    EXPECT_NEAR(level->look.roadSide.a, 128.0f / 255.0f, 1e-6);
    ASSERT_EQ(level->sideRoads.size(), 1u);
    EXPECT_TRUE(level->sideRoads[0].left);
    EXPECT_FLOAT_EQ(level->sideRoads[0].width, 8.0f) << "a side road without a width takes the main road's";
    ASSERT_EQ(level->objects.size(), 2u);
    const auto& first = level->objects[0];
    EXPECT_EQ(first.road, "main");
    EXPECT_DOUBLE_EQ(*first.fraction, 0.25);
    // The position form that was not given stays empty instead of being worked out from the other,
    // so code using an object must check which one is set.
    EXPECT_FALSE(first.distance);
    EXPECT_FLOAT_EQ(first.side, -1.5f);
    EXPECT_FLOAT_EQ(first.height, 0.5f);
    EXPECT_EQ(first.values["numberLevel"], 7);
    EXPECT_EQ(first.label, "objects[0] (test_enemy)");
    EXPECT_EQ(level->objects[1].road, "left_1");
    EXPECT_FLOAT_EQ(*level->objects[1].distance, 20.0f);
}

// Objects are read straight from the parser, not from a tree: they must still read as a tree
// holds them (the last of repeated names wins, unknown fields in the order of names).
TEST_F(LevelFilesTest, ObjectEntriesReadAsTheFileSaysThem) {
    // Pastes the members into the text as they stand, just before the closing brace. This lets a
    // case repeat a name or break the syntax, which a json value could not express.
    const auto levelWith = [](const std::string& members) {
        return R"({"minPlayerLevel": 1, "maxPlayerLevel": 9, "bonusStage": "Default",
          "look": {"road": "#FF0000", "roadSide": "#00FF00", "skyTop": "#0000FF", "skyHorizon": "#FFFFFF",
                   "fog": "#102030"},
          "mainRoad": {"width": 8, "points": [[0, 0, 0], [0, 0, 100], [0, 0, 200]]}, )" +
               members + "}";
    };
    const std::string enemy = R"({"kind": "test_enemy", "fraction": 0.5, "values": {"numberLevel": 3}})";
    // In the "repeated members" case the later kind, test_enemy, replaces spaceship and the later
    // fraction, 2, replaces 0.5, so the range error names test_enemy. In "unknown fields", zeta
    // comes first in the text but alpha is reported, being first by name.
    const struct {
        const char* name;
        std::string members;
        std::string error;  // empty: accepted with one object at fraction 0.5
    } cases[] = {
        {"unknown fields", R"("objects": [{"kind": "test_enemy", "zeta": 1, "fraction": 0.5, "alpha": [2]}])",
         "memory.json: objects[0] (test_enemy): unknown field 'alpha'"},
        {"a number for an entry", R"("objects": [)" + enemy + R"(, 3])", "memory.json: objects[1]: must be an object"},
        {"a list for an entry", R"("objects": [[{"kind": "test_enemy"}]])", "memory.json: objects[0]: must be an object"},
        {"no kind", R"("objects": [{"fraction": 0.5}])", "memory.json: objects[0]: 'kind' is missing"},
        {"repeated members", R"("objects": [{"kind": "spaceship", "fraction": 0.5, "kind": "test_enemy", "fraction": 2}])",
         "memory.json: objects[0] (test_enemy): 'fraction' must be a fraction from 0 to 1"},
        {"objects given twice, a list last", R"("objects": 5, "objects": [)" + enemy + "]", ""},
        {"objects given twice, a number last", R"("objects": [)" + enemy + R"(], "objects": 5)",
         "memory.json: 'objects' must be a list"},
        {"values not an object", R"("objects": [{"kind": "test_enemy", "fraction": 0.5, "values": [1]}])",
         "memory.json: objects[0] (test_enemy): 'values' must be an object"},
        {"broken inside an entry", R"("objects": [{"kind": "test_enemy", "fraction": 0.5,]})", "memory.json is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = Game::Content::ParseLevelFile(levelWith(c.members), "memory.json", "Memory");
        if (c.error.empty()) {
            ASSERT_TRUE(level) << level.error();
            ASSERT_EQ(level->objects.size(), 1u);
            EXPECT_DOUBLE_EQ(*level->objects[0].fraction, 0.5);
            // In the accepted case 'objects' is first 5 and then a list, so finding the enemy
            // shows that the later member replaced the number.
            EXPECT_EQ(level->objects[0].values["numberLevel"], 3);
        } else {
            ASSERT_FALSE(level);
            // Only the start of the message is compared, so detail after the expected text, such
            // as what follows "is not valid JSON", is left open.
            EXPECT_EQ(level.error().substr(0, c.error.size()), c.error);
        }
    }
}

// With a limit of 2, all three entries are counted but only the first two are kept. The number 7
// takes up one of those places and is marked as not an object, so its index stays right for an
// error message.
TEST(LevelFileTree, CountsEveryObjectAndKeepsOnlyTheFirst) {
    Game::Content::LevelFileTree tree;
    ASSERT_TRUE(Game::Content::ReadLevelFileTree(R"({"objects": [{"kind": "a"}, 7, {"kind": "c"}], "x": [1]})", 2, tree));
    EXPECT_EQ(tree.objectCount, 3u);
    ASSERT_EQ(tree.objects.size(), 2u);
    EXPECT_EQ(*tree.objects[0].kind, "a");
    EXPECT_FALSE(tree.objects[1].isObject);
    EXPECT_TRUE(tree.objectsListed);
    // The entries are held apart from the root, where 'objects' remains as an empty list; other
    // members, here x, are kept in full.
    EXPECT_EQ(tree.root, json::parse(R"({"objects": [], "x": [1]})"));
}

// Reads go through one LevelValues object, which remembers the first problem and hands it over in
// Finish. A failing read does not stop the ones after it, so callers can read everything and check
// once at the end.
TEST(LevelValues, ReadsDefaultsAndReportsTheFirstProblem) {
    using Game::Content::LevelValues;
    {
        LevelValues read(json{{"amount", 5}, {"forSideRoad", true}, {"label", "x"}});
        EXPECT_EQ(read.Int("amount", 1, 0), 5);
        // An absent name yields the given default and is not a problem, unlike RequiredInt below.
        EXPECT_EQ(read.Int("missing", 9), 9);
        EXPECT_TRUE(read.Bool("forSideRoad", false));
        EXPECT_EQ(read.Text("label", ""), "x");
        EXPECT_FLOAT_EQ(read.Number("speed", 2.5f, 0.0f), 2.5f);
        // An empty string means no problem. Finish belongs after the last read, because a name in
        // the values that was never asked for counts as an error, as the 'amuont' case below
        // shows.
        EXPECT_EQ(read.Finish(), "");
    }
    // The accepted range for amount is 0 to 10, so 11 fails by one; 2.5 and the text "3" fail
    // because neither is rounded or converted. An empty list is reported as not being an object,
    // ahead of the missing amount.
    const std::pair<json, std::string> cases[] = {
        {json{{"amount", 2.5}}, "'amount' must be an integer from 0 to 10"},
        {json{{"amount", 11}}, "'amount' must be an integer from 0 to 10"},
        {json{{"amount", "3"}}, "'amount' must be an integer from 0 to 10"},
        {json::object(), "'amount' is missing"},
        {json{{"amount", 3}, {"speed", -1}}, "'speed' must be a number from 0 to 1000000"},
        {json{{"amount", 3}, {"forSideRoad", 1}}, "'forSideRoad' must be true or false"},
        {json{{"amount", 3}, {"amuont", 4}}, "'amuont' is not a value of this kind"},
        {json::array(), "'values' must be an object"},
    };
    for (const auto& [values, message] : cases) {
        LevelValues read(values);
        // The same three reads run for every case, in this order, which decides what counts as the
        // first problem. Speed passes only a lower bound, so the upper limit in its message,
        // 1000000, is the default one.
        read.RequiredInt("amount", 0, 10);
        read.Number("speed", 1.0f, 0.0f);
        read.Bool("forSideRoad", false);
        EXPECT_EQ(read.Finish(), message) << values.dump();
    }
}

TEST(LevelObjectKinds, RegisteringAKindAgainReplacesIt) {
    using Game::Content::LevelObjectKinds;
    // Find returns null for a name that has not been registered, so this also shows that the name
    // is free before the test uses it.
    EXPECT_EQ(LevelObjectKinds::Find("test_replaced"), nullptr);
    LevelObjectKinds::Register(
        "test_replaced", [](const json&) { return std::string("first"); }, nullptr);
    LevelObjectKinds::Register(
        "test_replaced", [](const json&) { return std::string("second"); }, nullptr);
    ASSERT_NE(LevelObjectKinds::Find("test_replaced"), nullptr);
    // The two validators differ only in the text they return, so calling the stored one reveals
    // which registration is in force.
    EXPECT_EQ(LevelObjectKinds::Find("test_replaced")->validator(json::object()), "second");
    const auto names = LevelObjectKinds::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// Resolving with no folder set must find the game content and also make it the current folder. The
// second half sets a folder by hand and checks how paths are joined to it and shown in messages.
TEST(AssetFolder, ResolvesTheGameContentAndNamesFilesRelativeToIt) {
    platform::AssetFolder::SetCurrent({});
    auto resolved = platform::AssetFolder::Resolve();
    ASSERT_TRUE(resolved) << resolved.error();
    EXPECT_TRUE(platform::FileExists(*resolved / "levels" / "levels.json"));
    EXPECT_EQ(platform::AssetFolder::Current(), *resolved);

    testing_support::TempFolder folder;
    // The 'assets' folder is not created here; the checks below work on paths alone and open no
    // file.
    platform::AssetFolder::SetCurrent(folder.path() / "assets");
    EXPECT_EQ(platform::AssetFolder::PathOf("levels/Level_1.json"),
              folder.path() / "assets/levels/Level_1.json");
    // The shown name keeps the asset folder's own name, so it is relative to that folder's parent.
    // A path elsewhere is shown unchanged.
    EXPECT_EQ(platform::AssetFolder::DisplayName(folder.path() / "assets/levels/Level_1.json"),
              "assets/levels/Level_1.json");
    EXPECT_EQ(platform::AssetFolder::DisplayName("/elsewhere/Level_1.json"), "/elsewhere/Level_1.json");
    // This test has no fixture to reset the folder, and the temporary one is deleted on return.
    platform::AssetFolder::SetCurrent({});
}

}  // namespace
