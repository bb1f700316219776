/*
 * Checks that a window's place, size and fullscreen flag survive in a settings store and return as
 * options for the next window. RememberWindow writes the values, ApplyRememberedWindow reads them
 * back over a WindowOptions, and the two meet only through the store. Each case gets its own
 * temporary folder, so no value leaks between cases.
 */
#include "platform/window/window_memory.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace {
using namespace platform;

TEST(WindowMemoryTest, PlaceSizeAndFullscreenComeBackAfterARestart) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "settings.json";
    {
        SettingsStore settings(file);
        RememberWindow(settings, {{120, 80}, {600, 900}, true});
        settings.Save();
    }
    SettingsStore settings(file);
    WindowOptions options;
    ApplyRememberedWindow(settings, options);
    EXPECT_EQ(options.size, glm::ivec2(600, 900));
    ASSERT_TRUE(options.position);
    EXPECT_EQ(*options.position, glm::ivec2(120, 80));
    EXPECT_TRUE(options.fullscreen);
}

// Values that make no sense leave the default in place, each on its own.
TEST(WindowMemoryTest, NonsenseIsIgnored) {
    // The flags tell which remembered values must survive one bad entry. Width and height stand or
    // fall together: width 0 also drops the good height 700.
    struct Case {
        std::string key;
        int value;
        bool sizeKept, positionKept, fullscreenKept;
    };
    const Case cases[] = {
        {"WindowWidth", 0, false, true, true},
        {"WindowHeight", 100000, false, true, true},
        {"WindowX", -2147483647, true, false, true},
        {"WindowY", 70000, true, false, true},
        {"WindowFullscreen", 7, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::TempFolder folder;
        SettingsStore settings(folder.path() / "settings.json");
        RememberWindow(settings, {{10, 20}, {400, 700}, true});
        settings.SetInt(c.key, c.value);
        WindowOptions options;
        const WindowOptions defaults;
        ApplyRememberedWindow(settings, options);
        EXPECT_EQ(options.size, c.sizeKept ? glm::ivec2(400, 700) : defaults.size);
        EXPECT_EQ(options.position.has_value(), c.positionKept);
        EXPECT_EQ(options.fullscreen, c.fullscreenKept);
    }
    testing_support::TempFolder empty;
    SettingsStore fresh(empty.path() / "settings.json");
    WindowOptions options;
    ApplyRememberedWindow(fresh, options);
    EXPECT_EQ(options.size, WindowOptions{}.size);
    EXPECT_FALSE(options.position);
}

}  // namespace
