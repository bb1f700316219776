#pragma once
// A runtime with an input system and a scripted touch source, stepped in 1/60 s frames,
// with the process-wide game state the input code reads reset around each test (service
// locator, remote values, loading flag, race-level query).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/horizontal_swerve_input_controller.h"
#include "input/input_manager.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/runtime/runtime.h"
#include "platform/services/remote/remote_config.h"
#include "platform/tween/tween_system.h"
#include "remote/publisher_extension.h"
#include "shell/locator/singleton.h"
#include "shell/state/loading_state_handler.h"

namespace testing_support {

class InputScene : public ::testing::Test {
protected:
    InputScene() {
        TavloCore::Singleton::RemoveAll();
        platform::RemoteConfig::SetCurrent(&remote);
        Game::PublisherExtension::ResetCachesForTesting();
        Game::LoadingStateHandler::ChangeLoadingStatus(false);
    }
    ~InputScene() override {
        Game::HorizontalSwerveInputController::SetRaceLevelQuery(nullptr);
        Game::LoadingStateHandler::ChangeLoadingStatus(false);
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
        TavloCore::Singleton::RemoveAll();
    }

    // Adds the scene's InputManager and initializes it through the locator.
    Game::InputManager& AddInputManager() {
        scene.CreateGameObject("InputManager").AddComponent<Game::InputManager>();
        return *TavloCore::Singleton::Get<Game::InputManager>();
    }

    // Touches over the strip y >= 900 count as UI.
    void InstallUiStripAtTop() {
        input.SetUiHitTest([](glm::vec2 p) { return p.y >= 900.0f; });
    }

    platform::RemoteConfig remote;
    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::ScriptedTouchSource& script = input.AddSource<platform::ScriptedTouchSource>();
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
};

}  // namespace testing_support
