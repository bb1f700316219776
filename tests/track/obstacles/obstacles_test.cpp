// Obstacles on the track: the player's ball rolling into them, racers entering them, and the
// race-level hit limits.

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "track/obstacles/bump_obstacle.h"
#include "track/obstacles/default_obstacle.h"
#include "track/obstacles/stabba_obstacle.h"
#include "track/support/track_scene.h"

namespace {

using Game::BallFeedbackMoment;
using Game::ObstacleType;
using testing_support::FakeRacer;
using testing_support::TrackScene;

class ObstaclesTest : public TrackScene {
protected:
    // Gives the tests the detector whose events they raise by hand, so a hit can be staged at a
    // chosen moment and from a chosen side without rolling the ball there.
    Game::PlayerDetector& DetectorOf(Game::ObstacleBase& obstacle) { return *obstacle.playerDetector.get(); }
};

TEST_F(ObstaclesTest, RollingIntoASpikeCostsLevelsAndPushesTheBallBack) {
    Place("groundSpike", 20.0f, 0.0f, 0.0f, {{"damage", 3}});
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(8);
    // Waiting for the level to leave 8 catches the first hit, and a spike with damage 3 leaves 8 -
    // 3 = 5.
    ASSERT_TRUE(StepUntil([&] { return player.NumberLevel() != 8; }, 3.0f)) << "the ball never met the spike";
    EXPECT_EQ(player.NumberLevel(), 5);
    EXPECT_GE(feedback.Count(BallFeedbackMoment::BallCrash), 1);
    // The push shows in the move speed only after some frames, so three are run before its sign is
    // read. A negative speed means the ball is moving backwards.
    Frames(3);
    EXPECT_LT(Locomotion().VirtualMoveSpeed(), 0.0f) << "hit ahead of the ball: pushed back";
}

TEST_F(ObstaclesTest, AnObstacleOffTheBallsLineIsMissed) {
    // The cylinder stands 3 units to the side of the ball's line. The distance check below makes
    // sure the ball really got past 20, so that an unchanged level proves a miss and not a ball
    // that stopped short.
    Place("cylinder", 20.0f, 3.0f);
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(8);
    Seconds(2.5f);
    EXPECT_GT(TrackDistance(), 30.0f);
    EXPECT_EQ(player.NumberLevel(), 8);
}

TEST_F(ObstaclesTest, AHitFromBehindShovesTheBallForward) {
    // No damage is given here, so the drop from 8 to 6 below checks the default cost of 2.
    Place("obstacle", 40.0f);
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(8);
    auto* obstacle = Find<Game::DefaultObstacle>();
    ASSERT_NE(obstacle, nullptr);
    // The second argument tells whether the hit lies ahead of the ball. With false the push must
    // go forward, and the follower must keep its direction.
    DetectorOf(*obstacle).OnPlayerTriggerEnterEvent.Raise(&player, false);
    EXPECT_EQ(player.NumberLevel(), 6);
    EXPECT_GE(feedback.Count(BallFeedbackMoment::BallCrash), 1);
    Frames(3);
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 0.0f) << "shoved forward, not back";
    EXPECT_EQ(follower->direction(), platform::SplineDirection::Forward);
}

// Parameter: whether the level is a race level.
class ObstacleRaceRuleTest : public ObstaclesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is passed to StartRollingOn and also picks the expected values, so one test
    // body covers both kinds of level.
    bool Race() const { return GetParam(); }
};

// The generator turns the flag into a readable suffix for the test name, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Levels, ObstacleRaceRuleTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RaceLevel" : "NormalLevel"; });

TEST_P(ObstacleRaceRuleTest, OutsideRaceLevelsEveryEntryHitsInRaceLevelsOnlyTheFirst) {
    Place("groundSpike", 60.0f, 0.0f, 0.0f, {{"damage", 2}});
    Game::PlayerManager& player = StartRollingOn(Race());
    player.SetNumberLevel(20);
    auto* spike = Find<Game::GroundSpikeObstacle>();
    ASSERT_NE(spike, nullptr);
    // Three entries at damage 2 cost 3 x 2 = 6 in a normal level, 20 to 14. In a race only the
    // first counts, 20 to 18.
    for (int entry = 0; entry < 3; ++entry) DetectorOf(*spike).OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_EQ(player.NumberLevel(), Race() ? 18 : 14);
    // The hit counter moves only in a race level. Elsewhere it stays at 0 even after three hits.
    EXPECT_EQ(spike->HitCount, Race() ? 1 : 0);
}

TEST_P(ObstacleRaceRuleTest, ASpikeSpentOnARacerSparesThePlayerInARace) {
    Place("groundSpike", 60.0f, 0.0f, 0.0f, {{"damage", 2}});
    Game::PlayerManager& player = StartRollingOn(Race());
    player.SetNumberLevel(20);
    FakeRacer& racer = MakeRacer();
    auto* spike = Find<Game::GroundSpikeObstacle>();
    ASSERT_NE(spike, nullptr);
    // The racer goes first and is hit in both kinds of level. In a race that uses up the spike's
    // single hit, so the player keeps 20; otherwise the player pays as well and ends at 18.
    DetectorOf(*spike).OnNPCTriggerEnterEvent.Raise(&racer, true);
    ASSERT_EQ(racer.hits.size(), 1u);
    EXPECT_EQ(racer.hits[0].type, ObstacleType::GroundSpike);
    EXPECT_EQ(racer.hits[0].damage, 2);
    DetectorOf(*spike).OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_EQ(player.NumberLevel(), Race() ? 20 : 18);
}

TEST_P(ObstacleRaceRuleTest, ABumpHopsThePlayerOnceAndSlowsItOnlyInARace) {
    Place("bump", 60.0f, 0.0f, 0.0f, {{"damage", 1}});
    Game::PlayerManager& player = StartRollingOn(Race());
    player.SetNumberLevel(10);
    // A few frames pass before the speed is sampled, so that it is a rolling speed that the slowed
    // one can be compared with.
    Frames(10);
    const float rollingSpeed = player.GetSpeed();
    auto* bump = Find<Game::BumpObstacle>();
    ASSERT_NE(bump, nullptr);
    DetectorOf(*bump).OnPlayerTriggerEnterEvent.Raise(&player, true);
    // The repeated entry must change nothing in either kind of level: one bump at damage 1 takes
    // 10 to 9, and a second would give 8.
    DetectorOf(*bump).OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_EQ(player.NumberLevel(), 9) << "the player is bumped only the first time";
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BumpObstacle), 1) << "the hop";
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 0) << "no crash push for a bump";
    EXPECT_EQ(player.HasSlowerSpeed(), Race());
    EXPECT_NEAR(player.GetSpeed(), Race() ? rollingSpeed * 0.75f : rollingSpeed, 1e-3f);
    // Slightly more than the 2 seconds, so the slow has run out. In a normal level there was none,
    // and the check holds trivially.
    Seconds(2.1f);
    EXPECT_FALSE(player.HasSlowerSpeed()) << "the slow lasts 2 s";
}

TEST_P(ObstacleRaceRuleTest, ARacerIsBumpedEveryTimeWhateverTheLimit) {
    Place("bump", 60.0f, 0.0f, 0.0f, {{"duration", 1.5}});
    StartRollingOn(Race());
    FakeRacer& racer = MakeRacer();
    auto* bump = Find<Game::BumpObstacle>();
    ASSERT_NE(bump, nullptr);
    // Unlike the player, the racer gets a hit for each entry, even in a race where other obstacles
    // stop after one.
    for (int entry = 0; entry < 3; ++entry) DetectorOf(*bump).OnNPCTriggerEnterEvent.Raise(&racer, true);
    EXPECT_EQ(racer.hits.size(), 3u);
    // Each slow is recorded with the duration given to the bump, so a race yields three entries of
    // 1.5 and a normal level yields an empty list.
    const std::vector<float> expectedSlows =
        Race() ? std::vector<float>{1.5f, 1.5f, 1.5f} : std::vector<float>{};
    EXPECT_EQ(racer.slows, expectedSlows);
}

TEST_F(ObstaclesTest, AStabbaStrikesTheFirstBallOnlyAndCloses) {
    Place("stabba", 60.0f);
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(10);
    FakeRacer& racer = MakeRacer();
    auto* stabba = Find<Game::StabbaObstacle>();
    ASSERT_NE(stabba, nullptr);
    EXPECT_EQ(stabba->stabbaAnimator->currentStateName(), "Open");
    // The racer enters first and takes the only strike. The player and the same racer entering
    // again must find the stabba spent, so the player stays at 10 and the racer has one hit.
    DetectorOf(*stabba).OnNPCTriggerEnterEvent.Raise(&racer, true);
    DetectorOf(*stabba).OnPlayerTriggerEnterEvent.Raise(&player, true);
    DetectorOf(*stabba).OnNPCTriggerEnterEvent.Raise(&racer, true);
    ASSERT_EQ(racer.hits.size(), 1u);
    EXPECT_EQ(racer.hits[0].type, ObstacleType::Stabba);
    EXPECT_EQ(player.NumberLevel(), 10);
    EXPECT_FALSE(stabba->IsCollidable());
    EXPECT_EQ(stabba->stabbaAnimator->currentStateName(), "Close");
    platform::GameObject* blade = runtime->scene().FindByName("Blade");
    ASSERT_NE(blade, nullptr);
    // The height is taken before any frame runs after the strike, while the blade is still up.
    // Half a second later it must be more than 1 unit lower.
    const float raised = blade->transform().localPosition().y;
    Seconds(0.5f);
    EXPECT_LT(blade->transform().localPosition().y, raised - 1.0f) << "the blade sank into its slot";
}

}  // namespace
