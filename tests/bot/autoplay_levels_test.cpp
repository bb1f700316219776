// The bot on the game's own levels: the first twenty levels in a row from a fresh start,
// as a player meets them (the authored list, then random levels).

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "autoplay_scene.h"
#include "bot/report/run_recorder.h"

namespace {

class AutoplayLevelsTest : public autoplay_test::AutoplayScene {};

TEST_F(AutoplayLevelsTest, WinsWellOverFourFifthsOfTheFirstTwentyLevels) {
    constexpr int kLevels = 20;
    StartGameWithBot();
    auto& recorder = runtime->scene().CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    std::vector<Game::LevelReport> ended;
    auto subscription = recorder.OnLevelEnded.SubscribeScoped(
        [&](const Game::LevelReport& report) { ended.push_back(report); });

    const bool done =
        StepUntil([&] { return static_cast<int>(ended.size()) >= kLevels; }, kLevels * 60 * 150);
    int wins = 0;
    for (const Game::LevelReport& report : ended) {
        std::printf("%s\n", report.ToText().c_str());
        wins += report.won ? 1 : 0;
    }
    std::printf("bot won %d of %zu levels\n", wins, ended.size());
    ASSERT_TRUE(done) << "only " << ended.size() << " levels ended";
    EXPECT_GE(wins, 17);
}

}  // namespace
