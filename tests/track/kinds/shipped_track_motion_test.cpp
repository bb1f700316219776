// The obstacles, ramps, decks, rails, drops and pads placed on the shipped levels: the first
// levels teach, later ones mix, every raised stretch is whole, and a ball that steers well
// gets through every level's track content untouched, even at its biggest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_file.h"
#include "levels/level_templates.h"
#include "platform/storage/text_file.h"
#include "shell/level/level_road.h"
#include "track/obstacles/obstacle_templates.h"
#include "track/ramps/ramp_templates.h"
#include "track/support/track_scene.h"

namespace {

using nlohmann::json;

std::filesystem::path LevelsFolder() {
    return std::filesystem::path(BF_SOURCE_DIR) / "assets/levels";
}

// The fixed levels come first, then the random ones. Names must be unique across both lists,
// because each one also becomes the name of a test case.
std::vector<std::string> ShippedLevels() {
    const json list = json::parse(*platform::ReadTextFile(LevelsFolder() / "levels.json"));
    std::vector<std::string> names = list["levels"].get<std::vector<std::string>>();
    for (const auto& name : list["randomLevels"]) names.push_back(name.get<std::string>());
    return names;
}

// Half the width across the track of what hurts, world units; a side spike sweeps its travel.
const std::map<std::string, float> kObstacleHalfWidths = {
    {"obstacle", 0.6f},       {"cylinder", 0.6f},      {"groundSpike", 0.8f}, {"groundSpikeTriple", 0.8f},
    {"rotatorCenter", 1.92f}, {"rotatorStick", 1.76f}, {"smasher", 1.2f},     {"bump", 1.2f},
    {"stabba", 0.3f},         {"breakableDoor", 1.6f}, {"sideSpike", 0.65f},
};
// The pieces that together carry the ball from a raising ramp down to the road again; they must
// join without gaps.
const std::set<std::string> kRaisedKinds = {"deck", "rails", "drop"};
constexpr float kBiggestBallRadius = 1.4f;
// How far the ball's centre may go to either side of the main road. A centred rotatorCenter just
// fits with the biggest ball: 1.92 + 1.4 = 3.32, which leaves 0.03.
constexpr float kMainBound = 3.35f;

// One piece of track content in the form the checks need. Equal hurtLeft and hurtRight mark a
// piece that hurts nobody, such as a ramp or a deck.
struct Placed {
    std::string kind;
    std::string road;
    float distance = 0.0f;
    float side = 0.0f;
    float height = 0.0f;
    json values;
    // The band of side offsets it can hurt, world units.
    float hurtLeft = 0.0f, hurtRight = 0.0f;
};

// Reduces a level to its obstacles, raised pieces, ramps and speed pads, resolves each position to
// world units and sorts them. Distances are measured along each piece's own road, so pieces of
// different roads are mixed in the result and callers that care must look at the road field.
std::vector<Placed> TrackMotionContent(const Game::Content::LevelData& level) {
    std::map<std::string, float> roadLengths;
    auto lengthOf = [](const Game::Content::LevelRoadData& road) {
        return platform::SplinePath(platform::ControlPointsAt(road.points)).length();
    };
    roadLengths["main"] = lengthOf(level.mainRoad);
    for (const auto& side : level.sideRoads) roadLengths[side.id] = lengthOf(side);
    std::vector<Placed> placed;
    for (const auto& object : level.objects) {
        const bool obstacle = kObstacleHalfWidths.count(object.kind) != 0;
        if (!obstacle && !kRaisedKinds.count(object.kind) && object.kind != "ramp" &&
            object.kind != "speedPad")
            continue;
        // An explicit distance wins over a fraction: 0.25 of a 600 unit road becomes 150, and a
        // piece with neither lands at 0.
        Placed p{object.kind,
                 object.road,
                 object.distance
                     ? *object.distance
                     : static_cast<float>(object.fraction.value_or(0.0) * roadLengths[object.road]),
                 object.side,
                 object.height,
                 object.values};
        if (obstacle) {
            const float half = kObstacleHalfWidths.at(object.kind);
            p.hurtLeft = p.side - half;
            p.hurtRight = p.side + half;
            if (object.kind == "sideSpike") {
                // The spike moves towards the middle, so only the inner edge of its band grows. At
                // side 3 with travel 2 the band 2.35 to 3.65 becomes 0.35 to 3.65; on the left it
                // is mirrored.
                const float travel =
                    object.values.value("travel", Game::ObstacleTemplateValues::kSideSpikeTravel);
                (p.side < 0.0f ? p.hurtRight : p.hurtLeft) += p.side < 0.0f ? travel : -travel;
            }
        }
        placed.push_back(p);
    }
    // ClearLane drops the farthest pieces first and the raised stretch check walks forward from a
    // ramp, so both depend on this order.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
    return placed;
}

class ShippedTrackMotionTest : public testing_support::TrackScene {
protected:
    // The base fixture is constructed first, so kinds it has registered by then keep their real
    // builders.
    ShippedTrackMotionTest() { RegisterStandInsForOtherKinds(); }

    // A file that fails to load is reported as a test failure and gives an empty level, so the
    // caller's loops simply find nothing.
    static Game::Content::LevelData Load(const std::string& name) {
        auto data = Game::Content::LoadLevelFile(LevelsFolder() / (name + ".json"));
        EXPECT_TRUE(data) << data.error();
        return data ? *data : Game::Content::LevelData{};
    }

    // Pickups, enemies and road switches belong to other tests: here they are empty objects.
    static void RegisterStandInsForOtherKinds() {
        for (const std::string& name : ShippedLevels()) {
            const json file = json::parse(*platform::ReadTextFile(LevelsFolder() / (name + ".json")));
            for (const auto& object : file.value("objects", json::array())) {
                const std::string kind = object["kind"];
                if (Game::Content::LevelObjectKinds::Find(kind)) continue;
                // The validator accepts any values, and the builder returns a bare object under
                // the level, so these kinds cannot touch the ball.
                Game::Content::LevelObjectKinds::Register(
                    kind, [](const json&) { return std::string(); },
                    [](const Game::Content::LevelObjectBuild& build) -> platform::GameObject& {
                        return build.scene.CreateGameObject(build.placement.label, &build.parent);
                    });
            }
        }
    }

    // Builds the level from its file and starts the ball rolling on it.
    Game::PlayerManager& StartShippedLevel(const Game::Content::LevelData& data) {
        // Fills the fixture members (states, level, road, holder, follower) from the built level,
        // since the inherited helpers work on them. The state handler and the input manager are
        // created before the level.
        platform::Scene& scene = runtime->scene();
        states = &scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        scene.CreateGameObject("InputManager").AddComponent<Game::InputManager>();
        TavloCore::Singleton::Get<Game::InputManager>();
        platform::GameObject& root = Game::Content::BuildLevel(scene, nullptr, data);
        level = root.GetComponent<Game::Level>();
        road = level->mainRoad->spline();
        holder = root.GetComponentInChildren<Game::PlayerHolder>();
        follower = holder->GetComponent<platform::SplineFollower>();
        // Lets the level's components start before the first touch sets the ball rolling.
        runtime->StepFrames(2);
        FirstTouch();
        return *holder->PlayerManager();
    }

    // The side offset the ball heads for: the nearest one clear of everything that hurts
    // within the next `lookAhead` units, else clear of the nearest such thing.
    static float ClearLane(const std::vector<Placed>& content, float at, float current, float radius,
                           float left, float right) {
        constexpr float kLookAhead = 30.0f;
        constexpr float kMargin = 0.15f;
        std::vector<const Placed*> ahead;
        for (const Placed& p : content) {
            // Pieces up to 3 units behind still count, so the ball does not swerve into something
            // it is just passing. Side roads are left out because the ball stays on the main road.
            if (p.road == "main" && p.hurtLeft != p.hurtRight && p.distance > at - 3.0f &&
                p.distance < at + kLookAhead)
                ahead.push_back(&p);
        }
        // Tries to clear everything in the window, then gives up the farthest piece each round:
        // with three pieces it tries all three, then the nearest two, then the nearest one. This
        // relies on content being sorted by distance.
        for (size_t considered = ahead.size(); considered > 0; --considered) {
            float best = NAN;
            // Samples the width in steps of 0.05; the small extra keeps rounding from losing the
            // right bound.
            for (float x = left; x <= right + 1e-4f; x += 0.05f) {
                bool clear = true;
                for (size_t i = 0; i < considered && clear; ++i) {
                    // The whole ball plus the margin must lie beside the band. For a band of -1.2
                    // to 1.2 and a radius of 1, x must be below -2.35 or above 2.35.
                    clear = x + radius + kMargin < ahead[i]->hurtLeft ||
                            x - radius - kMargin > ahead[i]->hurtRight;
                }
                // Picks the lane with the least steering; on a tie the left one stays, as it was
                // found first.
                if (clear && (std::isnan(best) || std::abs(x - current) < std::abs(best - current))) best = x;
            }
            if (!std::isnan(best)) return best;
        }
        // Reached with nothing ahead, or when not even the nearest piece leaves room; the ball
        // then holds its offset.
        return current;
    }
};

TEST_F(ShippedTrackMotionTest, TheFirstLevelsTeachAndTheLaterOnesMix) {
    auto kindsOf = [](const std::string& name) {
        std::set<std::string> kinds;
        for (const Placed& p : TrackMotionContent(Load(name))) kinds.insert(p.kind);
        return kinds;
    };
    EXPECT_TRUE(kindsOf("Level_1").empty()) << "pickups only";
    EXPECT_TRUE(kindsOf("Level_2").empty()) << "the first enemy to eat";
    // Level 3 may hold obstacles only; a ramp, pad or raised piece there would fail.
    for (const std::string& kind : kindsOf("Level_3")) EXPECT_TRUE(kObstacleHalfWidths.count(kind)) << kind;
    EXPECT_TRUE(kindsOf("Level_4").count("ramp")) << "the first ramp comes in level 4";
    for (const char* early : {"Level_1", "Level_2", "Level_3"}) EXPECT_FALSE(kindsOf(early).count("ramp"));
    std::set<std::string> later;
    for (const char* name : {"Level_7", "Level_8", "Level_9", "Level_10"}) {
        const std::set<std::string> kinds = kindsOf(name);
        later.insert(kinds.begin(), kinds.end());
        EXPECT_GE(kinds.size(), 6u) << name << " mixes its content";
    }
    // These need to appear somewhere in the four later levels together, not in each of them.
    for (const char* kind : {"rails", "speedPad", "breakableDoor", "drop", "deck", "smasher", "stabba"}) {
        EXPECT_TRUE(later.count(kind)) << kind;
    }
}

TEST_F(ShippedTrackMotionTest, EveryObstacleLeavesALaneForTheBiggestBall) {
    for (const std::string& name : ShippedLevels()) {
        for (const Placed& p : TrackMotionContent(Load(name))) {
            if (p.hurtLeft == p.hurtRight) continue;
            const float bound = p.road == "main" ? kMainBound : 2.35f;
            // Room left for the ball's centre on either side; one positive side is enough. For a
            // centred bump on the main road each side has 3.35 - (1.2 + 1.4) = 0.75. Each obstacle
            // is judged alone, so this says nothing about two standing close together.
            const float leftLane = (p.hurtLeft - kBiggestBallRadius) - (-bound);
            const float rightLane = bound - (p.hurtRight + kBiggestBallRadius);
            EXPECT_GT(std::max(leftLane, rightLane), 0.0f) << name << ": " << p.kind << " at " << p.distance;
        }
    }
}

// Follows every raising ramp to the drop it names and checks that the pieces between them form one
// unbroken floor at one height, clear of the stretches where side roads leave and rejoin.
TEST_F(ShippedTrackMotionTest, RaisedStretchesAreWholeAndOffTheSideRoads) {
    for (const std::string& name : ShippedLevels()) {
        SCOPED_TRACE(name);
        const Game::Content::LevelData data = Load(name);
        const std::vector<Placed> content = TrackMotionContent(data);
        const float mainLength =
            platform::SplinePath(platform::ControlPointsAt(data.mainRoad.points)).length();
        for (size_t i = 0; i < content.size(); ++i) {
            const Placed& ramp = content[i];
            // Ramps without a positive target height raise nothing, so they need no drop.
            if (ramp.kind != "ramp" || ramp.values.value("targetHeight", 0.0f) <= 0.0f) continue;
            const float height = ramp.values["targetHeight"];
            const std::string dropName = ramp.values.value("drop", "");
            ASSERT_FALSE(dropName.empty()) << "a raising ramp at " << ramp.distance << " names its drop";
            EXPECT_FLOAT_EQ(ramp.values.value("width", 3.4f), 8.0f) << "no ball can miss a raising ramp";
            // From the ramp to its drop, the road is covered by decks and rails at the ramp's height.
            float covered = ramp.distance + Game::RampTemplateValues::kRampLength;
            const Placed* drop = nullptr;
            // The loop ends only after the drop itself has been through the checks below, so its
            // height and its join are tested too.
            for (size_t j = i + 1; j < content.size() && !drop; ++j) {
                const Placed& piece = content[j];
                if (piece.kind == "drop" && piece.values.value("name", "") == dropName) drop = &piece;
                // Obstacles, pads and further ramps on the stretch must stand at the deck's
                // height, but they carry no floor and leave the covered distance unchanged.
                if (!kRaisedKinds.count(piece.kind)) {
                    EXPECT_FLOAT_EQ(piece.height, height)
                        << piece.kind << " at " << piece.distance << " on the deck";
                    continue;
                }
                EXPECT_FLOAT_EQ(piece.height, height) << piece.kind << " at " << piece.distance;
                EXPECT_NEAR(piece.distance, covered, 0.01f)
                    << "a gap before the " << piece.kind << " at " << piece.distance;
                // The next piece has to begin where this one ends: a deck at 110 with length 20
                // puts it at 130, within 0.01. A piece without a length adds nothing.
                covered = piece.distance + piece.values.value("length", 0.0f);
                if (piece.kind == "rails") {
                    // Both side flags count as true when absent, so a ramp before rails must
                    // switch off left and right explicitly.
                    EXPECT_FALSE(ramp.values.value("left", true) || ramp.values.value("right", true))
                        << "rails need the centre-only flight that lands the ball on their bed";
                }
            }
            ASSERT_NE(drop, nullptr) << "the drop " << dropName << " follows its ramp";
            for (const auto& side : data.sideRoads) {
                const float start = static_cast<float>(side.branchStartFraction) * mainLength;
                const float end = static_cast<float>(side.rejoinFraction) * mainLength;
                // The raised stretch must end more than 10 units before the branch or begin more
                // than 10 after the rejoin. On a 600 unit road with a side road from 0.5 to 0.7,
                // the drop lies before 290 or the ramp beyond 430.
                EXPECT_TRUE(drop->distance < start - 10.0f || ramp.distance > end + 10.0f)
                    << "every ball on the main road meets the ramp at " << ramp.distance;
            }
        }
    }
}

// One shipped level per case: a fresh runtime for each.
class ShippedLevelRunTest : public ShippedTrackMotionTest,
                            public ::testing::WithParamInterface<std::string> {};

// The level list is read when the cases are registered, before any test runs, so levels.json must
// be readable by then. The level name serves as the case name.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelRunTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param; });

TEST_P(ShippedLevelRunTest, ABallThatSteersWellGetsThroughUntouchedEvenAtItsBiggest) {
    const Game::Content::LevelData data = Load(GetParam());
    const std::vector<Placed> content = TrackMotionContent(data);
    Game::PlayerManager& player = StartShippedLevel(data);
    const int biggest = static_cast<int>(data.maxPlayerLevel);
    player.SetNumberLevel(biggest);
    // The scale amount serves as the ball's radius for steering. It is read once, which holds
    // because the loop demands that the level never changes.
    const float radius = Scale().CurrentScaleAmount();
    Game::HorizontalSwerveInputController& controller = *player.PlayerController();

    // Past the last piece of content (and back on the road after the last drop).
    float end = road->path().length() - 45.0f;
    for (const Placed& p : content) {
        if (p.road == "main") end = std::max(end, p.distance + 12.0f);
    }
    // Keeps the goal short of the road's end so the loop can finish. On a 600 unit road the goal
    // is 555 at least; a last piece at 590 would make it 602, which is cut to 597.
    end = std::min(end, road->path().length() - 3.0f);
    float lastDistance = 0.0f;
    while (TrackDistance() < end) {
        runtime->Step();
        ASSERT_FALSE(player.IsDead()) << "died at " << TrackDistance();
        ASSERT_EQ(player.NumberLevel(), biggest) << "hit at " << TrackDistance();
        // Every 600 frames the ball must have gained more than 10 units; without this a blocked
        // ball would keep the loop running forever.
        if (runtime->clock().frameCount() % 600 == 0) {
            ASSERT_GT(TrackDistance(), lastDistance + 10.0f) << "the ball got stuck";
            lastDistance = TrackDistance();
        }
        // No steering while physics moves the ball, for instance in flight; writing its position
        // then would disturb that motion.
        if (Physics().inPhysicMode) continue;
        const float x = Ball().localPosition().x;
        const float target =
            ClearLane(content, TrackDistance(), x, radius, controller.LeftBound(), controller.RightBound());
        // Limits the sideways speed to 10 units a second, so a lane counts only if the ball can
        // reach it in time instead of jumping there.
        const float step = std::clamp(target - x, -10.0f * kFrame, 10.0f * kFrame);
        Ball().SetLocalPosition({x + step, 0.0f, 0.0f});
        // The controller keeps its own position, so it gets the same offset as the ball and the
        // two do not disagree.
        controller.SetCurrentPos({x + step, 0.0f, 0.0f});
    }
    // Errors thrown in component callbacks are only counted by the scene, so a run that looks fine
    // must still be checked for them.
    EXPECT_EQ(runtime->scene().callbackErrorCount(), 0u);
    EXPECT_NEAR(follower->motionOffset().y, 0.0f, 1e-3f) << "back on the road";
}

}  // namespace
