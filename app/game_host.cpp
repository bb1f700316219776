#include "game_host.h"

#include <cstdio>
#include <memory>
#include <string>

#include "content/scenes/game_scene.h"
#include "content/scenes/game_systems.h"
#include "platform/random/random_source.h"
#include "platform/runtime/application.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "shell/game/game_manager.h"
#include "shell/locator/singleton.h"

namespace bouncefold_app {
namespace {

void PrintLine(const std::string& line) { std::fprintf(stdout, "%s\n", line.c_str()); }
void PrintError(const std::string& line) { std::fprintf(stderr, "bouncefold: %s\n", line.c_str()); }

// Loads the remote configuration: an explicit file must load; the data folder's file is
// optional and a broken one is reported and skipped.
bool LoadRemoteConfig(const Options& options, platform::RemoteConfig& config) {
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
              "; progress in " + (platform::DataFolder::Current() / "SaveFile.tavlo").string());
}

}  // namespace

int RunGame(const Options& options) {
    if (auto status = platform::DataFolder::Establish(options.dataDir); !status) {
        PrintError(status.error());
        return 1;
    }
    platform::SettingsStore settings(platform::DataFolder::Current() / "settings.json");
    platform::SettingsStore::SetCurrent(&settings);
    platform::RemoteConfig remoteConfig;
    platform::RemoteConfig::SetCurrent(&remoteConfig);
    if (!LoadRemoteConfig(options, remoteConfig)) return 2;
    platform::AnalyticsLog analytics(platform::DataFolder::Current() / "analytics.jsonl");
    platform::AnalyticsLog::SetCurrent(&analytics);
    if (options.seed) platform::RandomSource::Default().Seed(*options.seed);

    int exitCode = 0;
    {
        platform::Runtime runtime;
        Game::Content::InstallGameSystems(runtime);
        Game::Content::RegisterGameContent();
        runtime.sceneLoader().LoadSceneNow(Game::Content::kGameSceneName);
        int64_t frame = 0;
        const int64_t frameLimit = options.frames.value_or(-1);
        while (runtime.scene().fatalError().empty() && !platform::Application::quitRequested() &&
               (frameLimit < 0 || frame < frameLimit)) {
            runtime.Step(platform::kHeadlessFrameSeconds);
            ++frame;
        }
        if (!runtime.scene().fatalError().empty()) {
            PrintError(runtime.scene().fatalError());
            exitCode = 1;
        } else {
            exitCode = platform::Application::exitCode();
            PrintSummary(frame);
        }
        runtime.NotifyQuit();
        TavloCore::Singleton::RemoveAll();
    }
    settings.Save();
    platform::AnalyticsLog::SetCurrent(nullptr);
    platform::RemoteConfig::SetCurrent(nullptr);
    platform::SettingsStore::SetCurrent(nullptr);
    return exitCode;
}

}  // namespace bouncefold_app
