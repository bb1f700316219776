#include "game_host.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "content/scenes/game_scene.h"
#include "content/scenes/intro_scenes.h"
#include "content/scenes/race_content.h"
#include "race/modes/game_mode_manager.h"
#include "content/scenes/game_systems.h"
#include "content/scenes/windowed_start.h"
#include "frame_loop.h"
#include "replay/replay_run.h"
#include "bot/autoplay_bot.h"
#include "bot/random/bot_random.h"
#include "run_reporting.h"
#include "platform/audio/audio_output.h"
#include "platform/haptics/haptic_device.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "platform/window/window_input_link.h"
#include "platform/window/window_memory.h"
#include "platform/random/random_source.h"
#include "platform/runtime/application.h"
#include "platform/runtime/runtime.h"
#include "analytics/studio/studio_settings.h"
#include "platform/net/http_post_system.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/services/ads/simulated_ad_network.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "remote/remote_value_table.h"
#include "shell/game/game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/ui/ui_manager.h"

namespace bouncefold_app {
namespace {

// Without a display and without --frames or --levels, the bot plays this many levels.
constexpr int kDefaultHeadlessLevels = 3;
constexpr int64_t kMaxFramesPerLevel = 60 * 60 * 10;
// Wall-clock bound on sending the studio events handed over at quit.
constexpr double kQuitSendSeconds = 1.0;

void PrintLine(const std::string& line) { std::fprintf(stdout, "%s\n", line.c_str()); }
void PrintError(const std::string& line) { std::fprintf(stderr, "bouncefold: %s\n", line.c_str()); }

// Loads the remote configuration: an explicit file must load; the data folder's file is
// optional and a broken one is reported and skipped. A replay loads the recorded text.
bool LoadRemoteConfig(const Options& options, const replay::ReplayRun& session, platform::RemoteConfig& config) {
    if (const replay::RecordHeader* recorded = session.replayed()) {
        if (!recorded->remoteConfig) return true;
        auto result = config.LoadOverridesFromText(*recorded->remoteConfig, recorded->remoteConfigSource);
        if (!result.ok()) PrintError("warning: " + result.error + "; using the built-in values");
        return true;
    }
    if (!options.remoteConfig.empty()) {
        auto result = config.LoadOverridesFromFile(options.remoteConfig);
        if (!result.ok()) {
            PrintError(result.error);
            return false;
        }
        return true;
    }
    const auto defaultFile = platform::DataFolder::Current() / "remote-config.json";
    auto result = config.LoadOverridesFromFile(defaultFile);
    if (!result.ok() && result.status != platform::RemoteConfigLoadResult::Status::FileMissing) {
        PrintError("warning: " + result.error + "; using the built-in values");
    }
    return true;
}

void PrintSummary(int64_t frames) {
    auto* gm = platform::Scene::Current()->FindFirst<Game::GameManager>();
    if (!gm) return;
    const auto& record = gm->ActiveSaveData;
    PrintLine("bouncefold: " + std::to_string(frames) + " frames; level " + std::to_string(record.levelNumber + 1) +
              (record.isRandom ? " (random list)" : "") + "; money " + std::to_string(record.score) +
              (gm->LastSaveStatus() ? "; progress in " + (platform::DataFolder::Current() / "SaveFile.tavlo").string()
                                    : std::string("; progress NOT saved (see the error above)")));
}

// The studio service's settings: an explicit file must load; the data folder's studio.json is
// optional and a broken one is reported once and nothing is sent. Messages never carry the key.
bool LoadStudioSettings(const Options& options, std::optional<Game::StudioSettings>& settings) {
    if (!options.studioConfig.empty()) {
        Game::StudioSettingsLoad load = Game::LoadStudioSettingsFile(options.studioConfig);
        if (!load.settings) {
            PrintError(load.error);
            return false;
        }
        settings = std::move(load.settings);
        return true;
    }
    Game::StudioSettingsLoad load =
        Game::LoadStudioSettingsFile(platform::DataFolder::Current() / Game::kStudioSettingsFileName);
    if (load.settings) {
        settings = std::move(load.settings);
    } else if (!load.fileMissing) {
        PrintError("warning: " + load.error + "; nothing is sent to the studio's service");
    }
    return true;
}

// The simulated network's outcome: the --ads choice; without one, views finish headless and
// for the bot, and the player decides in a window.
platform::SimulatedAdNetworkOptions AdNetworkOptions(const Options& options, bool unattended) {
    platform::SimulatedAdNetworkOptions network;
    if (options.ads == replay::kPlayerDecidesAds) {
        network.outcome = platform::SimulatedAdOutcome::PlayerDecides;
    } else if (!platform::ParseSimulatedAdOutcome(options.ads, network.outcome)) {
        network.outcome =
            unattended ? platform::SimulatedAdOutcome::Finished : platform::SimulatedAdOutcome::PlayerDecides;
    }
    return network;
}

}  // namespace

// Everything one run of the game owns, in the order it is set up (members end in reverse).
struct GameRun::State {
    // Whichever way the run ends, no process-wide service is left pointing at its members (a
    // caller that runs the game again in the same process starts clean).
    struct CurrentServicesReset {
        ~CurrentServicesReset() {
            Game::TavloPlatformSettings::Install(std::nullopt);
            platform::AnalyticsLog::SetCurrent(nullptr);
            platform::RemoteConfig::SetCurrent(nullptr);
            platform::SettingsStore::SetCurrent(nullptr);
        }
    } resetServices;
    bool browserPaced = false;
    replay::ReplayRun session;
    Options options;
    std::optional<platform::SettingsStore> settings;
    platform::RemoteConfig remoteConfig;
    std::optional<Game::StudioSettings> studio;
    std::optional<platform::AnalyticsLog> analytics;
    // The window outlives the runtime (the runtime's renderer draws into it).
    std::unique_ptr<platform::Window> window;
    // Sound outlives the runtime (the clips hold its samples).
    std::unique_ptr<platform::AudioOutput> audio;
    std::unique_ptr<platform::HapticDevice> vibration;  // a controller's rumble, when one is there
    LoopLimits limits;
    bool autoplay = false;
    std::optional<int> levelLimit;
    std::optional<RunReporting> reporting;
    std::unique_ptr<platform::Runtime> runtime;
    std::optional<platform::WindowInputLink> inputLink;  // after the runtime: ends first
    platform::RenderSystem* renderer = nullptr;
    std::optional<FrameLoop> loop;

    std::optional<int> Start(const Options& given);
    int Finish(RunTeardown teardown);
};

GameRun::GameRun(bool browserPaced) : _state(std::make_unique<State>()) { _state->browserPaced = browserPaced; }

GameRun::~GameRun() = default;

std::optional<int> GameRun::Start(const Options& given) { return _state->Start(given); }

bool GameRun::StepFrame() { return _state->loop && _state->loop->Step(); }

int GameRun::Finish(RunTeardown teardown) { return _state->Finish(teardown); }

std::optional<int> GameRun::State::Start(const Options& given) {
    // A replay reads its recording and takes its flags from it; a recorded run notes its
    // starting files here, before anything reads or writes them.
    if (std::string error; !session.Prepare(given, error)) {
        PrintError(error);
        return 2;
    }
    options = session.EffectiveOptions(given);
    if (auto status = platform::DataFolder::Establish(options.dataDir); !status) {
        PrintError(status.error());
        return 1;
    }
    if (std::string error; !session.TakeDataFolder(options, platform::DataFolder::Current(), error)) {
        PrintError(error);
        return 2;
    }
    settings.emplace(platform::DataFolder::Current() / "settings.json");
    platform::SettingsStore::SetCurrent(&*settings);
    platform::RemoteConfig::SetCurrent(&remoteConfig);
    if (!LoadRemoteConfig(options, session, remoteConfig)) return 2;
    Game::WarnAboutUnknownRemoteKeys(remoteConfig.OverrideKeys());
    if (options.mode == "race" && !Game::GameModeManager::EnableGameModeSystem()) {
        PrintError("the race cannot start: the game modes are switched off (gm_enable_game_modes_system)");
        return 2;
    }
    // A replay sends nothing to the studio's service (the recorded run did).
    if (!session.replayed() && !LoadStudioSettings(options, studio)) return 2;
    Game::TavloPlatformSettings::Install(studio);
    analytics.emplace(platform::DataFolder::Current() / "analytics.jsonl");
    platform::AnalyticsLog::SetCurrent(&*analytics);
    if (options.seed) {
        platform::RandomSource::Default().Seed(*options.seed);
        Game::SeedBotRandom(*options.seed);
    }

#ifdef __EMSCRIPTEN__
    const bool hasDisplay = true;  // the page's canvas
#else
    // No X or Wayland display and no driver asked for (SDL_VIDEODRIVER=offscreen): headless.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
#endif
    if (!options.headless && !hasDisplay && options.screenshot.empty()) {
        PrintError("no display; running headless");
    } else if (!options.headless) {
        platform::WindowOptions windowOptions;
        windowOptions.vsync = options.screenshot.empty();
        // Screenshots keep the default size, so the same flags draw the same picture.
        if (options.screenshot.empty()) platform::ApplyRememberedWindow(*settings, windowOptions);
        if (options.windowSize) {
            windowOptions.size = {options.windowSize->width, options.windowSize->height};
            windowOptions.fullscreen = false;
        }
        windowOptions.viewAspect = Game::Content::kGameViewAspect;
        auto opened = Game::Content::OpenWindowWhileContentRegisters(windowOptions);
        if (opened) {
            window = std::move(opened.window);
        } else if (!options.screenshot.empty()) {
            PrintError("cannot take a screenshot without a window: " + opened.error);
            return 1;
        } else {
            PrintError("no display (" + opened.error + "); running headless");
        }
    }
    // Sound plays in a normal windowed run only. Without a device the game says so once and
    // plays on silently.
    if (window && options.screenshot.empty()) {
        auto opened = platform::AudioOutput::TryOpen();
        audio = std::move(opened.output);
        if (!audio) PrintError(opened.error + "; playing without sound");
        vibration = platform::HapticDevice::TryOpen().device;
    }
    limits.maxFrames = options.frames.value_or(-1);
    limits.screenshot = options.screenshot;
    limits.paceToTargetRate = !browserPaced;
    if (!options.screenshot.empty() && !options.frames) limits.maxFrames = 1;
    autoplay = options.autoplay;
    levelLimit = options.levels;
    if (!window && limits.maxFrames < 0 && !levelLimit && !session.replayed()) {
        autoplay = true;
        levelLimit = kDefaultHeadlessLevels;
        PrintLine("bouncefold: no window; the bot plays " + std::to_string(kDefaultHeadlessLevels) +
                  " levels headless");
    }
    // A level that never ends must not hang a bounded run: each level gets ten minutes of
    // game time at most (headless, the run stops once one level has had them).
    if (levelLimit && !options.frames) limits.maxFrames = int64_t{*levelLimit} * kMaxFramesPerLevel;
    session.Bound(limits);
    reporting.emplace(options.report, levelLimit);
    if (levelLimit && !options.frames) {
        limits.maxFramesPerLevel = kMaxFramesPerLevel;
        limits.levelsEnded = &reporting->levelsEnded();
    }
    if (std::string error; !reporting->Open(error)) {
        PrintError(error);
        return 2;
    }

    this->runtime = std::make_unique<platform::Runtime>();
    platform::Runtime& runtime = *this->runtime;
    RunReporting& reporting = *this->reporting;
    Game::Content::InstallGameSystems(runtime);
    runtime.AddSystem<platform::SimulatedAdNetwork>(AdNetworkOptions(options, !window || autoplay));
    if (studio) runtime.AddSystem<platform::net::HttpPostSystem>();
    if (window) {
        // A replay's touches come from the recording only.
        if (!session.replayed()) inputLink.emplace(*window, *platform::InputSystem::Current());
        // Multisampling as the renderer chooses (none on a software renderer, where it
        // slowed the first frame of a screenshot run by a quarter).
        renderer = &runtime.AddSystem<platform::RenderSystem>(*window, platform::RenderSystemOptions{});
        if (auto* ui = platform::ui::UiSystem::Current()) renderer->SetUiDrawList(&ui->drawList());
        if (!session.replayed()) {
            // Bot and screenshot runs stay as they were asked: no pause for the focus, no Escape.
            const bool playerAtTheKeys = !autoplay && options.screenshot.empty();
            window->OnFocusChanged.Subscribe([&runtime, playerAtTheKeys](bool focused) {
                runtime.NotifyFocus(focused);
                if (!playerAtTheKeys) return;
                if (auto* ui = runtime.scene().FindFirst<Game::UIManager>()) ui->PauseForFocus(focused);
            });
            if (playerAtTheKeys) {
                window->OnBackRequested.Subscribe([&runtime] {
                    if (auto* ui = runtime.scene().FindFirst<Game::UIManager>()) ui->ToggleSettingsPanel();
                });
            }
        }
    }
    Game::Content::RegisterGameContent();  // done already when a window was asked for, opened or not
    if (options.mode == "race") {
        Game::Content::EnterRaceAtStart(runtime.scene(), Game::Content::kGameSceneName);
        runtime.sceneLoader().LoadSceneNow(Game::Content::kRaceSceneName);
    } else if (options.intro || (window && options.screenshot.empty() && !session.active())) {
        // The logo and loading scenes first; the report follows the game scene once it is built.
        runtime.sceneLoader().OnSceneLoaded.Subscribe([&reporting, &runtime](const std::string& name) {
            if (name == Game::Content::kGameSceneName && !reporting.attached()) reporting.Attach(runtime.scene());
        });
        runtime.sceneLoader().LoadSceneNow(Game::Content::kLogoSceneName);
    } else {
        runtime.sceneLoader().LoadSceneNow(Game::Content::kGameSceneName);
    }
    if (!reporting.attached() && runtime.sceneLoader().activeSceneName() != Game::Content::kLogoSceneName) {
        reporting.Attach(runtime.scene());
    }
    if (autoplay) {
        Game::AutoplayBot& bot = Game::AddAutoplayBot(runtime.scene());
        bot.spend = *Game::ParseBotSpend(options.botSpend);
        if (options.botSkill) bot.skill = Game::AutoplaySkillAt(static_cast<float>(*options.botSkill));
    }
    {
        replay::RecordedFlags flags;
        flags.windowed = window != nullptr;
        flags.autoplay = autoplay;
        flags.botSpend = options.botSpend;
        flags.levels = levelLimit;
        if (options.frames) flags.frames = *options.frames;
        flags.ads = options.ads.empty() ? (!window || autoplay ? "finished" : replay::kPlayerDecidesAds) : options.ads;
        flags.mode = options.mode;
        flags.intro = runtime.sceneLoader().activeSceneName() == Game::Content::kLogoSceneName;
        std::optional<glm::ivec2> windowSize;
        if (window) windowSize = window->size();
        session.Start(flags, options, windowSize, *platform::InputSystem::Current(), platform::AdMediation::Current(),
                      window.get(), [&runtime](bool focused) { runtime.NotifyFocus(focused); });
        limits.observer = session.observer();
    }
    // Windowed exactly when there is a renderer.
    loop.emplace(runtime, renderer ? window.get() : nullptr, renderer, limits);
    return std::nullopt;
}

int GameRun::State::Finish(RunTeardown teardown) {
    LoopResult result;
    {
        platform::Runtime& runtime = *this->runtime;
        RunReporting& reporting = *this->reporting;
        result = loop->Finish();
        reporting.Finish();
        // A replay's window closed by the player stops the replay early; that is no divergence.
        const bool closedEarly = window && window->quitRequested();
        if (std::string error; !session.Finish(result.frames, closedEarly, error) && result.error.empty()) {
            result.exitCode = 1;
            result.error = error;
        }
        if (result.error.empty() && !window && levelLimit && reporting.levelsEnded() < *levelLimit) {
            result.exitCode = 1;
            result.error = "only " + std::to_string(reporting.levelsEnded()) + " of " + std::to_string(*levelLimit) +
                           " levels ended within " + std::to_string(result.frames) + " frames";
            if (limits.maxFramesPerLevel >= 0 && result.frames < limits.maxFrames) {
                result.error += " (level " + std::to_string(reporting.levelsEnded() + 1) +
                                " did not end within ten minutes of game time)";
            }
        }
        if (std::string error; !reporting.Close(error)) {
            if (!result.error.empty()) PrintError(result.error);
            result.error = error;
            result.exitCode = 1;
        }
        if (result.error.empty()) {
            reporting.PrintSummary();
            PrintSummary(result.frames);
        }
        runtime.NotifyQuit();
        // What the quit handed the studio's service gets at most a second to go out.
        if (auto* http = platform::net::HttpPostSystem::Current()) http->poster().Drain(kQuitSendSeconds);
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        loop.reset();
        inputLink.reset();
        if (teardown == RunTeardown::LeaveToSystem && !window) {
            // Everything with an effect outside the process (saves, the report, the studio's
            // requests) is done: the scene is not freed object by object (a crowded level has
            // hundreds of thousands of them, and freeing them cost a sixth of such a run).
            [[maybe_unused]] static platform::Runtime* leftToTheSystem = nullptr;
            leftToTheSystem = this->runtime.release();
        }
        this->runtime.reset();
    }
    if (!result.error.empty()) PrintError(result.error);
    const int exitCode = result.exitCode;
    if (window && options.screenshot.empty()) platform::RememberWindow(*settings, window->geometry());
    settings->Save();
    Game::TavloPlatformSettings::Install(std::nullopt);
    platform::AnalyticsLog::SetCurrent(nullptr);
    platform::RemoteConfig::SetCurrent(nullptr);
    platform::SettingsStore::SetCurrent(nullptr);
    return exitCode;
}

int RunGame(const Options& options, RunTeardown teardown) {
    GameRun run;
    if (std::optional<int> failed = run.Start(options)) return *failed;
    while (run.StepFrame()) {
    }
    return run.Finish(teardown);
}

}  // namespace bouncefold_app
