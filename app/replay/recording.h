#pragma once
// A recorded run: what a replay needs to play the same run again, frame by frame.
//
// The file (--record FILE) is JSON lines:
//   1. the header: format number, the game's version, the seed, the flags in force, the
//      remote configuration text in force, the window and screen size, and the starting bytes
//      (base64) of the data folder's files a run reads (progress, cosmetics, settings, and
//      the backups their loaders fall back on);
//   2. one line per event, each with its frame number "f" (from 0): a frame's time step "dt"
//      (written when it differs from the previous frame's), a raw touch sample as the input
//      system took it, a window focus change, a screen size change, and the outcome of every
//      advertisement view the player ended or saw to its end;
//   3. the closing line: the number of frames, the number of lines before it and a
//      checksum (64-bit FNV-1a) of their bytes, so a damaged or cut file is recognised.
// Numbers are written so that they read back to the same bits (a replay must be exact).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/touch.h"
#include "platform/services/ads/ad_mediation.h"

namespace bouncefold_app::replay {

inline constexpr int kFormatVersion = 1;

// The data folder's files a run starts from, as they were before it.
struct StartFile {
    std::string name;
    std::optional<std::string> bytes;  // none: the file was not there
};
// The names of those files, in the header's order.
const std::vector<std::string>& StartFileNames();

// The flags of the recorded run as they were in force (defaults applied).
struct RecordedFlags {
    bool windowed = false;
    bool autoplay = false;
    std::string botSpend = "cheapest";
    std::optional<int32_t> levels;  // the level limit in force
    std::optional<int64_t> frames;  // the frame limit in force
    // The advertisement network's outcome: "finished", "skipped", "failed", "unavailable",
    // or "player" (the player decided on the placeholder).
    std::string ads = "finished";
    std::string mode = "main";
    bool intro = false;  // the logo and loading scenes were shown
};

struct RecordHeader {
    int format = kFormatVersion;
    std::string gameVersion;
    uint64_t seed = 0;
    RecordedFlags flags;
    std::optional<std::string> remoteConfig;  // the override file's text, when one was in force
    std::string remoteConfigSource;           // where it came from (for messages)
    std::optional<glm::ivec2> window;         // the window's size; none headless
    glm::vec2 screen{0.0f};                   // the input system's screen size at start
    std::vector<StartFile> files;
};

struct RecordedEvent {
    enum class Kind { Step, Touch, Focus, Screen, Ad };
    Kind kind = Kind::Step;
    int64_t frame = 0;
    double seconds = 0.0;        // Step
    platform::TouchSample touch;  // Touch
    bool focused = false;        // Focus
    glm::vec2 screen{0.0f};      // Screen
    std::string adKind;          // Ad: "rewarded" or "interstitial"
    std::string adResult;        // Ad: "finished", "skipped", "failed" or "closed"
};

// How a rewarded view's outcome is written: "finished", "skipped" or "failed".
const char* AdResultText(platform::RewardedResult result);

struct Recording {
    RecordHeader header;
    std::vector<RecordedEvent> events;  // by frame, in recorded order
    int64_t frames = 0;
};

// Reads and checks a whole file; the error names the file and what is wrong with it (another
// format or version, a damaged or cut file).
struct RecordingLoad {
    std::optional<Recording> recording;
    std::string error;
};
RecordingLoad LoadRecording(const std::filesystem::path& path, const std::string& gameVersion);

// Writes a recording as the run goes; each line goes out as it is made, so a run that dies
// leaves a file without its closing line (refused as cut short).
class RecordingWriter {
public:
    RecordingWriter() = default;
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    bool Open(const std::filesystem::path& path, std::string& error);
    void WriteHeader(const RecordHeader& header);
    void Write(const RecordedEvent& event);
    // Writes the closing line; false (with `error`) when any line could not be written.
    bool Close(int64_t frames, std::string& error);

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    uint64_t _hash = 0;
    int64_t _lines = 0;
    bool _failed = false;
};

}  // namespace bouncefold_app::replay
