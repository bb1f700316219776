/*
 * Points the process-wide services at objects owned by the fixture and builds the game scene on
 * demand. SetUp does not start the game, so a test can first write settings or overrides and then
 * call StartGame. StartGame replaces the runtime and clears locators and read caches but leaves
 * services and files alone, so progress carries over a restart only through them. TearDown
 * destroys the runtime first, while the services are still installed, and then resets the global
 * pointers before the members they point to are destroyed.
 */
#pragma once
// Fixture for game-scene tests: a fresh runtime, data folder, settings store, remote
// configuration and analytics log per test; the real game scene content.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "content/scenes/game_scene.h"
#include "content/scenes/game_systems.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/text_file.h"
#include "remote/publisher_extension.h"
#include "shell/game/game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "support/temp_folder.h"

namespace testing_support {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::SetCurrent(folder.path());
        ResetServices();
        Game::Content::RegisterGameContent();
    }
    void TearDown() override {
        runtime.reset();
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
        platform::DataFolder::SetCurrent({});
    }

    // Starts (or restarts, as a new process would) the game scene.
    Game::GameManager& StartGame() {
        // The old runtime goes before the locators are cleared, and the new one is made
        // afterwards, so its objects neither find old entries nor lose their own.
        runtime.reset();
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        // Lets overrides set since the previous start take effect, since a cached key would keep
        // its old answer.
        Game::PublisherExtension::ResetCachesForTesting();
        runtime = std::make_unique<platform::Runtime>();
        Game::Content::InstallGameSystems(*runtime);
        runtime->sceneLoader().LoadSceneNow(Game::Content::kGameSceneName);
        auto* gm = runtime->scene().FindFirst<Game::GameManager>();
        // The method returns a reference and cannot report null, so a failed start throws with the
        // scene's own error text, which GoogleTest reports as a failure.
        if (!gm) throw std::runtime_error("the game scene did not start: " + runtime->scene().fatalError());
        return *gm;
    }
    void ResetServices() {
        settings = std::make_unique<platform::SettingsStore>(folder.path() / "settings.json");
        // Only a raw pointer is installed; the member keeps ownership.
        platform::SettingsStore::SetCurrent(settings.get());
        remote = std::make_unique<platform::RemoteConfig>();
        platform::RemoteConfig::SetCurrent(remote.get());
        analytics = std::make_unique<platform::AnalyticsLog>();
        platform::AnalyticsLog::SetCurrent(analytics.get());
    }
    std::filesystem::path SavePath() const { return folder.path() / "SaveFile.tavlo"; }
    std::string SaveText() const {
        auto text = platform::ReadTextFile(SavePath());
        // A missing or unreadable save file looks the same as an empty one here.
        return text ? *text : std::string();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the services
    // and the runtime that may still use files in it.
    TempFolder folder;
    std::unique_ptr<platform::SettingsStore> settings;
    std::unique_ptr<platform::RemoteConfig> remote;
    std::unique_ptr<platform::AnalyticsLog> analytics;
    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace testing_support
