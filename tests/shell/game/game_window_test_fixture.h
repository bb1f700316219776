#pragma once
// Fixture for game-scene tests drawn in a window (an offscreen GL context, hidden): the game
// scene started with a renderer, and frames captured and saved beside the test's temporary
// files. Skipped where no GL context can be made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/game_scene.h"
#include "content/scenes/game_systems.h"
#include "platform/render/render_system.h"
#include "platform/render/texture_library.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_test_fixture.h"

namespace testing_support {

class GameSceneWindowTest : public GameSceneTest {
protected:
    // `windowSize` in window units.
    explicit GameSceneWindowTest(glm::ivec2 windowSize) : _windowSize(windowSize) {}

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameSceneTest::SetUp();
        if (const std::string error = OpenWindow(_windowSize); !error.empty()) GTEST_SKIP() << "no GL context: " << error;
    }
    // Opens a new window of `size` (window units) with the game's view rule, closing the
    // runtime and the window before; the reason when it fails, else empty.
    std::string OpenWindow(glm::ivec2 size) {
        runtime.reset();
        window.reset();
        platform::WindowOptions options;
        options.size = size;
        options.hidden = true;
        options.vsync = false;
        options.viewAspect = Game::Content::kGameViewAspect;
        platform::WindowOpenResult opened = platform::Window::TryOpen(options);
        window = std::move(opened.window);
        return opened.error;
    }
    void TearDown() override {
        runtime.reset();
        GameSceneTest::TearDown();
    }
    // A new runtime drawing into the window, with the game scene loaded (as a new process
    // would start it).
    Game::GameManager& StartInWindow() {
        runtime.reset();
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        Game::PublisherExtension::ResetCachesForTesting();
        runtime = std::make_unique<platform::Runtime>();
        Game::Content::InstallGameSystems(*runtime);
        renderer = &runtime->AddSystem<platform::RenderSystem>(*window, platform::RenderSystemOptions{1});
        if (auto* ui = platform::ui::UiSystem::Current()) {
            ui->SetScreenSize(window->screenView().size);
            renderer->SetUiDrawList(&ui->drawList());
        }
        runtime->sceneLoader().LoadSceneNow(Game::Content::kGameSceneName);
        return *runtime->scene().FindFirst<Game::GameManager>();
    }
    // The frame as the window shows it now (the game's view and any bars beside it), also
    // saved as `name`.png beside the test's temporary files.
    platform::TextureImage Shot(const std::string& name) {
        platform::TextureImage image;
        EXPECT_TRUE(renderer->CaptureFrame(image));
        EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(testing::TempDir()) / (name + ".png")));
        return image;
    }

    std::unique_ptr<platform::Window> window;
    platform::RenderSystem* renderer = nullptr;

private:
    glm::ivec2 _windowSize;
};

}  // namespace testing_support
