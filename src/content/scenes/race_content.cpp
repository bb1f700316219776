/*
 * Connects the race mode to the rest of the game: it registers the racer ball, the race object
 * kinds and the mode's loading scene once per process, and adds the mode manager and the countdown
 * to scenes as they are built. RaceMode supplies the one description of the mode, shared by the
 * manager's list and by a direct start in the race. Registration has to come before a scene that
 * uses these templates or the loading scene is opened.
 */
#include "content/scenes/race_content.h"

#include <memory>

#include "cosmetics/controllers/ball_cosmetics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "race/racers/npc_player_holder.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_factory.h"
#include "race/level/race_counter.h"
#include "race/level/race_kinds.h"
#include "race/level/race_level_manager.h"
#include "race/modes/game_mode_loading_screen.h"
#include "race/modes/game_mode_manager.h"
#include "race/modes/game_mode_ui.h"
#include "presentation/particles/particle_manager.h"
#include "race/racers/npc_player_holder.h"
#include "race/racers/npc_player_manager.h"
#include "race/racers/racer_ball_template.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "shell/ui/ui_manager.h"

namespace Game::Content {
namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;

// Built on the first call and shared from then on, so each caller holds the same read-only object
// and can be compared by pointer.
std::shared_ptr<const GameModeData> RaceMode() {
    static const std::shared_ptr<const GameModeData> race = [] {
        auto mode = std::make_shared<GameModeData>();
        // Has to be the name under which the race scene is registered with the scene loader.
        mode->sceneName = kRaceSceneName;
        mode->gameModeName = kRaceModeName;
        mode->gameModeSprite = "\u2691 3 \u00B7 2 \u00B7 1 \u2691";
        mode->useAutoReturnToMainMenuButton = true;
        mode->openingLevel = kRaceOpeningLevel;
        mode->useLoadingScreen = true;
        return std::shared_ptr<const GameModeData>(std::move(mode));
    }();
    return race;
}

void BuildLoadingScene(platform::Scene& scene) {
    scene.CreateGameObject("Main Camera").AddComponent<platform::Camera>();
    auto& canvas = platform::ui::CreateCanvas(scene, "LoadingCanvas", nullptr, 0);
    platform::ui::AddImage(W::Element(canvas.transform(), "Backdrop", platform::ui::ElementLayout::Stretch()),
                           Style::kInk);
    W::Label(canvas.transform(), "Loading", platform::ui::ElementLayout::Stretch(), "LOADING...", 96,
             glm::vec4(1.0f));
    canvas.gameObject().AddComponent<GameModeLoadingScreen>().additionalWaitDuration = 1.0f;
}

}  // namespace

void RegisterRaceContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Racers spawn their particle effects like the player's ball and wear a random costume of
    // the catalogue nobody else in the race wears.
    platform::Templates::Register(kRacerBallTemplateName, [](platform::Scene& scene, platform::Transform* parent)
                                                              -> platform::GameObject& {
        // The ball is built first because the costume and the particle manager are attached to
        // parts of it. A ball without an NpcPlayerManager is returned without particles.
        platform::GameObject& root = BuildRacerBall(scene, parent);
        AddCosmeticsToRacerBall(root);
        if (auto* racer = root.GetComponentInChildren<NpcPlayerManager>(true)) {
            racer->gameObject().AddComponent<ParticleManager>();
        }
        return root;
    });
    RegisterRaceKinds();
    platform::SceneLoader::Register(kGameModeLoadingSceneName, BuildLoadingScene);
}

void AddGameModes(platform::Scene& scene, const std::string& mainSceneName) {
    // One manager serves all scenes: if an instance is already there, it keeps its settings and
    // the name passed here is ignored.
    if (GameModeManager::Instance()) return;
    auto& manager = scene.CreateGameObject("GameModeManager").AddComponent<GameModeManager>();
    manager.activeGameModesData.mainGameSceneName = mainSceneName;
    // The same constant registers the loading scene in RegisterRaceContent, so the two names
    // cannot drift apart.
    manager.activeGameModesData.loadingSceneName = kGameModeLoadingSceneName;
    manager.activeGameModesData.activeGameModeList = {RaceMode()};
    BuildGameModeUI(manager);
}

// Returns false and adds nothing when the game-mode system is switched off. Otherwise it makes
// sure a manager is there and puts it into the race without loading another scene.
bool EnterRaceAtStart(platform::Scene& scene, const std::string& mainSceneName) {
    if (!GameModeManager::EnableGameModeSystem()) return false;
    AddGameModes(scene, mainSceneName);
    GameModeManager* manager = GameModeManager::Instance();
    if (!manager) {
        // Created in this frame: its Awake has not run yet.
        manager = scene.FindFirst<GameModeManager>();
    }
    if (manager) manager->EnterWithoutSceneLoad(RaceMode());
    return true;
}

void AddRaceScenePieces(platform::Scene& scene, const std::vector<std::string>& raceLevels, UIManager& ui) {
    scene.CreateGameObject("RaceLevelManager").AddComponent<RaceLevelManager>().levelList = raceLevels;
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "RaceCounterCanvas", &ui.transform(), 40);
    auto& counter = canvas.gameObject().AddComponent<RaceCounter>();
    // Above the ball, clear of its number.
    platform::ui::ElementLayout high;
    high.position = {0.0f, 420.0f};
    high.size = {800.0f, 420.0f};
    // The order matters: countsList receives 3, 2, 1 as the countdown shows them. The labels share
    // one place, so all start hidden and would overlap if shown together.
    for (const char* text : {"3", "2", "1"}) {
        auto& label = W::Label(canvas.transform(), std::string("Count ") + text, high,
                               text, 360, Style::kOrange);
        label.gameObject().SetActive(false);
        counter.countsList.emplace_back(&label.gameObject());
    }
    auto& go = W::Label(canvas.transform(), "StartAlert", high, "GO!", 300,
                        Style::kGreen);
    // Stands in the same place as the numbers, so it stays hidden until the countdown is over.
    go.gameObject().SetActive(false);
    counter.startAlert.Reset(&go.gameObject());
    // Gives the UI manager its counter, with the numbers and the start alert already filled in.
    ui.raceCounter.Reset(&counter);
}

}  // namespace Game::Content
