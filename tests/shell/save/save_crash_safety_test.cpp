// A player's progress survives a kill -9 at any instant of a save: a child process saves its
// record in a loop, telling the test after each completed save; the test kills it at an
// unforeseen moment (a seeded number of further saves and a seeded amount of work), then
// loads what is on disk. Every time the file parses and the completed-level count is at least
// the last one the child reported as saved.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "save_test_fixture.h"
#include "shell/save/local_disk_save_manager.h"

namespace {

using Game::ActiveSaveData;
using Game::LocalDiskSaveManager;

// Child: loads the record, then saves one more completed level after another, writing each
// saved count to `report` once its save has returned. Never returns.
[[noreturn]] void SaveForever(int report) {
    LocalDiskSaveManager manager;
    ActiveSaveData record = manager.Load<ActiveSaveData>().value_or(ActiveSaveData{});
    for (;;) {
        record.SetLevelNumber(record.levelNumber + 1);
        record.SetScore(record.levelNumber * 10);
        record.SetUpgrade({"Income", record.levelNumber % 7, record.levelNumber});
        if (!manager.Save(record)) ::_exit(3);
        const int32_t saved = record.levelNumber;
        if (::write(report, &saved, sizeof saved) != sizeof saved) ::_exit(4);
    }
}

class SaveCrashSafetyTest : public save_test::SaveTest {};

TEST_F(SaveCrashSafetyTest, KillAtAnyInstantKeepsAParsableFileAndNeverLosesASavedLevel) {
    std::mt19937 random(20270103);
    int32_t confirmed = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Let it complete a few saves, then kill it somewhere inside the next ones.
        const int saves = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < saves; ++i) {
            int32_t saved = 0;
            ASSERT_EQ(::read(pipeEnds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
            EXPECT_GT(saved, confirmed);
            confirmed = saved;
        }
        volatile uint32_t work = 0;
        for (uint32_t i = random() % 200000; i > 0; --i) work = work + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        // Saves the child finished after the last read count too.
        for (int32_t saved = 0; ::read(pipeEnds[0], &saved, sizeof saved) == sizeof saved;) confirmed = saved;
        ::close(pipeEnds[0]);

        LocalDiskSaveManager manager;
        const auto loaded = manager.LoadWithOutcome<ActiveSaveData>();
        ASSERT_TRUE(loaded.outcome == platform::LoadOutcome::Loaded ||
                    loaded.outcome == platform::LoadOutcome::RecoveredFromBackup)
            << platform::ToString(loaded.outcome);
        ASSERT_TRUE(loaded.record);
        EXPECT_GE(loaded.record->levelNumber, confirmed);
        EXPECT_EQ(loaded.record->score, loaded.record->levelNumber * 10);
        confirmed = loaded.record->levelNumber;
        // The load removed what the killed save left behind.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
        }
    }
    EXPECT_GT(confirmed, 40);
}

}  // namespace
