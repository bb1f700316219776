/*
 * Ties recording and replaying into a program run, one call for each stage. Prepare settles the
 * mode: it fills either the recording and its player, or the recorder and a seed, and the later
 * calls branch on which of these is set. When recording, the header is gathered in steps, the seed
 * in Prepare and the start files and remote text in TakeDataFolder, so both must come before Start
 * hands it to the recorder. When replaying, options, files and frame count come from the loaded
 * recording.
 */
#include "replay/replay_run.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "flag_rules.h"
#include "platform/input/input_system.h"
#include "platform/runtime/application.h"
#include "replay/session_player.h"
#include "replay/session_recorder.h"
#include "replay/start_files.h"

namespace bouncefold_app::replay {

namespace {

// None when the file cannot be opened; an existing empty file gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Defined here, where the player and recorder are complete types, as the header's unique_ptr
// members need to destroy them.
ReplayRun::ReplayRun() = default;
ReplayRun::~ReplayRun() = default;

bool ReplayRun::Prepare(const Options& given, std::string& error) {
    if (!given.replay.empty()) {
        RecordingLoad load = LoadRecording(given.replay, platform::Application::version());
        if (!load.recording) {
            error = load.error;
            return false;
        }
        // Checked before anything is written, so a refused folder stays as it was.
        if (error = CheckReplayFolder(given.dataDir); !error.empty()) return false;
        // Moved into the member first: the player keeps a reference to it and pointers to its
        // events, so _recording must not be replaced afterwards.
        _recording = std::move(load.recording);
        _player = std::make_unique<SessionPlayer>(*_recording);
        return true;
    }
    if (!given.record.empty()) {
        _recorder = std::make_unique<SessionRecorder>();
        if (!_recorder->Open(given.record, error)) return false;
        // An unseeded run gets a seed of its own, so that its replay draws the same numbers.
        std::random_device device;
        // Two draws make 64 bits, the first shifted into the upper half and the second filling the
        // lower.
        _seed = given.seed ? *given.seed
                           : (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
    }
    return true;
}

Options ReplayRun::EffectiveOptions(const Options& given) const {
    Options options = given;
    if (_recorder) options.seed = _seed;
    if (!_recording) return options;
    const RecordHeader& header = _recording->header;
    options.seed = header.seed;
    options.autoplay = false;  // the bot's touches are in the recording
    options.botSpend = header.flags.botSpend;
    options.levels = header.flags.levels;
    // Clamped to 1..kMaxCount to fit the option, so a recording of 0 frames gives 1 here; Bound
    // passes the loop the unclamped count.
    options.frames = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(_recording->frames, 1), kMaxCount));
    options.ads = header.flags.ads;
    options.mode = header.flags.mode;
    options.intro = header.flags.intro;
    // Values given beside --replay are dropped from here on, so they cannot mix with the recorded
    // ones.
    options.remoteConfig.clear();
    options.remoteConfigs.clear();
    options.botSkill.reset();
    options.studioConfig.clear();
    options.screenshot.clear();
    return options;
}

bool ReplayRun::TakeDataFolder(const Options& options, const std::filesystem::path& folder, std::string& error) {
    if (_recording) {
        error = RestoreStartFiles(_recording->header.files, folder);
        return error.empty();
    }
    if (!_recorder) return true;
    if (!ReadStartFiles(folder, _startFiles, error)) return false;
    const std::filesystem::path remote = options.remoteConfig.empty() ? folder / "remote-config.json"
                                                                      : std::filesystem::path(options.remoteConfig);
    _remoteConfig = ReadText(remote);
    // Kept even when the file is absent; only _remoteConfig tells whether there was a text.
    _remoteConfigSource = remote.string();
    return true;
}

void ReplayRun::Bound(LoopLimits& limits) const {
    if (_recording) limits.maxFrames = _recording->frames;
}

void ReplayRun::Start(const RecordedFlags& flags, const Options& options, std::optional<glm::ivec2> windowSize,
                      platform::InputSystem& input, platform::AdMediation* ads, platform::Window* window,
                      std::function<void(bool)> notifyFocus) {
    if (_player) _player->Start(input, ads, std::move(notifyFocus));
    if (!_recorder) return;
    RecordHeader header;
    header.gameVersion = platform::Application::version();
    header.seed = options.seed.value_or(_seed);
    header.flags = flags;
    header.remoteConfig = _remoteConfig;
    header.remoteConfigSource = _remoteConfigSource;
    header.window = windowSize;
    header.screen = input.screenSize();
    header.files = _startFiles;
    _recorder->Start(header, input, ads, window);
}

FrameObserver* ReplayRun::observer() {
    if (_player) return _player.get();
    return _recorder.get();
}

bool ReplayRun::Finish(int64_t frames, bool closedEarly, std::string& error) {
    // An early close needs no special case when recording: the closing line simply carries the
    // frames that ran.
    if (_recorder) return _recorder->Finish(frames, error);
    if (!_player) return true;
    _player->Finish(frames, closedEarly);
    error = _player->divergence();
    return error.empty();
}

}  // namespace bouncefold_app::replay
