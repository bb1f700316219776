#include "content/scenes/game_scene.h"

#include <string>
#include <vector>

#include "platform/scene/scene_loader.h"
#include "platform/scene/templates.h"
#include "shell/game/game_manager.h"
#include "shell/level/level.h"
#include "shell/state/game_state_handler.h"

namespace Game::Content {
namespace {

// The authored levels, played once in order, then the random levels, cycled.
constexpr int kAuthoredLevelCount = 10;
constexpr int kRandomLevelCount = 5;
constexpr int kTutorialLevelCount = 3;

std::string AuthoredLevelName(int i) { return "Level_" + std::to_string(i + 1); }
std::string RandomLevelName(int i) { return "RandomLevel_" + std::to_string(i + 1); }

void RegisterLevelTemplate(const std::string& name) {
    platform::Templates::Register(name, [name](platform::Scene& scene, platform::Transform* parent)
                                            -> platform::GameObject& {
        auto& root = scene.CreateGameObject(name, parent);
        root.AddComponent<Level>();
        return root;
    });
}

template <class T>
T& AddManager(platform::Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

void BuildGameScene(platform::Scene& scene) {
    // The game manager comes first: its creation runs the start-up sequence, which finds the
    // other managers (already in the scene) and initializes them in its fixed order.
    AddManager<GameManager>(scene, "GameManager");
    AddManager<GameStateHandler>(scene, "GameStateHandler");
    AddManager<AudioManager>(scene, "AudioManager");
    AddManager<PoolManager>(scene, "PoolManager");
    AddManager<HapticManager>(scene, "HapticManager");
    AddManager<ScoreManager>(scene, "ScoreManager");
    AddManager<UpgradeManager>(scene, "UpgradeManager");
    AddManager<InputManager>(scene, "InputManager");
    auto& levels = AddManager<LevelManager>(scene, "LevelManager");
    for (int i = 0; i < kAuthoredLevelCount; ++i) levels.levelList.push_back(AuthoredLevelName(i));
    for (int i = 0; i < kRandomLevelCount; ++i) levels.randomLevelList.push_back(RandomLevelName(i));
    levels.tutorialLevelCount = kTutorialLevelCount;
    auto& ui = AddManager<UIManager>(scene, "UIManager");
    auto& fader = scene.CreateGameObject("Fader", &ui.transform()).AddComponent<Fader>();
    ui.SetFader(&fader);
    AddManager<CameraManager>(scene, "CameraManager");
}

}  // namespace

void RegisterGameContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (int i = 0; i < kAuthoredLevelCount; ++i) RegisterLevelTemplate(AuthoredLevelName(i));
    for (int i = 0; i < kRandomLevelCount; ++i) RegisterLevelTemplate(RandomLevelName(i));
    platform::SceneLoader::Register(kGameSceneName, BuildGameScene);
}

}  // namespace Game::Content
