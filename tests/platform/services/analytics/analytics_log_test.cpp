#include "platform/services/analytics/analytics_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/time/clock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::temp_directory_path() / ("bf_analytics_log_" + std::string(info->name()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        Clock::SetCurrent(&_clock);
    }
    void TearDown() override {
        Clock::SetCurrent(nullptr);
        fs::remove_all(_folder);
    }

    fs::path _folder;
    Clock _clock;
};

// A long run writes thousands of events; the file holds them, memory keeps none of them.
TEST_F(AnalyticsLogTest, WrittenEventsGoToTheFileOnlyAndUnwrittenOnesAreKept) {
    const fs::path file = _folder / "analytics.jsonl";
    AnalyticsLog log(file);
    log.LevelStarted(3, EventParameters::object());
    log.Record("shop_opened", {{"coins", 120}});
    EXPECT_EQ(LinesOf(file), (std::vector<std::string>{R"({"event":"level_started","frame":0,"level":3})",
                                                       R"({"event":"shop_opened","frame":0,"coins":120})"}));
    EXPECT_TRUE(log.recordedLines().empty());

    // A folder in the file's place: nothing can be written, so the event stays in memory.
    const fs::path blocked = _folder / "blocked";
    fs::create_directories(blocked);
    AnalyticsLog unwritable(blocked);
    unwritable.LevelFailed(2, EventParameters::object());
    ASSERT_EQ(unwritable.recordedLines().size(), 1u);
    EXPECT_EQ(unwritable.recordedLines()[0], R"({"event":"level_failed","frame":0,"level":2})");

    AnalyticsLog inMemory;
    inMemory.LevelCompleted(1, EventParameters::object());
    EXPECT_EQ(inMemory.recordedLines().size(), 1u);
}

// A run that can never write its file (a full disk) keeps the first events and no more.
TEST_F(AnalyticsLogTest, UnwrittenEventsAreKeptUpToTheirBound) {
    const fs::path blocked = _folder / "blocked";
    fs::create_directories(blocked);
    AnalyticsLog unwritable(blocked);
    for (std::size_t i = 0; i < AnalyticsLog::kKeptLineBound + 50; ++i) {
        unwritable.Record("tick", {{"n", i}});
    }
    ASSERT_EQ(unwritable.recordedLines().size(), AnalyticsLog::kKeptLineBound);
    EXPECT_EQ(unwritable.recordedLines().front(), R"({"event":"tick","frame":0,"n":0})");
    EXPECT_EQ(unwritable.recordedLines().back(),
              R"({"event":"tick","frame":0,"n":)" + std::to_string(AnalyticsLog::kKeptLineBound - 1) + "}");
}

}  // namespace
}  // namespace platform
