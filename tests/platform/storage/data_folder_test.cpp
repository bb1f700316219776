/*
 * Checks how DataFolder chooses the folder for stored data and makes it current. Resolve is run
 * against a table of environments, with an explicit override first, then XDG_DATA_HOME, then HOME.
 * Establish also creates the folder, and Current falls back to the environment once the chosen
 * folder is cleared. Environment changes are scoped, so one case does not affect the next.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/storage/storage_test_folder.h"

namespace {

// Sets or clears an environment variable for one scope, then restores it.
class ScopedEnvironment {
public:
    // A null value removes the variable, which differs from setting it to "". The old value is
    // copied before the change, because the pointer from getenv may become invalid after setenv or
    // unsetenv.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* _name;
    // Empty when the variable was not set before; the destructor then removes it instead of
    // setting it to "".
    std::optional<std::string> _old;
};

TEST(DataFolderTest, ResolvesOverrideThenXdgThenHome) {
    // An empty override means none was given. The XDG value counts only if it is an absolute path:
    // "relative/xdg", "" and an unset variable all lead to the folder under HOME. With neither
    // variable set there is no answer.
    const struct {
        const char* xdg;
        const char* home;
        std::filesystem::path overrideFolder;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"/xdg", "/home/p", "/chosen/dir", "/chosen/dir"},
        {"/xdg", "/home/p", {}, "/xdg/bouncefold"},
        {"relative/xdg", "/home/p", {}, "/home/p/.local/share/bouncefold"},
        {"", "/home/p", {}, "/home/p/.local/share/bouncefold"},
        {nullptr, "/home/p", {}, "/home/p/.local/share/bouncefold"},
        {nullptr, nullptr, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that both variables are restored before the next case sets its
        // own.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        const auto resolved = platform::DataFolder::Resolve(c.overrideFolder);
        if (c.expected) {
            ASSERT_TRUE(resolved) << resolved.error();
            EXPECT_EQ(*resolved, *c.expected);
        } else {
            EXPECT_FALSE(resolved);
            // With nowhere to go, the message must name the option by which the user can choose a
            // folder.
            EXPECT_NE(resolved.error().find("--data-dir"), std::string::npos) << resolved.error();
        }
    }
}

TEST(DataFolderTest, RelativeOverrideIsMadeAbsolute) {
    // A relative override is taken from the working directory and returned in normalised form.
    const auto resolved = platform::DataFolder::Resolve("some/dir");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, (std::filesystem::current_path() / "some/dir").lexically_normal());
}

TEST(DataFolderTest, EstablishCreatesTheFolderAndMakesItCurrent) {
    storage_test::ScopedDataFolder scratch;
    const auto wanted = scratch / "a" / "b";
    ASSERT_TRUE(platform::DataFolder::Establish(wanted));
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(platform::DataFolder::Current(), wanted);

    ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg-for-test");
    // An empty path drops the established folder, so Current resolves from the environment again
    // and must pick up the XDG value set just above.
    platform::DataFolder::SetCurrent({});
    EXPECT_EQ(platform::DataFolder::Current(), "/xdg-for-test/bouncefold");

    storage_test::WriteRaw(scratch / "file", "x");
    // The parent of the wanted folder is a regular file, so the folder cannot be created.
    EXPECT_FALSE(platform::DataFolder::Establish(scratch / "file" / "sub"));
}

}  // namespace
