#pragma once
// ReplayRun: what --record and --replay add to a run of the program, in the order the
// program meets them. Without either flag every step does nothing.
//
//   Prepare            --replay: reads and checks the recording and the replay's folder;
//                      --record: opens the file and fixes the seed (drawn when not given)
//   EffectiveOptions   the flags the run goes by (a replay's come from its recording)
//   TakeDataFolder     --record: notes the folder's starting files and the remote
//                      configuration in force; --replay: writes the recorded files there
//   Bound              --replay: the run lasts the recorded number of frames
//   Start              before the first frame: the recorder or the player starts listening
//   observer           for the frame loop
//   Finish             after the loop, before the runtime goes: the closing line, or the
//                      check that the replay went the recorded way

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "command_line.h"
#include "frame_loop.h"
#include "replay/recording.h"

namespace platform {
class AdMediation;
class InputSystem;
class Window;
}  // namespace platform

namespace bouncefold_app::replay {

class SessionPlayer;
class SessionRecorder;

// The --ads value a recording carries when the player decided on the placeholder.
inline constexpr const char* kPlayerDecidesAds = "player";

class ReplayRun {
public:
    ReplayRun();
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    // False (with `error`): the program stops with exit code 2.
    bool Prepare(const Options& given, std::string& error);
    Options EffectiveOptions(const Options& given) const;
    bool TakeDataFolder(const Options& options, const std::filesystem::path& folder, std::string& error);
    void Bound(LoopLimits& limits) const;
    void Start(const RecordedFlags& flags, const Options& options, std::optional<glm::ivec2> windowSize,
               platform::InputSystem& input, platform::AdMediation* ads, platform::Window* window,
               std::function<void(bool)> notifyFocus);
    FrameObserver* observer();
    // False (with `error`) when the recording could not be written or the replay diverged.
    // `closedEarly`: the player closed the window (a replay then stops where it was).
    bool Finish(int64_t frames, bool closedEarly, std::string& error);

    // The recording's header while replaying, else null.
    const RecordHeader* replayed() const { return _recording ? &_recording->header : nullptr; }
    bool active() const { return _recording || _recorder; }

private:
    std::optional<Recording> _recording;
    std::unique_ptr<SessionPlayer> _player;
    std::unique_ptr<SessionRecorder> _recorder;
    uint64_t _seed = 0;
    std::vector<StartFile> _startFiles;
    std::optional<std::string> _remoteConfig;
    std::string _remoteConfigSource;
};

}  // namespace bouncefold_app::replay
