// The pickups, enemy balls and road switches placed on the shipped levels: every one passes
// its kind's checks, every switch leads onto a real road from the right side, the first
// levels teach one thing at a time, and a good run ends near the top of each level's
// number-level range.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_file.h"
#include "levels/level_object_kinds.h"
#include "levels/level_templates.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/spline/spline_path.h"
#include "platform/tween/tween_system.h"
#include "player/player_ball_template.h"
#include "player/player_manager.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"
#include "track/collectables/collectable_controller.h"
#include "track/enemies/enemy_base.h"
#include "track/road/road_manager.h"
#include "track/road/shipped_levels.h"

namespace {

using nlohmann::json;

// Objects of other kinds in the level files are passed over by the validator test.
const std::set<std::string> kTrackKinds = {"collectable", "enemy", "road_switch"};

using shipped_levels::ReadLevel;

// Measures along the spline through the road's points, so bends count with their curve and not as
// straight pieces.
float RoadLength(const json& road) {
    std::vector<glm::vec3> points;
    for (const auto& p : road["points"])
        points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    return platform::SplinePath(platform::ControlPointsAt(points)).length();
}

// One placed pickup or enemy, in main-road order.
struct Placed {
    // Units along the main road. Objects on a side road get the matching main-road position, so
    // that all of them can be sorted together.
    double mainDistance = 0.0;
    std::string road;
    bool isEnemy = false;
    int value = 0;  // amount (clamped as the pickup does) or number level
    float side = 0.0f;
};

// One level file prepared for the run calculations: side roads by id, pickups and enemies in
// running order, and switches as they stand in the file.
struct LevelContent {
    json file;
    float mainLength = 0.0f;
    std::map<std::string, json> sideRoads;
    std::vector<Placed> placed;
    std::vector<json> switches;
};

// Expects each object to have a kind, and each pickup or enemy to have values and a fraction.
// Sorting comes last, once every position has been worked out.
LevelContent ContentOf(const std::string& name) {
    LevelContent level;
    level.file = ReadLevel(name);
    level.mainLength = RoadLength(level.file["mainRoad"]);
    for (const auto& side : level.file.value("sideRoads", json::array())) level.sideRoads[side["id"]] = side;
    for (const auto& object : level.file.value("objects", json::array())) {
        const std::string kind = object["kind"];
        if (kind == "road_switch") level.switches.push_back(object);
        // Switches have been collected by now and need no position, so they leave the loop here
        // along with the unrelated kinds.
        if (kind != "collectable" && kind != "enemy") continue;
        Placed placed;
        placed.road = object.value("road", "main");
        placed.isEnemy = kind == "enemy";
        placed.side = object.value("side", 0.0f);
        const json& values = object["values"];
        // A pickup without an amount counts as 1, and an amount of 25 would count as 10.
        placed.value =
            placed.isEnemy ? values["numberLevel"].get<int>() : std::clamp(values.value("amount", 1), 1, 10);
        const double fraction = object["fraction"];
        if (placed.road == "main") {
            placed.mainDistance = fraction * level.mainLength;
        } else {
            // An object on a road the file does not define throws here and so fails the test.
            const json& side = level.sideRoads.at(placed.road);
            const double from = side["startFraction"].get<double>() * level.mainLength;
            const double to = side["endFraction"].get<double>() * level.mainLength;
            // Spreads the side road evenly over the stretch it runs beside. On a main road of 300
            // with a side road from 0.2 to 0.6, that stretch is 60 to 180, and an object at
            // fraction 0.5 lands at 120.
            placed.mainDistance = from + fraction * (to - from);
        }
        level.placed.push_back(placed);
    }
    // The order decides the outcome of a run, because the ball must be strong enough when it
    // reaches an enemy. Being stable, the sort leaves objects at the same distance in file order.
    std::stable_sort(level.placed.begin(), level.placed.end(),
                     [](const Placed& a, const Placed& b) { return a.mainDistance < b.mainDistance; });
    return level;
}

// The ball's number level at the end, with the enemies it ate and those it had to steer around.
struct GoodRunResult {
    int finalLevel = 0;
    int eaten = 0;
    int avoided = 0;
};

// Whether a ball over `roads` (the main road and the side roads it takes) meets `placed`: a
// side road's own objects when it is taken, main-road objects beside a side road only when
// that side road is not.
bool Meets(const LevelContent& level, const std::set<std::string>& roads, const Placed& placed) {
    if (placed.road != "main") return roads.count(placed.road) != 0;
    for (const auto& [id, side] : level.sideRoads) {
        // A side road that is not taken hides nothing on the main road.
        if (!roads.count(id)) continue;
        const double from = side["startFraction"].get<double>() * level.mainLength;
        const double to = side["endFraction"].get<double>() * level.mainLength;
        // Both ends are included, so a main-road object exactly at the branch is missed by a ball
        // that turns off.
        if (placed.mainDistance >= from && placed.mainDistance <= to) return false;
    }
    return true;
}

// Every pickup on the roads taken, every enemy eaten when the ball is at least as strong and
// steered around otherwise.
GoodRunResult GoodRun(const LevelContent& level, const std::set<std::string>& roads, int startLevel) {
    GoodRunResult run{startLevel, 0, 0};
    for (const Placed& placed : level.placed) {
        if (!Meets(level, roads, placed)) continue;
        if (!placed.isEnemy) {
            run.finalLevel += placed.value;
        } else if (run.finalLevel >= placed.value) {
            // An eaten enemy adds its own level, and equal strength is enough. A ball at 5 eats a
            // 5 and becomes 10; meeting a 12 next, it goes around and stays at 10.
            run.finalLevel += placed.value;
            ++run.eaten;
        } else {
            ++run.avoided;
        }
    }
    return run;
}

// The best of the runs over every choice of side roads.
GoodRunResult BestRun(const LevelContent& level, int startLevel) {
    std::vector<std::string> sides;
    for (const auto& [id, road] : level.sideRoads) sides.push_back(id);
    GoodRunResult best;
    // Each bit of the mask stands for one side road. With two of them the masks 0 to 3 mean
    // neither, the first, the second and both, so the number of runs doubles with each side road.
    for (unsigned mask = 0; mask < (1u << sides.size()); ++mask) {
        std::set<std::string> roads{"main"};
        for (size_t i = 0; i < sides.size(); ++i) {
            if (mask >> i & 1u) roads.insert(sides[i]);
        }
        const GoodRunResult run = GoodRun(level, roads, startLevel);
        // Only a strictly higher level replaces the best, so among equal runs the earliest mask is
        // kept and the eaten and avoided counts are those of that run.
        if (run.finalLevel > best.finalLevel) best = run;
    }
    return best;
}

class ShippedLevelContentTest : public ::testing::Test {
protected:
    // Kinds must be registered before the tests look up validators or build levels.
    void SetUp() override { shipped_levels::RegisterKinds(); }
    // Taken from the ball's template, so the calculated runs begin at the same number as the ball
    // in play.
    static constexpr int kStartLevel = Game::PlayerBallTemplateValues::kStartNumberLevel;
};

TEST_F(ShippedLevelContentTest, EveryPlacedObjectPassesItsKindsChecks) {
    for (const std::string& name : shipped_levels::Names()) {
        SCOPED_TRACE(name);
        const json file = ReadLevel(name);
        ASSERT_TRUE(file.is_object());
        int objects = 0;
        for (const auto& object : file.value("objects", json::array())) {
            const std::string kind = object["kind"];
            if (!kTrackKinds.count(kind)) continue;
            ++objects;
            const auto* registered = Game::Content::LevelObjectKinds::Find(kind);
            // A failed ASSERT leaves the whole test, so the levels after this one are not looked
            // at.
            ASSERT_NE(registered, nullptr);
            EXPECT_EQ(registered->validator(object.value("values", json::object())), "") << object.dump();
            EXPECT_LE(std::abs(object.value("side", 0.0f)), 2.5f)
                << "within reach of the ball: " << object.dump();
        }
        // Counts only the three track kinds, so a level cannot pass by having none of them to
        // check.
        EXPECT_GE(objects, 10);
    }
}

// Follows the switches of each level and notes which side roads are entered and which are left; at
// the end each side road must be in both sets.
TEST_F(ShippedLevelContentTest, EverySideRoadIsEnteredAtItsBranchAndLeftBeforeItsEnd) {
    for (const std::string& name : shipped_levels::Names()) {
        SCOPED_TRACE(name);
        const LevelContent level = ContentOf(name);
        std::set<std::string> entered, left;
        for (const json& change : level.switches) {
            const std::string from = change.value("road", "main");
            const std::string to = change["values"]["to"];
            // Stops here on an unknown target, since the lookup of its start fraction below would
            // throw.
            ASSERT_TRUE(to == "main" || level.sideRoads.count(to)) << change.dump();
            ASSERT_NE(from, to);
            if (from == "main") {
                // Leaving the main road must happen where the side road begins, so moving a branch
                // means changing both numbers in the file.
                EXPECT_DOUBLE_EQ(change["fraction"].get<double>(),
                                 level.sideRoads.at(to)["startFraction"].get<double>());
                entered.insert(to);
            } else {
                // A side road may lead only to the main road, not to another side road, and the
                // switch must come before the road runs out at fraction 1.
                EXPECT_EQ(to, "main");
                EXPECT_LT(change["fraction"].get<double>(), 1.0);
                left.insert(from);
            }
        }
        for (const auto& [id, road] : level.sideRoads) {
            EXPECT_TRUE(entered.count(id)) << id;
            EXPECT_TRUE(left.count(id)) << id << " must lead back to the main road and the bonus stage";
        }
    }
}

TEST_F(ShippedLevelContentTest, TheFirstLevelsTeachPickupsThenAnEnemyToEatThenOneToAvoid) {
    // Lists enemy number levels in running order.
    auto enemies = [](const LevelContent& level) {
        std::vector<int> levels;
        for (const Placed& placed : level.placed) {
            if (placed.isEnemy) levels.push_back(placed.value);
        }
        return levels;
    };
    const LevelContent first = ContentOf("Level_1");
    EXPECT_TRUE(enemies(first).empty());
    EXPECT_TRUE(first.sideRoads.empty());

    // Calculated from the best choice of side roads, so the single enemy must be edible on that
    // run.
    const GoodRunResult second = BestRun(ContentOf("Level_2"), kStartLevel);
    EXPECT_EQ(enemies(ContentOf("Level_2")).size(), 1u);
    EXPECT_EQ(second.eaten, 1);

    const LevelContent third = ContentOf("Level_3");
    const GoodRunResult thirdRun = BestRun(third, kStartLevel);
    EXPECT_EQ(enemies(third).size(), 2u);
    EXPECT_EQ(thirdRun.avoided, 1);
    EXPECT_EQ(thirdRun.eaten, 1);
    for (const Placed& placed : third.placed) {
        // The ball's level never falls during a run, so an enemy above the final level could not
        // have been eaten at any point. Such an enemy has to stand at least 2 units from the
        // centre.
        if (placed.isEnemy && placed.value > thirdRun.finalLevel) {
            EXPECT_GE(std::abs(placed.side), 2.0f) << "the one to avoid leaves a lane free";
        }
    }
    EXPECT_FALSE(ContentOf("Level_4").sideRoads.empty());
}

// The limits scale with the level's maxPlayerLevel. For a top of 20, the best run must end between
// 17 and 22, and a run without side roads must reach at least 12.
TEST_F(ShippedLevelContentTest, AGoodRunEndsNearTheTopOfEachLevelsRange) {
    for (const std::string& name : shipped_levels::Names()) {
        SCOPED_TRACE(name);
        const LevelContent level = ContentOf(name);
        const float top = level.file["maxPlayerLevel"].get<float>();
        const GoodRunResult best = BestRun(level, kStartLevel);
        EXPECT_GE(best.finalLevel, 0.85f * top);
        EXPECT_LE(best.finalLevel, 1.1f * top);
        // With no side road taken, main-road objects beside the side roads count too.
        const GoodRunResult mainOnly = GoodRun(level, {"main"}, kStartLevel);
        EXPECT_GE(mainOnly.finalLevel, 0.6f * top) << "the main road alone stays worth playing";
    }
}

// Builds each level for real and compares the numbers of pickups, enemies and transitions in the
// scene with those read straight from the file.
TEST_F(ShippedLevelContentTest, EveryLevelBuildsItsContentAndStartsWithTheBall) {
    for (const std::string& name : shipped_levels::Names()) {
        SCOPED_TRACE(name);
        shipped_levels::BuiltLevel level(name);
        ASSERT_NE(level.root, nullptr) << level.error;
        platform::Scene& scene = level.runtime.scene();
        EXPECT_EQ(scene.callbackErrorCount(), 0u);
        EXPECT_NE(Game::PlayerManager::Instance(), nullptr);

        const LevelContent content = ContentOf(name);
        size_t enemies = 0;
        for (const Placed& placed : content.placed) enemies += placed.isEnemy ? 1 : 0;
        // Placed objects are either pickups or enemies, so what remains after taking off the
        // enemies must be pickups.
        EXPECT_EQ(scene.FindAll<Game::CollectableController>().size(), content.placed.size() - enemies);
        EXPECT_EQ(scene.FindAll<Game::EnemyBase>().size(), enemies);
        Game::RoadManager* roads = scene.FindFirst<Game::RoadManager>();
        // A level without switches has no road manager, and a missing manager is counted as zero
        // transitions.
        EXPECT_EQ(roads ? roads->roadTransitions.size() : 0u, content.switches.size());
        for (Game::CollectableController* pickup : scene.FindAll<Game::CollectableController>()) {
            // Strictly between the ends: a pickup resting at 0 or 1 would not lie on the stretch
            // the ball rolls along.
            const double along = pickup->TrackPercent();
            EXPECT_GT(along, 0.0);
            EXPECT_LT(along, 1.0);
        }
        // The scene is emptied and stepped once more while this level's runtime is still alive,
        // before the next pass builds another.
        scene.DestroyAllButPersistent();
        level.runtime.Step();
    }
    // Singletons and registered helper objects are not tied to one runtime, so they are cleared
    // after the last level to keep them out of later tests.
    TavloCore::Singleton::RemoveAll();
    TavloCore::TavloObjectHelper::ClearAll();
}

}  // namespace
