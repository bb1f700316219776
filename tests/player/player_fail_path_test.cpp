/*
 * Plays two ways of losing a level with the game's managers in place: death by an obstacle and a
 * fall off the track. The fixture makes a temporary folder, settings, remote config and analytics
 * log the current ones for the process and registers a small scene and level by name; `StartGame`
 * then builds a runtime and loads that scene. Each test presses once to start play, causes the
 * failure, and looks at the fail panel and the recorded events, and after the obstacle death at
 * the save file too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/templates.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/text_file.h"
#include "platform/tween/tween_system.h"
#include "player/player_ball_template.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "player/player_scene.h"
#include "shell/game/game_manager.h"
#include "shell/level/level.h"
#include "shell/state/game_state_handler.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kSceneName = "PlayerFailPathScene";
// Serves as the template's key, the root object's name and the entry in `levelList`. Key and entry
// have to match, or the level cannot be found.
constexpr const char* kLevelName = "PlayerFailPathLevel";

// A straight road of 300 units along z, with a holder whose follower is attached to it but
// switched off, so building the level sets nothing in motion.
platform::GameObject& BuildTestLevel(platform::Scene& scene, platform::Transform* parent) {
    auto& root = scene.CreateGameObject(kLevelName, parent);
    root.AddComponent<Game::Level>();
    auto& road =
        scene.CreateGameObject("MainRoad", &root.transform())
            .AddComponent<platform::SplineComputer>(platform::ControlPointsAt({{0, 0, 0}, {0, 0, 300}}));
    auto& holder = scene.CreateGameObject("PlayerHolder", &root.transform());
    auto& follower = holder.AddComponent<platform::SplineFollower>();
    follower.SetSpline(&road);
    follower.SetFollow(false);
    holder.AddComponent<Game::PlayerHolder>();
    return root;
}

// Gives each manager an object of its own and returns the component, so the caller can fill in its
// fields at once.
template <class T>
T& AddManager(platform::Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

// The game scene's managers with a one-level list.
void BuildTestScene(platform::Scene& scene) {
    AddManager<Game::GameManager>(scene, "GameManager");
    AddManager<Game::GameStateHandler>(scene, "GameStateHandler");
    AddManager<Game::AudioManager>(scene, "AudioManager");
    AddManager<Game::PoolManager>(scene, "PoolManager");
    AddManager<Game::HapticManager>(scene, "HapticManager");
    AddManager<Game::ScoreManager>(scene, "ScoreManager");
    AddManager<Game::UpgradeManager>(scene, "UpgradeManager");
    AddManager<Game::InputManager>(scene, "InputManager");
    AddManager<Game::LevelManager>(scene, "LevelManager").levelList = {kLevelName};
    auto& ui = AddManager<Game::UIManager>(scene, "UIManager");
    // The fader is a child of the UI manager's object and is handed over while the scene is being
    // built, before any frame runs.
    ui.SetFader(&scene.CreateGameObject("Fader", &ui.transform()).AddComponent<Game::Fader>());
    AddManager<Game::CameraManager>(scene, "CameraManager");
}

class PlayerFailPathTest : public ::testing::Test {
protected:
    // The members are complete before this body runs, so the current pointers refer to live
    // objects. State left by earlier tests in the process is cleared first. A registered template
    // outlasts its test, hence the `Has` check.
    PlayerFailPathTest() {
        testing_support::ResetPlayerProcessState();
        platform::DataFolder::SetCurrent(folder.path());
        platform::SettingsStore::SetCurrent(&settings);
        platform::RemoteConfig::SetCurrent(&remote);
        platform::AnalyticsLog::SetCurrent(&analytics);
        Game::RegisterPlayerBallTemplate();
        if (!platform::Templates::Has(kLevelName)) platform::Templates::Register(kLevelName, BuildTestLevel);
        platform::SceneLoader::Register(kSceneName, BuildTestScene);
    }
    // The runtime goes first, while the services are still installed, because objects in the scene
    // may use them as they are destroyed. The pointers are then cleared before the members they
    // refer to come to their end.
    ~PlayerFailPathTest() override {
        runtime.reset();
        testing_support::ResetPlayerProcessState();
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
        platform::DataFolder::SetCurrent({});
    }

    // The systems are added before the scene is loaded, so input, tweens and physics are there
    // when the managers appear. `script` points to a source held by the input system, so it is
    // valid only while this runtime lives.
    Game::GameManager& StartGame() {
        runtime = std::make_unique<platform::Runtime>();
        auto& input = runtime->AddSystem<platform::InputSystem>();
        script = &input.AddSource<platform::ScriptedTouchSource>();
        runtime->AddSystem<platform::TweenSystem>();
        runtime->AddSystem<platform::PhysicsSystem>();
        runtime->sceneLoader().LoadSceneNow(kSceneName);
        auto* gm = runtime->scene().FindFirst<Game::GameManager>();
        EXPECT_NE(gm, nullptr);
        return *gm;
    }
    // A missing save file reads as an empty string, so searching it finds nothing, just as in a
    // file without the text.
    std::string SaveText() const {
        auto text = platform::ReadTextFile(folder.path() / "SaveFile.tavlo");
        return text ? *text : std::string();
    }
    // The quotes are part of the search, so an event name does not match inside a longer one.
    bool Logged(const std::string& event) const {
        for (const std::string& line : analytics.recordedLines()) {
            if (line.find("\"" + event + "\"") != std::string::npos) return true;
        }
        return false;
    }

    // Declared before `settings`, whose file lies inside this folder: the path has to exist first,
    // and the folder is destroyed after everything that uses it.
    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    platform::RemoteConfig remote;
    platform::AnalyticsLog analytics;
    std::unique_ptr<platform::Runtime> runtime;
    platform::ScriptedTouchSource* script = nullptr;
};

TEST_F(PlayerFailPathTest, DeathShowsTheFailScreenAndTheGameSavesTheMoney) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    script->Press({270.0f, 300.0f});
    runtime->StepFrames(2);
    ASSERT_EQ(Game::GameStateHandler::Instance()->CurrentState(), Game::GameState::InGame);

    // This changes only the running score. The file receives it when the level is lost, which is
    // why the same search fails here and succeeds at the end.
    gm.ScoreManager->IncreaseScore(120);
    EXPECT_EQ(SaveText().find("\"score\":120"), std::string::npos) << "not saved yet";
    // At number level 2 the ball survives the first hit of 3 and dies from the second. No frame
    // runs between the hits or after them, so the death, the panel, the save and the events all
    // have to happen inside the second call.
    player->SetNumberLevel(2);
    player->OnObstacleHit(Game::ObstacleType::SideSpike, 3, true);
    EXPECT_FALSE(player->IsDead());
    EXPECT_FALSE(gm.UIManager->failPanelVisible());
    player->OnObstacleHit(Game::ObstacleType::SideSpike, 3, true);
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(gm.UIManager->failPanelVisible());
    EXPECT_NE(SaveText().find("\"score\":120"), std::string::npos) << SaveText();
    EXPECT_TRUE(Logged("level_failed"));
    EXPECT_TRUE(Logged("death_zPos"));
}

TEST_F(PlayerFailPathTest, FallingOffTheTrackFailsWithoutTheDeathEvent) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    script->Press({270.0f, 300.0f});
    runtime->StepFrames(2);
    player->Jump(0.0f, nullptr, 0.0f, -3.35f, 3.35f, false);
    runtime->StepFrames(5);
    // Called five frames after the jump began, so the body may still be moving. The call itself
    // must freeze it: kinematic, without gravity and at zero velocity, all checked before another
    // frame runs. `level_failed` is logged as for any lost level, while `death_zPos` is kept for
    // other deaths.
    player->DieFromTrigger();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(player->PhysicHandler()->Body()->isKinematic());
    EXPECT_FALSE(player->PhysicHandler()->Body()->useGravity());
    EXPECT_EQ(player->PhysicHandler()->Body()->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(gm.UIManager->failPanelVisible());
    EXPECT_TRUE(Logged("level_failed"));
    EXPECT_FALSE(Logged("death_zPos"));
}

}  // namespace
