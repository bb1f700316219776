/*
 * Checks how the studio settings are parsed from JSON text and loaded from a file. Parsing gives
 * either settings or an error text; loading also lets an environment variable override the key and
 * flags a missing file separately. Tests pass raw JSON to the parser, or write a file in a
 * temporary folder for the loader.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "analytics/studio/studio_settings.h"
#include "support/temp_folder.h"

namespace Game {
namespace {

TEST(StudioSettingsTest, AFileIsTakenOnlyWhenItsHostIsSafeAndItsMembersAreTexts) {
    struct Case {
        const char* json;
        bool ok;
        const char* errorPart;
    };
    const Case cases[] = {
        {R"({"host":"https://api.studio.example/v1","appId":"a","authorizationKey":"k"})", true, ""},
        {R"({"host":"http://127.0.0.1:9000","appId":"a","authorizationKey":"k"})", true, ""},
        {R"({"host":"https://api.studio.example"})", true, ""},  // id and key missing: warned at start
        {R"({"host":"http://api.studio.example","appId":"a","authorizationKey":"k"})", false, "plain http://"},
        {R"({"appId":"a","authorizationKey":"k"})", false, "\"host\" is missing"},
        {R"({"host":7})", false, "\"host\" must be a text"},
        {R"({"host":"https://h.example","authorizationKey":12})", false, "\"authorizationKey\" must be a text"},
        {R"(["https://h.example"])", false, "not a JSON object"},
        {R"({"host":"https://h.example",)", false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        const StudioSettingsLoad load = ParseStudioSettings(c.json, "studio.json");
        EXPECT_EQ(load.settings.has_value(), c.ok) << c.json;
        // An accepted row has an empty errorPart, which find meets at position 0 in any text, so
        // only the rejected rows really check the message.
        EXPECT_NE(load.error.find(c.errorPart), std::string::npos) << c.json << " -> " << load.error;
    }
}

TEST(StudioSettingsTest, ARejectionNeverShowsTheKey) {
    // The texts fail at different points: the host, with the key after or before it, and the JSON
    // syntax itself, where a message quoting the input would show the key.
    for (const char* json : {R"({"host":"http://evil.example","authorizationKey":"s3cret-key"})",
                             R"({"authorizationKey":"s3cret-key","host":"ftp://x"})",
                             R"({"authorizationKey":"s3cret-key",)"}) {
        const StudioSettingsLoad load = ParseStudioSettings(json, "studio.json");
        ASSERT_FALSE(load.settings) << json;
        EXPECT_EQ(load.error.find("s3cret"), std::string::npos) << load.error;
    }
}

TEST(StudioSettingsTest, TheEnvironmentKeyReplacesTheFilesKey) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "studio.json";
    std::ofstream(file) << R"({"host":"https://api.studio.example","appId":"a","authorizationKey":"from-file"})";
    ::setenv(kStudioKeyEnvironmentVariable, "from-env", 1);
    const StudioSettingsLoad withEnv = LoadStudioSettingsFile(file);
    ::setenv(kStudioKeyEnvironmentVariable, "", 1);
    const StudioSettingsLoad emptyEnv = LoadStudioSettingsFile(file);
    ::unsetenv(kStudioKeyEnvironmentVariable);
    // The checks wait until the variable is unset, so an early return here cannot leave it set for
    // later tests.
    ASSERT_TRUE(withEnv.settings && emptyEnv.settings);
    EXPECT_EQ(withEnv.settings->authorizationKey, "from-env");
    EXPECT_EQ(emptyEnv.settings->authorizationKey, "from-file");

    const StudioSettingsLoad missing = LoadStudioSettingsFile(folder.path() / "none.json");
    EXPECT_TRUE(missing.fileMissing);
    EXPECT_FALSE(missing.settings);
}

}  // namespace
}  // namespace Game
