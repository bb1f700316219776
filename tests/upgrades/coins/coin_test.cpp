// Flying coins in the game scene: decoration coins pay nothing, coins with a value pay it
// exactly once on arrival, and a level left while coins fly pays what they still carry, once,
// before the money is saved.

#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "shell/game/game_test_fixture.h"
#include "shell/pool/pool_manager.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/score/score_manager.h"
#include "upgrades/coins/coin.h"
#include "upgrades/coins/coin_spawner.h"

namespace {

// Follows bursts of coins from spawning to payout in a running game scene and checks the score
// around each stage. Each test calls Start first, which fills the spawner pointer the rest of the
// test uses. Time passes only through stepped frames, so a check placed between two StepFrames
// calls sees coins still in flight or already landed. Payments are measured against the score read
// before the burst.
class CoinTest : public testing_support::GameSceneTest {
protected:
    Game::GameManager& Start() {
        Game::GameManager& gm = StartGame();
        runtime->StepFrames(3);
        spawner = Game::CoinSpawner::Instance();
        EXPECT_NE(spawner, nullptr);
        return gm;
    }
    Game::CoinSpawner* spawner = nullptr;
    // 120 frames are 2 s at 60 a second, well over the 0.3 + 0.5 = 0.8 s a coin needs at most.
    static constexpr int kFlightFrames = 60 * 2;  // scatter (at most 0.3 s) and flight (0.5 s)
};

TEST_F(CoinTest, CoinsWithAValuePayItOnceOnArrivalAndDecorationPaysNothing) {
    Game::GameManager& gm = Start();
    const int before = gm.ScoreManager->GameScore();
    spawner->SpawnCoins({0, 0, 0}, 10, 0);
    // Three coins of 5 give the 15 expected below, while the ten coins of value 0 add only to the
    // flying count of 13.
    spawner->SpawnCoins({0, 0, 0}, 3, 5, false, true, true);
    EXPECT_EQ(spawner->flyingCoins(), 13);
    runtime->StepFrames(2);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before) << "nothing is paid before a coin arrives";
    runtime->StepFrames(kFlightFrames);
    EXPECT_EQ(spawner->flyingCoins(), 0);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before + 15);
    runtime->StepFrames(kFlightFrames);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before + 15) << "paid once";
    const TavloCore::PoolObject* pool = gm.PoolManager->PoolOf(typeid(Game::Coin));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ActiveCount(), 0u) << "every coin went back to the pool";
}

TEST_F(CoinTest, ACoinWithoutGravityFliesAtOnceToTheMoneyCounter) {
    Start();
    spawner->SpawnCoins({0, 0, 0}, 1, 0, false, false, false);
    runtime->StepFrames(1);
    Game::Coin* coin = nullptr;
    // The scene may also hold coins that are not flying, so the loop keeps the last one that is.
    for (Game::Coin* c : runtime->scene().FindAll<Game::Coin>()) coin = c->Flying() ? c : coin;
    ASSERT_NE(coin, nullptr);
    const glm::vec2 after1 = coin->GetComponent<platform::ui::RectTransform>()->anchoredPosition();
    EXPECT_GT(glm::length(after1), 0.0f) << "it left the centre on its first frame";
    runtime->StepFrames(30);
    EXPECT_FALSE(coin->Flying()) << "a flight of half a second";
}

TEST_F(CoinTest, LeavingTheLevelMidFlightPaysWhatIsStillFlyingOnceAndSavesIt) {
    Game::GameManager& gm = Start();
    const int before = gm.ScoreManager->GameScore();
    spawner->SpawnCoins({0, 0, 0}, 4, 5, false);
    runtime->StepFrames(3);
    ASSERT_EQ(spawner->flyingCoins(), 4);
    gm.LevelManager->LoadLevel();  // the level is left (a restart) while they fly
    // No frame runs between LoadLevel and these checks, so the 4 x 5 = 20 must be paid inside the
    // call itself.
    EXPECT_EQ(spawner->flyingCoins(), 0);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before + 20);
    Game::LocalDiskSaveManager disk;
    EXPECT_EQ(disk.Load<Game::ActiveSaveData>().value_or(Game::ActiveSaveData{}).score, before + 20)
        << "the late payment is saved before the money is read back";
    runtime->StepFrames(kFlightFrames);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before + 20) << "nothing is paid twice";
}

TEST_F(CoinTest, ABurstOfNoCoinsSpawnsNothing) {
    Start();
    // A count of zero or below spawns nothing, whatever the value: here 0 coins of -1, then -3
    // coins of 5.
    spawner->SpawnCoins(glm::vec3(0.0f), 0, -1);
    spawner->SpawnCoins({0, 0, 0}, -3, 5);
    EXPECT_EQ(spawner->flyingCoins(), 0);
}

}  // namespace
