// The bot on the game's own levels: the first twenty levels in a row from a fresh start,
// as a player meets them (the authored list, then random levels).

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "autoplay_scene.h"
#include "player/player_ball_template.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "player/presentation/view/player_ball_presentation.h"
#include "shell/report/run_recorder.h"

namespace {

class AutoplayLevelsTest : public autoplay_test::AutoplayScene {
protected:
    void SetUp() override {
        AutoplayScene::SetUp();
        // The bonus stage's walls and end know the ball by its bonus collider; a ball template
        // that does not bring one gets it here, so that the runs can end at the stage.
        platform::Templates::Register(
            Game::kPlayerBallTemplateName, [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                static const platform::TemplateBuilder dressed = Game::WithPlayerPresentation(Game::BuildPlayerBall);
                platform::GameObject& root = dressed(scene, parent);
                if (!root.GetComponentInChildren<Game::PlayerBonusCollision>(true)) {
                    if (auto* player = root.GetComponentInChildren<Game::PlayerManager>(true)) {
                        Game::AddPlayerBonusCollision(*player);
                    }
                }
                return root;
            });
    }
};

TEST_F(AutoplayLevelsTest, WinsWellOverFourFifthsOfTheFirstTwentyLevels) {
    constexpr int kLevels = 20;
    StartGame();
    auto& recorder = runtime->scene().CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    Game::AddAutoplayBot(runtime->scene());
    std::vector<Game::LevelReport> ended;
    auto subscription =
        recorder.OnLevelEnded.SubscribeScoped([&](const Game::LevelReport& report) { ended.push_back(report); });

    const bool done = StepUntil([&] { return static_cast<int>(ended.size()) >= kLevels; }, kLevels * 60 * 150);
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
