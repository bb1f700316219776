// The race level list: indexes past the list wrap round to its start while the race number
// sent with the events keeps counting.

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "race/level/race_level_manager.h"

namespace {

TEST(RaceLevelManager, IndexesPastTheListWrapAndTheRaceNumberKeepsCounting) {
    platform::Runtime runtime;
    platform::AnalyticsLog analytics;
    platform::AnalyticsLog::SetCurrent(&analytics);
    auto& races = runtime.scene().CreateGameObject("Races").AddComponent<Game::RaceLevelManager>();
    races.levelList = {"A", "B", "C"};
    struct Case {
        int index;
        const char* name;
    } cases[] = {{0, "A"}, {2, "C"}, {3, "A"}, {7, "B"}, {-1, "A"}};
    for (const Case& c : cases) EXPECT_EQ(*races.TemplateFor(c.index), c.name) << "index " << c.index;
    races.StartRaceLevel(4);  // index 3: the first template again, race number 4
    ASSERT_FALSE(analytics.recordedLines().empty());
    const std::string& line = analytics.recordedLines().back();
    EXPECT_NE(line.find("gm_race_level_started"), std::string::npos) << line;
    EXPECT_NE(line.find("\"race_level\":4"), std::string::npos) << line;
    platform::AnalyticsLog::SetCurrent(nullptr);

    races.levelList.clear();
    EXPECT_EQ(races.TemplateFor(0), nullptr);
}

}  // namespace
