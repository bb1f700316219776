/*
 * Checks how a RemoteMaterialChanger picks road, sky and fog looks for a level from texts in the
 * remote configuration. A text holds level and index pairs, which are parsed into a map, and the
 * index then selects an entry from one of the changer's lists. Each lookup is handed the level's
 * own look and gives it back when no entry applies. Tests set their overrides first, then add a
 * changer, call its setters and query it. The later tests cover random picks and the combined list
 * of prepared looks.
 */
#include "track/road/remote_material_changer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random/random_source.h"
#include "platform/runtime/runtime.h"
#include "platform/services/remote/remote_config.h"
#include "remote/publisher_extension.h"
#include "track/road/level_index_map.h"
#include "track/road/remote_looks.h"

namespace Game {
namespace {

// Items are separated by '/', and an item counts only if it is exactly two whole numbers with a
// comma between them.
TEST(LevelIndexMapTest, FirstItemForALevelWinsAndMalformedItemsAreSkipped) {
    struct Case {
        std::string text;
        LevelIndexMap expected;
    };
    // In the first row level 3 keeps index 1, because the later "3,2" is ignored. Blanks around
    // numbers and negative numbers are accepted. Empty items, a third number, letters and decimals
    // such as "1.0" drop just that item, so "10,4" still counts after two bad ones.
    const Case cases[] = {
        {"3,1/3,2/5,0", {{3, 1}, {5, 0}}},
        {"", {}},
        {"   ", {}},
        {"//4,2//", {{4, 2}}},
        {" 7 , 3 / 8,1", {{7, 3}, {8, 1}}},
        {"1,2,3/2,x/y,1/2,/,4/9", {}},
        {"2.5,1/6,1.0/10,4", {{10, 4}}},
        {"-1,0/2,-3", {{-1, 0}, {2, -3}}},
    };
    for (const Case& c : cases) {
        // A fresh map is needed for each case, since AddLevelIndexItems adds to what the map
        // already holds.
        LevelIndexMap map;
        AddLevelIndexItems(c.text, map);
        EXPECT_EQ(map, c.expected) << "'" << c.text << "'";
    }
}

// An entry present before the call counts as the first one: level 3 stays at 1 although the text
// says 4, and only level 6 is added.
TEST(LevelIndexMapTest, LevelsAlreadyMappedKeepTheirIndex) {
    LevelIndexMap map{{3, 1}};
    AddLevelIndexItems("3,4/6,2", map);
    EXPECT_EQ(map, (LevelIndexMap{{3, 1}, {6, 2}}));
}

class RemoteMaterialChangerTest : public ::testing::Test {
protected:
    // The fixture's own configuration is made current, then the caches are cleared so that values
    // read during an earlier test are not served here.
    RemoteMaterialChangerTest() {
        platform::RemoteConfig::SetCurrent(&remote);
        PublisherExtension::ResetCachesForTesting();
    }
    // Leaves neither cached values nor a pointer to the member that is about to be destroyed.
    ~RemoteMaterialChangerTest() override {
        PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    // All materials share one colour, so tests tell them apart by name or by comparing the
    // reference itself.
    static platform::MaterialRef Named(const std::string& name) {
        return platform::MakeMaterial(name, glm::vec4(1));
    }

    // Fills six material lists of equal length, while the fog list has a length of its own so that
    // tests can make them uneven. Names carry the list and the index, so "side1" can only be the
    // second road-side entry.
    RemoteMaterialChanger& AddChanger(size_t looks, size_t fogColours, bool randomLooks = false) {
        auto& changer = runtime.scene().CreateGameObject("Changer").AddComponent<RemoteMaterialChanger>();
        changer.randomLooks = randomLooks;
        for (size_t i = 0; i < looks; ++i) {
            const std::string n = std::to_string(i);
            changer.roadMaterialList.push_back(Named("road" + n));
            changer.roadSideMaterialList.push_back(Named("side" + n));
            changer.skyboxMaterialList.push_back(Named("sky" + n));
            changer.sideRoadMaterialList.push_back(Named("sideRoad" + n));
            changer.sideRoadSideMaterialList.push_back(Named("sideRoadSide" + n));
            changer.sideRoadSecondSideMaterialList.push_back(Named("sideRoadSecond" + n));
        }
        // The red part tells the index: entry 1 has 0.1 and entry 2 has 0.2.
        for (size_t i = 0; i < fogColours; ++i) changer.fogColorList.emplace_back(0.1f * float(i), 0, 0, 1);
        // Comes after the lists and the flag are set, because the prepared looks depend on both.
        changer.BuildRemoteMaterialSettingsList();
        return changer;
    }

    // Declared before the runtime and therefore destroyed after it.
    platform::RemoteConfig remote;
    platform::Runtime runtime;
    platform::MaterialRef old = Named("old");
};

TEST_F(RemoteMaterialChangerTest, RemoteTextsChooseListEntriesPerLevel) {
    remote.SetOverride("v0_override_level_skybox_material", "3,1/3,2/5,0");
    remote.SetOverride("v0_override_level_road_material", "3,2/4,9");
    remote.SetOverride("v0_override_level_road_side_material", "5,1");
    RemoteMaterialChanger& changer = AddChanger(3, 3);
    // The lookups below are answered from what these three calls read, so the overrides have to be
    // in place by now.
    changer.SetSkyboxRemote();
    changer.SetRoadRemote();
    changer.SetRoadSideRemote();

    EXPECT_EQ(changer.SkyboxDict, (LevelIndexMap{{3, 1}, {5, 0}}));
    EXPECT_EQ(changer.GetRemoteSkyboxMaterial(old, 3)->name, "sky1");
    EXPECT_EQ(changer.GetRemoteSkyboxMaterial(old, 5)->name, "sky0");
    // The sky text has no item for level 4, so the very same reference comes back.
    EXPECT_EQ(changer.GetRemoteSkyboxMaterial(old, 4), old);
    // Fog follows the sky map.
    EXPECT_FLOAT_EQ(changer.GetRemoteFogColor(glm::vec4(9), 3).r, 0.1f);
    EXPECT_EQ(changer.GetRemoteFogColor(glm::vec4(9), 4), glm::vec4(9));

    EXPECT_EQ(changer.GetRoadMaterial(old, 3)->name, "road2");
    EXPECT_EQ(changer.GetRoadMaterial(old, 4), old) << "index 9 lies outside the list";
    EXPECT_EQ(changer.GetRoadSideMaterial(old, 5)->name, "side1");
    EXPECT_EQ(changer.GetRoadSideMaterial(old, 3), old);

    // Side roads: road-side map into the side-road list, road map into the two side lists.
    EXPECT_EQ(changer.GetSideRoadMaterial(old, 5)->name, "sideRoad1");
    // The road text maps level 3 to index 2, which selects "sideRoadSide2". The last check uses
    // level 5, known only to the road-side text, so the second side list leaves it alone.
    EXPECT_EQ(changer.GetSideRoadSideMaterial(old, 3)->name, "sideRoadSide2");
    EXPECT_EQ(changer.GetSideRoadSecondSideMaterial(old, 3)->name, "sideRoadSecond2");
    EXPECT_EQ(changer.GetSideRoadSecondSideMaterial(old, 5), old);
}

TEST_F(RemoteMaterialChangerTest, WithoutRemoteTextsEveryLookupKeepsTheLevelsOwnLook) {
    RemoteMaterialChanger& changer = AddChanger(2, 2);
    changer.SetSkyboxRemote();
    changer.SetRoadRemote();
    changer.SetRoadSideRemote();
    EXPECT_TRUE(changer.SkyboxDict.empty());
    // Level 0 and a level as high as 100 are included to show that an empty map changes nothing at
    // either end.
    for (int level : {0, 1, 2, 100}) {
        EXPECT_EQ(changer.GetRemoteSkyboxMaterial(old, level), old);
        EXPECT_EQ(changer.GetRoadMaterial(old, level), old);
        EXPECT_EQ(changer.GetRoadSideMaterial(old, level), old);
        EXPECT_EQ(changer.GetRemoteFogColor(glm::vec4(5), level), glm::vec4(5));
    }
}

TEST_F(RemoteMaterialChangerTest, RandomPicksAnEntryOfTheListOrKeepsTheOldOneWhenEmpty) {
    // A fixed seed makes the draws the same on each run.
    platform::RandomSource::Default().Seed(7);
    RemoteMaterialChanger& changer = AddChanger(3, 3);
    for (int i = 0; i < 20; ++i) {
        const std::string sky = changer.GetRemoteSkyboxMaterial(old, 1, true)->name;
        EXPECT_TRUE(sky == "sky0" || sky == "sky1" || sky == "sky2") << sky;
        const std::string road = changer.GetRoadMaterial(old, 1, true)->name;
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // name begins with "road".
        EXPECT_EQ(road.rfind("road", 0), 0u) << road;
    }
    // With nothing to draw from, even a random request returns the value passed in.
    RemoteMaterialChanger& empty = AddChanger(0, 0);
    EXPECT_EQ(empty.GetRemoteSkyboxMaterial(old, 1, true), old);
    EXPECT_EQ(empty.GetRemoteFogColor(glm::vec4(2), 1, true), glm::vec4(2));
}

TEST_F(RemoteMaterialChangerTest, RandomLooksOnlyWhenTheLevelSetOrTheRemoteSwitchAsks) {
    EXPECT_TRUE(AddChanger(3, 3).RemoteMaterialSettingsList().empty()) << "levels keep their own look";
    EXPECT_EQ(AddChanger(3, 3, /*randomLooks=*/true).RemoteMaterialSettingsList().size(), 3u);
    remote.SetOverride("v0_use_random_level_looks", "true");
    // The changers added above may have caused the switch to be read and cached while it was
    // unset, so the caches are cleared for the override to be seen.
    PublisherExtension::ResetCachesForTesting();
    EXPECT_EQ(AddChanger(3, 3).RemoteMaterialSettingsList().size(), 3u);
}

TEST_F(RemoteMaterialChangerTest, PreparedLooksPairTheListsByIndexAndStopAtTheShortestList) {
    RemoteMaterialChanger& changer = AddChanger(3, 3, /*randomLooks=*/true);
    ASSERT_EQ(changer.RemoteMaterialSettingsList().size(), 3u);
    const RemoteMaterialSettings& second = changer.RemoteMaterialSettingsList()[1];
    EXPECT_EQ(second.RoadMaterial->name, "road1");
    EXPECT_EQ(second.RoadSideMaterial->name, "side1");
    EXPECT_EQ(second.SkyboxMaterial->name, "sky1");
    EXPECT_FLOAT_EQ(second.FogColor.r, 0.1f);

    // Three looks but only two fog colours give two complete looks; the third has no colour to
    // pair with.
    RemoteMaterialChanger& uneven = AddChanger(3, 2, /*randomLooks=*/true);
    EXPECT_EQ(uneven.RemoteMaterialSettingsList().size(), 2u);
}

TEST_F(RemoteMaterialChangerTest, PreparedLooksFillEveryListInStep) {
    remote.SetOverride("v0_override_level_skybox_material", "4,2");
    remote.SetOverride("v0_override_level_road_material", "4,2");
    // Starts from empty lists, so every entry counted below was put there by FillPreparedLooks.
    RemoteMaterialChanger& changer = AddChanger(0, 0, /*randomLooks=*/true);
    FillPreparedLooks(changer);
    changer.SetSkyboxRemote();
    changer.SetRoadRemote();
    const size_t looks = changer.roadMaterialList.size();
    // Both overrides choose index 2, which needs at least three entries to exist.
    EXPECT_GE(looks, 3u);
    EXPECT_EQ(changer.RemoteMaterialSettingsList().size(), looks);
    // Equal lengths matter because one index is used across several lists: an index valid for the
    // sky must also be valid for the fog.
    for (size_t count :
         {changer.roadSideMaterialList.size(), changer.skyboxMaterialList.size(), changer.fogColorList.size(),
          changer.sideRoadMaterialList.size(), changer.sideRoadSideMaterialList.size(),
          changer.sideRoadSecondSideMaterialList.size()}) {
        EXPECT_EQ(count, looks);
    }
    const platform::MaterialRef sky = changer.GetRemoteSkyboxMaterial(old, 4);
    EXPECT_EQ(sky, changer.skyboxMaterialList[2]);
    EXPECT_EQ(changer.GetRemoteFogColor(glm::vec4(0), 4), changer.fogColorList[2]);
    EXPECT_EQ(changer.GetSideRoadSideMaterial(old, 4), changer.sideRoadSideMaterialList[2]);
}

}  // namespace
}  // namespace Game
