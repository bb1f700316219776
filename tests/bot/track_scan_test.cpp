// TrackScan on a loaded level: as the ball moves along its road, the scan reports exactly
// the things in reach (those coming into reach added, passed ones dropped), and follows
// things that are collected or moved after the scan first saw them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay_scene.h"
#include "bot/steering/track_scan.h"
#include "platform/spline/spline_attachment.h"
#include "shell/level/base_level_manager.h"
#include "track/collectables/collectable_controller.h"

namespace {

using autoplay_test::StraightLevel;

constexpr float kRoadLength = 400.0f;
constexpr float kLookahead = 50.0f;

class TrackScanTest : public autoplay_test::AutoplayScene {
protected:
    // Loads a straight road with a pickup every 40 units (at 40, 80, ... 360) on alternating
    // sides and collects its content into `scan`.
    void LoadPickupRoad() {
        std::string objects;
        for (int i = 1; i <= 9; ++i) {
            if (!objects.empty()) objects += ",";
            objects += R"({"kind": "collectable", "fraction": )" + std::to_string(0.1 * i) + R"(, "side": )" +
                       std::to_string(i % 2 == 0 ? 2.0f : -2.0f) + R"(, "values": {"amount": )" +
                       std::to_string(i) + "}}";
        }
        RegisterLevel("ScanPickups", StraightLevel(kRoadLength, objects));
        Game::GameManager& gm = StartWithLevels({"ScanPickups"});
        ASSERT_TRUE(StepUntil([&] { return gm.LevelManager->CurrentLevel() != nullptr; }, 60));
        platform::GameObject& root = gm.LevelManager->CurrentLevel()->gameObject();
        pickups = root.GetComponentsInChildren<Game::CollectableController>(true);
        ASSERT_EQ(pickups.size(), 9u);
        road = PlaceOf(*pickups.front())->spline();
        ASSERT_NE(road, nullptr);
        scan.Reset(&root);
    }

    static platform::SplineAttachment* PlaceOf(const Game::CollectableController& pickup) {
        return pickup.gameObject().GetComponentInParent<platform::SplineAttachment>();
    }

    // The amounts of the things the scan finds with the ball at `along`, in ascending order
    // (each pickup's amount tells which one it is).
    std::vector<int> ScanAt(float along) {
        Game::BallOnTrack ball;
        ball.road = road;
        ball.alongDistance = along;
        ball.fraction = along / kRoadLength;
        ball.worldPosition = road->path().EvaluateAtDistance(along).position;
        ball.forwardSpeed = 10.0f;
        scan.Scan(ball, kLookahead, now += 1.0 / 15.0, things);
        std::vector<int> amounts;
        for (const Game::TrackThing& thing : things)
            amounts.push_back(static_cast<int>(std::lround(thing.value)));
        std::sort(amounts.begin(), amounts.end());
        return amounts;
    }

    // The pickups whose place lies between a little behind the ball and the lookahead.
    std::vector<int> ExpectedAt(float along) const {
        std::vector<int> amounts;
        for (const Game::CollectableController* pickup : pickups) {
            if (!pickup->gameObject().activeInHierarchy()) continue;
            const float ahead = PlaceOf(*pickup)->distance() - along;
            if (ahead > -1.5f && ahead < kLookahead) amounts.push_back(pickup->Amount());
        }
        std::sort(amounts.begin(), amounts.end());
        return amounts;
    }

    Game::TrackScan scan;
    std::vector<Game::CollectableController*> pickups;
    const platform::SplineComputer* road = nullptr;
    std::vector<Game::TrackThing> things;
    double now = 0.0;
};

TEST_F(TrackScanTest, FindsWhatComesIntoReachAndDropsWhatIsPassed) {
    LoadPickupRoad();
    // Steps of 5 from 3: no pickup sits within a unit of either end of the reach.
    for (float along = 3.0f; along < kRoadLength; along += 5.0f) {
        SCOPED_TRACE("ball at " + std::to_string(along));
        ASSERT_EQ(ScanAt(along), ExpectedAt(along));
    }
    // Backwards as well (a restart puts the ball back at the start).
    for (float along = kRoadLength - 2.0f; along > 0.0f; along -= 15.0f) {
        SCOPED_TRACE("ball back at " + std::to_string(along));
        ASSERT_EQ(ScanAt(along), ExpectedAt(along));
    }
}

TEST_F(TrackScanTest, FollowsThingsCollectedOrMovedAfterTheyWereSeen) {
    LoadPickupRoad();
    ASSERT_EQ(ScanAt(63.0f), (std::vector<int>{2}));
    // Collected: gone from the next scan on.
    pickups[1]->gameObject().SetActive(false);
    EXPECT_TRUE(ScanAt(64.0f).empty());

    // A pickup far ahead moved next to the ball is found within a few scans, and no longer
    // found where it was.
    PlaceOf(*pickups[6])->SetDistance(90.0f);
    bool found = false;
    for (int i = 0; i < 2 * Game::TrackScan::kRefreshScans && !found; ++i) {
        const std::vector<int> amounts = ScanAt(65.0f);
        found = std::find(amounts.begin(), amounts.end(), 7) != amounts.end();
    }
    EXPECT_TRUE(found) << "the moved pickup was not found";
    EXPECT_EQ(ScanAt(65.0f), ExpectedAt(65.0f));
    EXPECT_EQ(ScanAt(273.0f), ExpectedAt(273.0f));
    EXPECT_EQ(ScanAt(273.0f), (std::vector<int>{8}));
}

}  // namespace
