// The race countdown runs on game time: three numbers of 0.75 s (a wait time of 0 counts as
// 0.75 s), the start sign, then the player's ball starts and the racers with it.

#include <gtest/gtest.h>

#include "../player/player_scene.h"
#include "race/level/race_counter.h"

namespace {

class RaceCounterTest : public testing_support::PlayerScene {
protected:
    // The numbers and the start sign begin hidden, so one that is active later was shown by the
    // counter. The list order 3, 2, 1 is the order in which they appear.
    Game::RaceCounter& BuildCounter() {
        auto& object = runtime->scene().CreateGameObject("Counter");
        auto& counter = object.AddComponent<Game::RaceCounter>();
        for (const char* name : {"3", "2", "1"}) {
            auto& count = runtime->scene().CreateGameObject(name, &object.transform());
            count.SetActive(false);
            counter.countsList.emplace_back(&count);
        }
        auto& go = runtime->scene().CreateGameObject("GO", &object.transform());
        go.SetActive(false);
        counter.startAlert.Reset(&go);
        return counter;
    }
};

TEST_F(RaceCounterTest, TheBallStartsAfterThreeCountsOfDefaultLengthOnGameTime) {
    raceLevel = true;
    Game::PlayerManager& player = StartLevel();
    Game::RaceCounter& counter = BuildCounter();
    counter.StartCounter();
    // BuildCounter() sets no wait time, so this reads the default that is in place once
    // StartCounter() has run.
    EXPECT_FLOAT_EQ(counter.waitTime, 0.75f);
    runtime->Step();
    EXPECT_TRUE(counter.countsList[0]->activeSelf());
    EXPECT_FALSE(counter.countsList[1]->activeSelf());
    Seconds(0.75f);
    EXPECT_TRUE(counter.countsList[1]->activeSelf());
    // Three counts of 0.75 s end at 2.25 s. Checking at 2.15 s and again at 2.35 s brackets that
    // moment without relying on an exact frame.
    Seconds(1.4f);  // 2.15 s after the button
    EXPECT_FALSE(Locomotion().MovementEnabled());
    EXPECT_TRUE(counter.Counting());
    Seconds(0.2f);  // 2.35 s
    EXPECT_TRUE(Locomotion().MovementEnabled()) << "the ball starts 2.25 s after the button";
    EXPECT_TRUE(counter.startAlert->activeSelf());
    EXPECT_FALSE(counter.Counting());
    EXPECT_EQ(State(), Game::GameState::InGame);
    (void)player;
}

TEST_F(RaceCounterTest, ResettingStopsTheCountdownAndHidesEveryObjectAtFullScale) {
    raceLevel = true;
    StartLevel();
    Game::RaceCounter& counter = BuildCounter();
    counter.StartCounter();
    // One second falls inside the second count (0.75 s to 1.5 s), so the reset interrupts a
    // countdown that is under way.
    Seconds(1.0f);
    counter.ResetCounter();
    for (const auto& count : counter.countsList) {
        EXPECT_FALSE(count->activeSelf());
        // Full scale matters because the same objects are shown again by the next countdown.
        EXPECT_EQ(count->transform().localScale(), glm::vec3(1.0f));
    }
    // Only 1.25 s of the countdown were left, so 3 s would expose a start that was still pending.
    Seconds(3.0f);
    EXPECT_FALSE(Locomotion().MovementEnabled()) << "a stopped countdown starts nothing";
}

}  // namespace
