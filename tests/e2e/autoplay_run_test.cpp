// Whole runs of the game with the bot: level order, the save after every level, restart
// after a fail and resuming a stopped run.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bot/autoplay_bot.h"
#include "bot/random/bot_random.h"
#include "platform/random/random_source.h"
#include "platform/runtime/application.h"
#include "shell/game/game_test_fixture.h"
#include "bot/report/run_recorder.h"
#include "cosmetics/data/cosmetic_encoder.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "shell/save/local_disk_save_manager.h"

namespace {

// The save rules the game must follow, level after level.
struct ExpectedProgress {
    // Mirrors the progress part of the save and starts at its zero state. It is advanced only
    // through AfterLevel, once per ended level.
    int levelNumber = 0;
    int levelIndex = 0;
    bool isRandom = false;
    int playedRandomLevelCount = 0;

    // A loss changes nothing, so the next report must show the same level and index. A win always
    // raises levelNumber, while levelIndex walks the authored list once and then cycles through
    // the random list. With 10 authored levels, a win at index 9 gives 9 + 1 == 10 and moves to
    // random index 0. With 4 random levels, a win at random index 3 wraps back to 0. randomCount
    // must not be zero once random mode is reached.
    void AfterLevel(bool won, int authoredCount, int randomCount) {
        if (!won) return;
        ++levelNumber;
        if (!isRandom && levelIndex + 1 == authoredCount) {
            isRandom = true;
            levelIndex = 0;
        } else if (isRandom) {
            levelIndex = (levelIndex + 1) % randomCount;
        } else {
            ++levelIndex;
        }
    }
};

class AutoplayRun : public testing_support::GameSceneTest {
protected:
    // Pairs a level's report with the save found on disk after the same step.
    struct Ended {
        Game::LevelReport report;
        Game::ActiveSaveData saved;
    };

    // Starts the game with the bot and steps until `levels` levels have ended (or the frame
    // budget runs out); the save file is read right after each level's end.
    std::vector<Ended> Play(int levels, int64_t frameBudget) {
        platform::RandomSource::Default().Seed(1);
        Game::SeedBotRandom(1);  // the bot's imperfections are drawn from it
        Game::GameManager& gm = StartGame();
        (void)gm;
        auto& recorder = runtime->scene().CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
        Game::AddAutoplayBot(runtime->scene());
        std::vector<Ended> ended;
        std::optional<Game::LevelReport> pending;
        auto subscription = recorder.OnLevelEnded.SubscribeScoped([&](const Game::LevelReport& r) { pending = r; });
        for (int64_t frame = 0; frame < frameBudget && static_cast<int>(ended.size()) < levels; ++frame) {
            runtime->Step();
            if (pending) {
                Game::LocalDiskSaveManager disk;
                auto saved = disk.Load<Game::ActiveSaveData>();
                EXPECT_TRUE(saved.has_value());
                ended.push_back({*pending, saved.value_or(Game::ActiveSaveData{})});
                pending.reset();
            }
            EXPECT_TRUE(runtime->scene().fatalError().empty()) << runtime->scene().fatalError();
        }
        return ended;
    }
};

TEST_F(AutoplayRun, TwentyLevelsFollowTheLevelOrderAndSaveAfterEveryLevel) {
    const auto ended = Play(20, 20 * 60 * 150);
    ASSERT_EQ(ended.size(), 20u);
    Game::GameManager* gm = runtime->scene().FindFirst<Game::GameManager>();
    int authored = 0, random = 0;
    gm->GetLevelListCounts(authored, random);
    ExpectedProgress expected;
    int wins = 0;
    int randomWinsSaved = 0;
    for (size_t i = 0; i < ended.size(); ++i) {
        const auto& [report, saved] = ended[i];
        SCOPED_TRACE("level end " + std::to_string(i + 1) + ": " + report.ToText());
        EXPECT_EQ(report.level, expected.levelNumber + 1);
        EXPECT_EQ(report.index, expected.levelIndex) << "a restart reloads the same index";
        EXPECT_EQ(report.random, expected.isRandom);
        expected.AfterLevel(report.won, authored, random);
        EXPECT_EQ(saved.levelNumber, expected.levelNumber);
        EXPECT_EQ(saved.levelIndex, expected.levelIndex);
        EXPECT_EQ(saved.isRandom, expected.isRandom);
        EXPECT_EQ(saved.score, report.moneyTotal);
        EXPECT_EQ(saved.playedRandomLevelCount, randomWinsSaved)
            << "the next button in random mode counts a played random level, saved with the next level";
        if (report.won) {
            ++wins;
            if (expected.isRandom) ++randomWinsSaved;
        }
        EXPECT_GT(report.frames, 60 * 20) << "a level takes more than 20 seconds";
    }
    EXPECT_GE(wins, 17) << "the bot should win well over 80 % of the first 20 levels";
    EXPECT_TRUE(expected.isRandom) << "20 levels reach the random list";

    // Cosmetics: each level reward up to the last level won is unlocked in the cosmetic save,
    // the bot's store visits took something, and the worn items are the saved ones.
    const auto cosmeticSave = Game::CosmeticLocalDiskSaveManager().Load().record;
    ASSERT_TRUE(cosmeticSave);
    const auto* cosmetics = runtime->scene().FindFirst<Game::CosmeticManager>();
    ASSERT_TRUE(cosmetics && cosmetics->Resources());
    std::string saved;
    for (const auto& entry : cosmeticSave->CostumeList) saved += entry;
    for (const auto& entry : cosmeticSave->AccessoryList) saved += entry;
    const auto entries = Game::CosmeticEncoder::GetCosmeticFlags(saved);
    const auto expectUnlocked = [&](const Game::CosmeticData& data) {
        if (!data.endGameReward || data.endGameRewardOrder > gm->ActiveSaveData.levelNumber) return;
        const Game::CosmeticFlags* entry = entries.Find(data.cosmeticName);
        ASSERT_NE(entry, nullptr) << data.cosmeticName;
        EXPECT_TRUE(entry->unlocked) << data.cosmeticName << " is the reward of level " << data.endGameRewardOrder;
    };
    for (const auto& costume : cosmetics->Resources()->Costumes().costumeDataList) expectUnlocked(*costume);
    for (const auto& accessory : cosmetics->Resources()->Accessories().accessoryDataList) expectUnlocked(*accessory);
    const Game::LevelReport& last = ended.back().report;
    EXPECT_GT(last.cosmeticsOwned, 2) << "the store visits of levels 5, 10, 15 and 20 took a cosmetic";
    EXPECT_EQ(last.costume, cosmeticSave->CurrentCostume);
    EXPECT_EQ(last.accessory, cosmeticSave->CurrentAccessory);
}

TEST_F(AutoplayRun, AStoppedRunResumesFromTheLastSave) {
    const auto ended = Play(2, 2 * 60 * 150);
    ASSERT_EQ(ended.size(), 2u);
    runtime->StepFrames(300);  // stopped in the middle of the third level
    // What was saved last: the second level's end, and any start upgrade bought since.
    Game::LocalDiskSaveManager disk;
    const Game::ActiveSaveData lastSaved = disk.Load<Game::ActiveSaveData>().value_or(Game::ActiveSaveData{});
    EXPECT_EQ(lastSaved.levelNumber, ended.back().saved.levelNumber);

    Game::GameManager& gm = StartGame();
    EXPECT_EQ(gm.ActiveSaveData.levelNumber, lastSaved.levelNumber);
    EXPECT_EQ(gm.ActiveSaveData.levelIndex, lastSaved.levelIndex);
    EXPECT_EQ(gm.ActiveSaveData.score, lastSaved.score);
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, lastSaved.startUpgradeLevelValueLevel);
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeIncomeLevel, lastSaved.startUpgradeIncomeLevel);
    EXPECT_EQ(gm.LevelManager->CurrentLevelIndex(), lastSaved.levelIndex);
    EXPECT_EQ(gm.UIManager->levelText(), "Level " + std::to_string(lastSaved.levelNumber + 1));
}

}  // namespace

namespace {

// Each line closes when its level is left; its money adds up from the line before and equals
// the score saved by then.
TEST_F(AutoplayRun, ClosedLinesAddUpToTheSavedScore) {
    platform::RandomSource::Default().Seed(7);
    Game::SeedBotRandom(7);
    StartGame();
    auto& recorder = runtime->scene().CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    Game::AddAutoplayBot(runtime->scene());
    std::vector<Game::LevelReport> ended;
    std::vector<std::pair<Game::LevelReport, int32_t>> closed;  // with the saved score then
    auto onEnd = recorder.OnLevelEnded.SubscribeScoped([&](const Game::LevelReport& r) { ended.push_back(r); });
    auto onClose = recorder.OnLineClosed.SubscribeScoped([&](const Game::LevelReport& r) {
        Game::LocalDiskSaveManager disk;
        const auto saved = disk.Load<Game::ActiveSaveData>();
        closed.emplace_back(r, saved ? saved->score : -1);
    });
    for (int64_t frame = 0; frame < 3 * 60 * 150 && closed.size() < 3; ++frame) runtime->Step();
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_GE(ended.size(), closed.size()) << "a line closes after its level ended";
    int64_t previous = 0;
    for (const auto& [line, savedScore] : closed) {
        SCOPED_TRACE(line.ToText());
        EXPECT_EQ(line.moneyTotal, previous + line.moneyEarned - line.moneySpent);
        EXPECT_EQ(line.moneyTotal, savedScore);
        EXPECT_GT(line.numberLevelStart, 0);
        previous = line.moneyTotal;
    }
    EXPECT_EQ(recorder.linesClosed(), 3);

    // The program's end closes the line of a level that ended and was not left.
    for (int64_t frame = 0; frame < 60 * 150 && ended.size() < 4; ++frame) runtime->Step();
    ASSERT_EQ(ended.size(), 4u);
    recorder.CloseLine();
    ASSERT_EQ(closed.size(), 4u);
    EXPECT_EQ(closed.back().first.level, ended.back().level);
    recorder.CloseLine();
    EXPECT_EQ(closed.size(), 4u) << "a line closes once";
}

}  // namespace
