/*
 * Drives the game in this process through three lifetimes: services that last as long as the
 * object, a runtime that each start replaces, and content registered once per process. Both Start
 * and StartRace build a runtime, make sure the content is registered, load a scene and run one
 * frame. Level ends come back through the run recorder's callback into `_ended`, which PlayLevel
 * polls after each frame.
 */
#include "game/headless_game.h"

#include <chrono>
#include <stdexcept>

#include "content/scenes/game_scene.h"
#include "content/scenes/race_content.h"
#include "shell/level/base_level_manager.h"
#include "content/scenes/game_systems.h"
#include "bot/autoplay_bot.h"
#include "platform/random/random_source.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_extension.h"
#include "shell/game/game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "bot/report/run_recorder.h"

namespace bench_game {

HeadlessGame::HeadlessGame(uint64_t seed) {
    platform::DataFolder::SetCurrent(_dataFolder.path());
    _settings = std::make_unique<platform::SettingsStore>(_dataFolder.path() / "settings.json");
    platform::SettingsStore::SetCurrent(_settings.get());
    _remoteConfig = std::make_unique<platform::RemoteConfig>();
    platform::RemoteConfig::SetCurrent(_remoteConfig.get());
    _analytics = std::make_unique<platform::AnalyticsLog>(_dataFolder.path() / "analytics.jsonl");
    platform::AnalyticsLog::SetCurrent(_analytics.get());
    platform::RandomSource::Default().Seed(seed);
}

// The runtime stops while the services are still current. The current pointers are then cleared
// before the members they point to are destroyed, which happens after this body.
HeadlessGame::~HeadlessGame() {
    StopRuntime();
    platform::AnalyticsLog::SetCurrent(nullptr);
    platform::RemoteConfig::SetCurrent(nullptr);
    platform::SettingsStore::SetCurrent(nullptr);
    platform::DataFolder::SetCurrent({});
}

// Does nothing without a runtime, so CreateRuntime can call it on a first start as well as on a
// restart.
void HeadlessGame::StopRuntime() {
    if (!_runtime) return;
    _runtime->NotifyQuit();
    _recorder = nullptr;
    _runtime.reset();
    // A process runs the game once; these caches outlive a runtime and are reset so that the
    // next start in this process begins as a new process would.
    TavloCore::Singleton::RemoveAll();
    TavloCore::TavloObjectHelper::ClearAll();
    Game::PublisherExtension::ResetCachesForTesting();
}

void HeadlessGame::CreateRuntime() {
    StopRuntime();
    _runtime = std::make_unique<platform::Runtime>();
    Game::Content::InstallGameSystems(*_runtime);
}

namespace {
double g_firstRegistrationSeconds = 0.0;
}

// Later calls return before the timing code, so the stored duration stays that of the first
// registration, even across several HeadlessGame objects.
void HeadlessGame::RegisterContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    const auto begin = std::chrono::steady_clock::now();
    Game::Content::RegisterGameContent();
    g_firstRegistrationSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double HeadlessGame::firstRegistrationSeconds() {
    return g_firstRegistrationSeconds;
}

void HeadlessGame::LoadGameScene() {
    LoadScene(Game::Content::kGameSceneName);
}

void HeadlessGame::StartRace(int raceIndex) {
    CreateRuntime();
    RegisterContent();
    // Saved before the scene loads, so that the race index is already in the settings when the
    // race scene starts.
    _settings->SetInt(Game::BaseLevelManager::kRaceLevelKey, raceIndex);
    Game::Content::EnterRaceAtStart(_runtime->scene(), Game::Content::kGameSceneName);
    LoadScene(Game::Content::kRaceSceneName);
    Step();
}

// Needs a runtime from CreateRuntime. A fatal error during loading throws before the recorder and
// bot are added.
void HeadlessGame::LoadScene(const char* name) {
    platform::Scene& scene = _runtime->scene();
    _runtime->sceneLoader().LoadSceneNow(name);
    if (!scene.fatalError().empty()) throw std::runtime_error("game start-up failed: " + scene.fatalError());
    _recorder = &scene.CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    // The callback captures `this`, so the object must stay in place while the runtime lives;
    // copying is deleted in the header.
    _recorder->OnLevelEnded.Subscribe([this](const Game::LevelReport& report) { _ended = report; });
    Game::AddAutoplayBot(scene);
}

void HeadlessGame::Step() {
    _runtime->Step(platform::kHeadlessFrameSeconds);
}

void HeadlessGame::Start() {
    CreateRuntime();
    RegisterContent();
    LoadGameScene();
    Step();
}

// The record must be saved before Start, which destroys this runtime and `gameManager` with it.
// The data folder and services stay, so the new runtime starts over the same saved data.
void HeadlessGame::ResumeAtLevel(int levelIndex) {
    auto* gameManager = _runtime->scene().FindFirst<Game::GameManager>();
    if (!gameManager) throw std::logic_error("ResumeAtLevel before Start");
    gameManager->ActiveSaveData.levelNumber = levelIndex;
    gameManager->ActiveSaveData.levelIndex = levelIndex;
    gameManager->SaveRecord();
    Start();
}

std::optional<Game::LevelReport> HeadlessGame::PlayLevel(int64_t maxFrames, FrameTimes& times) {
    using Clock = std::chrono::steady_clock;
    // Drops the report of an earlier level, which would otherwise end the loop before its first
    // frame.
    _ended.reset();
    const platform::Scene& scene = _runtime->scene();
    for (int64_t frame = 0; frame < maxFrames && !_ended; ++frame) {
        const auto begin = Clock::now();
        _runtime->Step(platform::kHeadlessFrameSeconds);
        times.Add(std::chrono::duration<double>(Clock::now() - begin).count());
        // Checked after the frame's time is added, so a failing frame is still counted in `times`.
        // A fatal error wins over a report that arrived in the same frame.
        if (!scene.fatalError().empty()) return std::nullopt;
    }
    return _ended;
}

}  // namespace bench_game
