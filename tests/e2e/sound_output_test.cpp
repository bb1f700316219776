// A windowed run (offscreen video, the disk audio driver) writes what the mixer plays: sound
// during play, the music once it is switched on, and silence with both switches off.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

struct Output {
    bool windowed = false;
    int peak = -1;  // largest sample magnitude, -1 without an output file
    std::string messages;  // what the program said on stderr
};

// Lets the bot play for `seconds` of wall time, which a windowed run's game clock follows
// however fast the frames come; `settings` becomes the data folder's settings store.
Output PlayWindowed(const testing_support::TempFolder& folder, const std::string& settings, int seconds) {
    const auto data = folder.path() / "data";
    std::filesystem::create_directories(data);
    if (!settings.empty()) std::ofstream(data / "settings.json") << settings;
    const auto raw = folder.path() / "mix.raw";
    const auto log = folder.path() / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() +
                                "' timeout " + std::to_string(seconds) + " '" BF_PROGRAM
                                "' --autoplay --seed 5 --frames 1000000 --data-dir '" + data.string() +
                                "' > /dev/null 2> '" + log.string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 124) << command << ": stopped by the timeout";
    Output output;
    std::ifstream errors(log);
    const std::string text((std::istreambuf_iterator<char>(errors)), {});
    output.messages = text;
    output.windowed = text.find("running headless") == std::string::npos;
    std::ifstream in(raw, std::ios::binary);
    if (!in) return output;
    output.peak = 0;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        output.peak = std::max(output.peak, std::abs(static_cast<int>(sample)));
    }
    return output;
}

TEST(SoundOutput, EffectsAndMusicSoundAndBothSwitchesOffAreSilent) {
    struct Case {
        const char* what;
        std::string settings;
        int seconds;  // past the logo and loading scenes (3 s), long enough to meet the first pickups
        bool audible;
    };
    const Case cases[] = {
        {"fresh install: effects, music off", "", 14, true},
        {"music only", R"({"TavloPlayerSound":1,"TavloPlayerMusicNew":0})", 5, true},
        {"sound and music off", R"({"TavloPlayerSound":1,"TavloPlayerMusicNew":1})", 14, false},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const Output output = PlayWindowed(folder, c.settings, c.seconds);
        if (!output.windowed) GTEST_SKIP() << "no offscreen video here";
        ASSERT_GE(output.peak, 0) << c.what << ": the disk driver wrote nothing";
        if (c.audible) {
            EXPECT_GT(output.peak, 2000) << c.what << "\n" << output.messages;
        } else {
            EXPECT_EQ(output.peak, 0) << c.what;
        }
    }
}

}  // namespace
