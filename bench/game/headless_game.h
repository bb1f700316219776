#pragma once
// HeadlessGame: the game as `bouncefold --headless --autoplay` runs it, inside this process,
// so that benchmarks can time its parts: the engine services over a fresh data folder, the
// runtime with the game's systems, the game scene with the run recorder and the bot, and the
// frames. The services and the runtime are made current while the object lives: one at a
// time per process.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/frame_times.h"
#include "game/scratch_folder.h"
#include "bot/report/level_report.h"

namespace platform {
class AnalyticsLog;
class RemoteConfig;
class Runtime;
class SettingsStore;
}  // namespace platform

namespace Game {
class RunRecorder;
}

namespace bench_game {

class HeadlessGame {
public:
    // Opens the services over a fresh data folder and seeds the default random source.
    explicit HeadlessGame(uint64_t seed);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The start-up steps, in the program's order; Start() runs them all.
    void CreateRuntime();           // the runtime and the game's engine systems
    static void RegisterContent();  // the game scene and its templates, once per process
    // How long the first RegisterContent() of this process took (0 before it ran).
    static double firstRegistrationSeconds();
    void LoadGameScene();  // the game scene, the run recorder and the bot
    // Starts as `bouncefold --mode race` does, at race index `raceIndex` (the saved race
    // progress): the race scene, the run recorder and the bot, one frame run.
    void StartRace(int raceIndex);
    void Step();
    void Start();

    // Writes the save record so that the game resumes at authored level `levelIndex`, then
    // starts again as a new process would. Call after Start().
    void ResumeAtLevel(int levelIndex);

    // Steps until the current level has ended (won or failed) or `maxFrames` frames have run,
    // adding each frame's wall-clock duration to `times`. The level's report, or none when the
    // frame budget ran out or the game stopped with a fatal error.
    std::optional<Game::LevelReport> PlayLevel(int64_t maxFrames, FrameTimes& times);

    platform::Runtime& runtime() { return *_runtime; }

private:
    void StopRuntime();
    void LoadScene(const char* name);

    ScratchFolder _dataFolder;
    std::unique_ptr<platform::SettingsStore> _settings;
    std::unique_ptr<platform::RemoteConfig> _remoteConfig;
    std::unique_ptr<platform::AnalyticsLog> _analytics;
    std::unique_ptr<platform::Runtime> _runtime;
    Game::RunRecorder* _recorder = nullptr;
    std::optional<Game::LevelReport> _ended;
};

}  // namespace bench_game
