/*
 * Runs enemies against a real player on a straight main road and checks what a meeting does to
 * both. The scene tests call StartLevel first, then set the player's level and add the enemy, and
 * most let FirstTouch start the run before they step time. Outcomes are read from the player's
 * level, the crash event, the red and green parts and the enemy's follower. Where an enemy may be
 * destroyed, a Ref is taken beforehand, because a plain reference cannot tell that its object is
 * gone. The final test needs no scene and checks the level file values of the enemy kind.
 */
#include "track/enemies/enemy_base.h"

#include <gtest/gtest.h>

#include "levels/level_object_kinds.h"
#include "player/ball_locomotion.h"
#include "player/ball_scale_handler.h"
#include "track/detection/track_scene.h"
#include "track/enemies/enemy_template.h"

namespace {

using Game::EnemyBase;
using Game::EnemySetup;

class EnemyTest : public track_test::TrackScene {
protected:
    // Places an enemy and runs the frame in which it starts; it then follows the player's level
    // as the level makes every enemy do one frame after its start.
    EnemyBase& AddEnemy(float distance, const EnemySetup& setup, float side = 0.0f) {
        EnemyBase& enemy = PlaceEnemy(distance, setup, side);
        Frames(1);
        enemy.RegisterPlayerEvents();
        return enemy;
    }
    // Tests that leave out damage rely on the default of 3; ExpectHit counts on it when it expects
    // 8 - 3.
    static EnemySetup Level(int numberLevel, int damage = 3) {
        EnemySetup setup;
        setup.numberLevel = numberLevel;
        setup.damage = damage;
        return setup;
    }
    // False for an empty reference as well as for an inactive object, so a negative check alone
    // does not prove that the part exists.
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeSelf();
    }
    void ExpectHit(float enemyDistance, const EnemySetup& setup, bool expectedFront);
};

TEST_F(EnemyTest, AnEqualPlayerEatsTheEnemyAndGainsItsWholeLevel) {
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(5);
    EnemyBase& enemy = AddEnemy(30.0f, Level(5));
    // The enemy component sits on a child of the object that carries the follower, so the parent
    // is watched to see the whole enemy go.
    platform::Ref<platform::GameObject> root(&enemy.transform().parent()->gameObject());
    EXPECT_TRUE(Shown(enemy.greenSphere));
    EXPECT_FALSE(Shown(enemy.redSphere));
    FirstTouch();
    Seconds(2.5f);
    // Equal counts as edible: 5 against 5 gives 5 + 5 = 10.
    EXPECT_EQ(player.NumberLevel(), 10);
    EXPECT_FALSE(root) << "the eaten enemy is removed with its follower";
}

TEST_F(EnemyTest, AStrongerEnemyCostsTheHitCrashesThePlayerAndStaysRed) {
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(4);
    EnemyBase& enemy = AddEnemy(30.0f, Level(6, 3));
    // Checked before the last look at the enemy, since reading its parts after a removal would use
    // a dead reference.
    platform::Ref<EnemyBase> alive(&enemy);
    EXPECT_TRUE(Shown(enemy.redSphere));
    EXPECT_TRUE(Shown(enemy.redTextBg));
    EXPECT_FALSE(Shown(enemy.greenSphere));
    EXPECT_FALSE(Shown(enemy.greenTextBg));
    int crashes = 0;
    auto crashed = player.Locomotion()->OnCrashStarted.SubscribeScoped([&] { ++crashes; });
    FirstTouch();
    Seconds(2.2f);
    // The setup asks for 3 damage, but from level 4 only one level is taken, leaving 3 and not 1.
    EXPECT_EQ(player.NumberLevel(), 3) << "below 5 a hit costs one level";
    EXPECT_EQ(crashes, 1);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(Shown(enemy.redSphere));
    EXPECT_FALSE(Shown(enemy.greenSphere));
}

// A level-8 player rolling from 20 units meets a level-20 enemy; answers whether the hit
// came from ahead, checking that the crash pushed the player the matching way.
void EnemyTest::ExpectHit(float enemyDistance, const EnemySetup& setup, bool expectedFront) {
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(8);
    MovePlayerTo(20.0f);
    EnemyBase& enemy = AddEnemy(enemyDistance, setup);
    std::vector<bool> hits;
    // The returned handle has to stay in scope, as the subscription ends with it.
    auto hit = enemy.playerDetector->OnPlayerTriggerEnterEvent.SubscribeScoped(
        [&](Game::PlayerManager*, bool front) { hits.push_back(front); });
    int crashes = 0;
    auto crashed = player.Locomotion()->OnCrashStarted.SubscribeScoped([&] { ++crashes; });
    FirstTouch();
    // Stops on the frame of the hit, so that the speed is read a known number of frames after it;
    // the cap of 240 frames ends the wait if they never meet.
    for (int frame = 0; frame < 240 && hits.empty(); ++frame) Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front(), expectedFront);
    EXPECT_EQ(crashes, 1);
    // At level 8 the full damage applies, unlike the single level lost below 5.
    EXPECT_EQ(player.NumberLevel(), 8 - 3);
    Frames(6);
    // The sign carries the direction along the road: negative is backwards, positive is forwards.
    const float signedSpeed = player.Locomotion()->VirtualMoveSpeed();
    if (expectedFront) {
        EXPECT_LT(signedSpeed, 0.0f) << "pushed backwards";
    } else {
        EXPECT_GT(signedSpeed, 0.0f) << "shoved forwards";
    }
}

TEST_F(EnemyTest, AnEnemyAheadHitsFromTheFrontAndPushesThePlayerBack) {
    ExpectHit(40.0f, Level(20), true);
}

// The enemy starts at 1, 19 units behind the player at 20, and must roll from the start at 40 to
// catch up.
TEST_F(EnemyTest, AnEnemyOvertakingFromBehindShovesThePlayerForward) {
    EnemySetup overtaking = Level(20);
    overtaking.speed = 40.0f;
    overtaking.rollFromStart = true;
    ExpectHit(1.0f, overtaking, false);
}

TEST_F(EnemyTest, LabelReadsLDotAndTheNumberAndTheLookFollowsThePlayersLevel) {
    EXPECT_EQ(EnemyBase::LabelText(7), "L.7");
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(3);
    EnemyBase& enemy = AddEnemy(100.0f, Level(7));
    EXPECT_EQ(enemy.numberLevelTextHolder->text(), "L.7");
    EXPECT_EQ(enemy.ValidateNumberLevel(), 7);
    EXPECT_TRUE(Shown(enemy.redSphere));
    // Walks the player across the threshold of 7: red at 3, green at 7 because equal is enough,
    // red again at 6.
    player.SetNumberLevel(7);
    EXPECT_TRUE(Shown(enemy.greenSphere));
    EXPECT_TRUE(Shown(enemy.greenTextBg));
    EXPECT_FALSE(Shown(enemy.redSphere));
    EXPECT_FALSE(Shown(enemy.redTextBg));
    player.SetNumberLevel(6);
    EXPECT_TRUE(Shown(enemy.redSphere));

    // 7 + 5 = 12, still above the player's 6, so the look stays red while the label changes.
    enemy.IncreaseNumberLevel(5);
    EXPECT_EQ(enemy.numberLevelTextHolder->text(), "L.12") << "a raise after the start shows at once";
    EXPECT_TRUE(Shown(enemy.redSphere));

    EnemyBase& zero = AddEnemy(150.0f, Level(0));
    EXPECT_EQ(zero.NumberLevel(), 1) << "a level of 0 or less becomes 1";
    EXPECT_EQ(zero.numberLevelTextHolder->text(), "L.1");
}

TEST_F(EnemyTest, ACrawlingEnemyWakesWhenThePlayerComesNearButNotWhileOnASideRoad) {
    Game::PlayerManager& player = StartLevel();
    player.SetNumberLevel(50);
    EnemySetup setup = Level(10);
    // With no crawl the enemy stands still until woken, so any movement proves the wake-up.
    setup.crawlSpeed = 0.0f;
    setup.triggerDistance = 30.0f;
    EnemyBase& enemy = AddEnemy(100.0f, setup);
    platform::SplineFollower& carrier = *enemy.follower;
    FirstTouch();
    // While this is false the distance alone must not wake the enemy: 100 - 80 = 20 is already
    // inside the trigger distance of 30.
    player.ReadyForBonus = false;
    Seconds(5.0f);  // the player at 80 units, within 30 of the enemy
    EXPECT_NEAR(carrier.distance(), 100.0f, 1e-3f);
    player.ReadyForBonus = true;
    Frames(4);
    EXPECT_GT(carrier.followSpeed(), 0.0f);
    EXPECT_GT(carrier.distance(), 100.0f);
}

TEST_F(EnemyTest, AtTheEndOfItsRoadTheEnemyShrinksAway) {
    StartLevel();
    EnemySetup setup = Level(3);
    setup.rollFromStart = true;
    setup.speed = 10.0f;
    // 5 units before the end at speed 10 takes half a second, which is the first wait below.
    EnemyBase& enemy = AddEnemy(595.0f, setup);
    platform::Ref<platform::GameObject> root(&enemy.follower->gameObject());
    Game::BallScaleHandler& scale = *enemy.GetComponent<Game::BallScaleHandler>();
    FirstTouch();
    Seconds(0.5f);  // reaches the end at 600
    // Reaching the end must not remove the enemy at once; the checks on its scale need it alive
    // while it shrinks.
    ASSERT_TRUE(root);
    Seconds(0.2f);
    EXPECT_LT(scale.CurrentScaleAmount(), 0.5f) << "shrinking below the smallest size";
    EXPECT_FALSE(enemy.Enabled());
    Seconds(0.4f);
    EXPECT_FALSE(root);
}

TEST_F(EnemyTest, RacersSeeANegativeTargetThatTravelsWithTheEnemy) {
    StartLevel();
    EnemySetup setup = Level(4);
    setup.rollFromStart = true;
    // Placed without AddEnemy, so that the target values are read before the enemy's first frame.
    EnemyBase& enemy = PlaceEnemy(60.0f, setup, -1.5f);
    enemy.InitNpcTargetValues();
    EXPECT_TRUE(enemy.Enabled());
    EXPECT_FALSE(enemy.Positive());
    EXPECT_EQ(enemy.NpcTargetType(), Game::NpcTargetType::Enemy);
    EXPECT_EQ(enemy.OffsetValue(), glm::vec2(-1.5f, 0.0f));
    // 60 of the road's 600 units is 0.1.
    EXPECT_NEAR(enemy.Percent(), 0.1, 1e-6);
    Frames(1);
    FirstTouch();
    Seconds(1.0f);
    EXPECT_GT(enemy.Percent(), 0.1);
    EXPECT_EQ(enemy.TrackPercent(), enemy.Percent());
    const double now = enemy.Percent();
    // A racer's write must not move the enemy, so the percent stays as it was.
    enemy.SetPercent(0.5);
    EXPECT_EQ(enemy.Percent(), now);
    enemy.gameObject().SetActive(false);
    EXPECT_FALSE(enemy.Enabled());
}

TEST(EnemyKindTest, ValuesAreCheckedWithReadableReasons) {
    Game::RegisterEnemyKinds();
    const auto* kind = Game::Content::LevelObjectKinds::Find("enemy");
    ASSERT_NE(kind, nullptr);
    using nlohmann::json;
    // An empty string means the values are accepted; any other text is the reason for refusal.
    EXPECT_EQ(kind->validator({{"numberLevel", 6}}), "");
    EXPECT_EQ(kind->validator({{"numberLevel", 6},
                               {"damage", 0},
                               {"speed", 20},
                               {"crawl", 2},
                               {"triggerDistance", 25},
                               {"rollFromStart", false},
                               {"towardPlayer", true}}),
              "");
    // Each entry breaks one rule: a missing level, a level below 1, a wrong type, a negative
    // damage, a speed of 0, a negative crawl, a number for a flag and an unknown key. Damage 0 is
    // absent because it is allowed above.
    const json bad[] = {json::object(),
                        {{"numberLevel", 0}},
                        {{"numberLevel", "six"}},
                        {{"numberLevel", 6}, {"damage", -1}},
                        {{"numberLevel", 6}, {"speed", 0}},
                        {{"numberLevel", 6}, {"crawl", -2}},
                        {{"numberLevel", 6}, {"towardPlayer", 1}},
                        {{"numberLevel", 6}, {"levle", 2}}};
    for (const json& values : bad) EXPECT_NE(kind->validator(values), "") << values.dump();
}

}  // namespace
