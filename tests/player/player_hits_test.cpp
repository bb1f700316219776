/*
 * Checks how hits, pickups, shields and upgrades change the ball's number level, and what follows
 * from a change: the label, the recorded feedback, the push on the ball and death. The tests call
 * the hit methods on the player manager directly, without real collisions, and step frames only
 * where an effect needs time to show. StartLevel leaves the ball waiting before the first touch,
 * while StartRolling also puts it in game, which decides whether losing the last level kills it.
 * Fake upgrade values are installed before the level starts, because the first checks already
 * expect them to count.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "player/player_scene.h"

namespace {

using Game::BallFeedbackMoment;
using Game::GameState;
using Game::ObstacleType;
using testing_support::PlayerScene;

class PlayerHitsTest : public PlayerScene {
protected:
    std::string LabelText() const { return Player().NumberLevelTextHolder()->text(); }
};

TEST_F(PlayerHitsTest, AnObstacleHitLowersTheLevelByTheRules) {
    struct Case {
        int level;
        int damage;
        int expected;
    };
    // The result is floored in two ways: 5 hit for 10 would give -5 and 40 hit for 100 would give
    // -60, and both end at 1. Below 5 the damage is not used at all, so 3 hit for 10 gives 2.
    const Case cases[] = {
        {3, 10, 2},    // below 5 a hit costs one level, whatever the damage
        {4, 1, 3},     // also a small one
        {5, 10, 1},    // from 5 on the ball keeps at least level 1
        {5, 3, 2},     // from 5 on the damage counts
        {12, 3, 9},    // a strong ball loses the damage
        {40, 100, 1},  // and survives any single hit
    };
    Game::PlayerManager& player = StartRolling();
    // One ball serves all rows, so each row sets its own level first. The check for death matters
    // to the rows after it, since a dead ball ignores hits.
    for (const Case& c : cases) {
        player.SetNumberLevel(c.level);
        player.OnObstacleHit(ObstacleType::GroundSpike, c.damage, true);
        EXPECT_EQ(player.NumberLevel(), c.expected) << c.level << " hit for " << c.damage;
        EXPECT_EQ(LabelText(), std::to_string(c.expected));
        EXPECT_FALSE(player.IsDead());
    }
}

TEST_F(PlayerHitsTest, EnemyBallsAreEatenWhenNotStrongerOtherwiseTheyHurt) {
    Game::PlayerManager& player = StartRolling();
    Frames(5);
    player.SetNumberLevel(5);
    // The first argument is the other ball's level, the second the damage and the third whether
    // the hit came from ahead. Eating gains 5 + 5 = 10, and the damage of 3 plays no part.
    player.OnBallHit(5, 3, true);
    EXPECT_EQ(player.NumberLevel(), 10) << "equal level: eaten, its whole level gained";
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallSuccess), 1);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 0);

    player.SetNumberLevel(4);
    // 6 beats 4, so the ball is hurt. Being below 5 it loses one level and ends at 3, where
    // subtracting the damage would have left 1.
    player.OnBallHit(6, 3, true);
    EXPECT_EQ(player.NumberLevel(), 3);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 2) << "the hit and the crash push";
    Frames(3);
    EXPECT_LT(Locomotion().VirtualMoveSpeed(), 0.0f) << "hit ahead: pushed back";

    // Ninety frames separate the two hits, so that the speed read further down belongs to the
    // second push and not to the first.
    Seconds(1.5f);
    player.SetNumberLevel(7);
    // From 5 on the damage counts, so 7 - 3 = 4. Only the last argument turns the push forward.
    player.OnBallHit(9, 3, false);
    EXPECT_EQ(player.NumberLevel(), 4);
    Frames(3);
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 0.0f) << "hit from behind: shoved forward";
    EXPECT_EQ(follower->direction(), platform::SplineDirection::Forward);
}

TEST_F(PlayerHitsTest, CollectablesAddTheirAmount) {
    Game::PlayerManager& player = StartRolling();
    player.SetNumberLevel(3);
    std::vector<int> raised;
    // Subscribing after the level is set to 3 keeps that change out of the list, which then holds
    // 3 + 4 = 7 and 7 + 5 = 12. The list is declared before the subscription and so outlives it,
    // as the lambda writes to it by reference.
    auto subscription =
        player.OnNumberLevelChanged.SubscribeScoped([&](int level) { raised.push_back(level); });
    player.OnCollectableHit(4);
    player.OnCollectableHit(5);
    EXPECT_EQ(player.NumberLevel(), 12);
    EXPECT_EQ(LabelText(), "12") << "the bare number";
    EXPECT_EQ(raised, (std::vector<int>{7, 12}));
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::CollectCollectable), 2);
}

TEST_F(PlayerHitsTest, TheLastLevelLostKillsTheBallOnlyInGame) {
    // No touch has happened yet, so the ball can sit at level 0 and still be alive.
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(1);
    player.OnObstacleHit(ObstacleType::Smasher, 3, true);
    EXPECT_EQ(player.NumberLevel(), 0);
    EXPECT_FALSE(player.IsDead()) << "not in game: no death";
    player.OnObstacleHit(ObstacleType::Smasher, 3, true);
    EXPECT_EQ(player.NumberLevel(), 0) << "never negative";
    EXPECT_EQ(LabelText(), "0");

    FirstTouch();
    // The level is still 0 from the hits before the touch. It has to be raised again so that the
    // next hit is the one that takes the last level.
    player.SetNumberLevel(1);
    player.OnObstacleHit(ObstacleType::Cylinder, 7, true);
    EXPECT_TRUE(player.IsDead());
    // No frame runs between the fatal hit and these checks, so the halt, the input lock and the
    // hidden label must all happen inside the hit call.
    EXPECT_FALSE(follower->follow());
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(Locomotion().MoveSpeed(), 0.0f);
    EXPECT_TRUE(player.InputController()->DisableInput());
    EXPECT_FALSE(player.NumberLevelTextHolder()->transform().parent()->gameObject().activeSelf());

    // The shrink to nothing passes below the smallest scale.
    Frames(6);
    // The shrink takes time: after 6 frames (0.1 s) the ball is small but still there, and after
    // 18 frames (0.3 s) it is gone.
    EXPECT_LT(Scale().CurrentScaleAmount(), 0.5f);
    EXPECT_GT(Scale().CurrentScaleAmount(), 0.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(Scale().CurrentScaleAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Visual().localScale().x, 0.0f);

    // Hits on a dead ball are ignored.
    const size_t feedbackBefore = feedback.played.size();
    // On a living ball this pickup would raise the level from 0 to 5 and record feedback, so both
    // checks below would notice it.
    player.OnCollectableHit(5);
    player.OnBallHit(1, 1, true);
    player.OnObstacleHit(ObstacleType::Default, 1, true);
    EXPECT_EQ(player.NumberLevel(), 0);
    EXPECT_EQ(feedback.played.size(), feedbackBefore);

    // An assertion that stops the test, because calling back() on an empty list is undefined. The
    // death record must also be the last line written.
    ASSERT_FALSE(analytics.recordedLines().empty());
    EXPECT_NE(analytics.recordedLines().back().find("\"death_zPos\""), std::string::npos);
    EXPECT_NE(analytics.recordedLines().back().find("\"percent\""), std::string::npos);
}

TEST_F(PlayerHitsTest, ObstacleKindsDecideTheReaction) {
    Game::PlayerManager& player = StartRolling();
    Frames(5);
    player.SetNumberLevel(20);
    player.OnObstacleHit(ObstacleType::Bump, 2, true);
    EXPECT_EQ(player.NumberLevel(), 18);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BumpObstacle), 1);
    Frames(2);
    EXPECT_GT(Locomotion().BumpTransform()->localPosition().y, 0.0f) << "a hop";
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 0.0f) << "no crash push";

    player.OnObstacleHit(ObstacleType::BreakableDoor, 2, true);
    EXPECT_EQ(player.NumberLevel(), 16);
    // The count covers the whole test, so it also proves that the bump before the door recorded no
    // crash.
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 0) << "a door costs levels without a crash";

    try {
        // The error is caught by hand so that its text can be checked and the test can go on to
        // the level. The level drops from 16 to 14 although the call throws, because the damage is
        // applied before the kind is looked up.
        player.OnObstacleHit(static_cast<ObstacleType>(42), 2, true);
        FAIL() << "expected an out-of-range error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("obstType"), std::string::npos) << error.what();
    }
    EXPECT_EQ(player.NumberLevel(), 14) << "lowered before the error";
}

TEST_F(PlayerHitsTest, ShieldsTakeTheHitsOfTheBonusWallsWhileTheyLast) {
    testing_support::FakeUpgradeValues upgrades;
    upgrades.shieldValue = 2;
    Game::PlayerUpgradeValues::SetCurrent(&upgrades);
    Game::PlayerManager& player = StartRolling();
    EXPECT_EQ(player.ShieldCount(), 2);
    player.SetNumberLevel(10);
    platform::GameObject* bubble = player.PlayAndGetShieldParticles();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_NEAR(bubble->transform().localScale().x, 1.3f * Scale().CurrentScaleAmount(), 1e-5f);

    // Each call uses up one of the two shields and leaves the level at 10. The third call finds
    // none left and costs the full 4, giving 6.
    player.DecreaseNumberLevelWithShield(4);
    EXPECT_EQ(player.NumberLevel(), 10);
    EXPECT_TRUE(bubble->activeSelf());
    player.DecreaseNumberLevelWithShield(4);
    EXPECT_EQ(player.NumberLevel(), 10);
    EXPECT_EQ(player.ShieldCount(), 0);
    EXPECT_FALSE(bubble->activeSelf()) << "the last shield is gone";
    player.DecreaseNumberLevelWithShield(4);
    EXPECT_EQ(player.NumberLevel(), 6);

    upgrades.shieldValue = 3;
    // Assigning the fake's field notifies nobody, so the event has to be raised by hand. The count
    // becomes 3 even though all earlier shields were spent.
    upgrades.RaiseShieldValueChanged();
    EXPECT_EQ(player.ShieldCount(), 3);
    EXPECT_EQ(player.ShieldCountForLevelEnd(), 3);
}

TEST_F(PlayerHitsTest, WithoutShieldsTheBubbleStaysHidden) {
    Game::PlayerManager& player = StartRolling();
    // The fixture clears the upgrade values and this test installs none, so there is no shield to
    // show and the caller gets null.
    EXPECT_EQ(player.PlayAndGetShieldParticles(), nullptr);
    EXPECT_FALSE(player.PlayerShieldField()->activeSelf());
}

TEST_F(PlayerHitsTest, TheStartLevelIsTheAuthoredLevelPlusTheUpgrades) {
    testing_support::FakeUpgradeValues upgrades;
    upgrades.levelValue = 4;
    upgrades.extraStartLevel = 1;
    Game::PlayerUpgradeValues::SetCurrent(&upgrades);
    Game::PlayerManager& player = StartLevel();
    EXPECT_EQ(player.NumberLevel(), player.startNumberLevel + 5);
    // The start level is worked out afresh on each change, not added to the current one: 4 + 1 = 5
    // at first, then 6 + 1 = 7, then 6 + 0 = 6 above the authored level.
    upgrades.levelValue = 6;
    upgrades.RaiseLevelValueChanged();
    EXPECT_EQ(player.NumberLevel(), player.startNumberLevel + 7);
    upgrades.extraStartLevel = 0;
    upgrades.RaiseExtraStartLevelChanged();
    EXPECT_EQ(player.NumberLevel(), player.startNumberLevel + 6);
}

TEST_F(PlayerHitsTest, TrackContentFindsTheBallByItsObjectId) {
    Game::PlayerManager& player = StartLevel();
    Game::PlayerManager* found = nullptr;
    ASSERT_TRUE(TavloCore::TavloObjectHelper::TryToGetObj(Ball().gameObject().GetInstanceID(), found));
    EXPECT_EQ(found, &player);
    EXPECT_EQ(Game::PlayerManager::Instance(), &player);
    // Disabling is enough to take the ball out of the registry, so track content cannot find a
    // disabled ball by its id.
    player.SetEnabled(false);
    EXPECT_FALSE(TavloCore::TavloObjectHelper::TryToGetObj(Ball().gameObject().GetInstanceID(), found));
}

}  // namespace
