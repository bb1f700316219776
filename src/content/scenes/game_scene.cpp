#include "content/scenes/game_scene.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/ads_manager.h"
#include "ads/ads_settings.h"
#include "ads/banner.h"
#include "analytics/studio/tavlo_platform_manager.h"
#include "analytics/timer/publisher_timer.h"
#include "content/analytics/publisher_game_link.h"
#include "content/audio/game_sounds.h"
#include "content/effects/particle_effects.h"
#include "content/scenes/intro_scenes.h"
#include "levels/level_catalog.h"
#include "levels/level_templates.h"
#include "platform/core/errors.h"
#include "platform/scene/scene_loader.h"
#include "player/player_ball_template.h"
#include "content/scenes/race_content.h"
#include "content/scenes/scene_view.h"
#include "bonus/spin/spin_wheel_view.h"
#include "race/modes/game_mode_manager.h"
#include "race/modes/game_mode_ui.h"
#include "race/racers/racer_ball_template.h"
#include "bonus/templates/bonus_templates.h"
#include "content/track/track_content.h"
#include "track/collectables/collectable_template.h"
#include "cosmetics/controllers/ball_cosmetics.h"
#include "cosmetics/looks/cosmetic_looks.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "content/upgrades/coin_content.h"
#include "content/upgrades/start_upgrade_content.h"
#include "content/popups/popup_content.h"
#include "popups/framework/popup_manager.h"
#include "cosmetics/store/remote_user_interface.h"
#include "cosmetics/store/store_screen.h"
#include "cosmetics/track/costume_preview_trigger.h"
#include "upgrades/start/start_upgrade_manager.h"
#include "upgrades/values/upgrade_values_for_player.h"
#include "platform/scene/templates.h"
#include "player/presentation/view/player_ball_presentation.h"
#include "presentation/camera/camera_rig.h"
#include "presentation/effects/floating_text_manager.h"
#include "presentation/feedback/game_feedback.h"
#include "presentation/particles/particle_manager.h"
#include "player/player_manager.h"
#include "shell/game/game_manager.h"
#include "track/road/remote_looks.h"
#include "track/road/remote_material_changer.h"
#include "shell/state/game_state_handler.h"

namespace Game::Content {
namespace {

// The level lists and files of this process, loaded once by RegisterGameContent.
std::optional<platform::StorageResult<LevelCatalog>>& ProcessLevelCatalog() {
    static std::optional<platform::StorageResult<LevelCatalog>> catalog;
    return catalog;
}

// Stands in for the game scene when the level files were rejected: start-up stops with the
// loader's message.
class RejectedLevelFiles : public platform::Component {
public:
    explicit RejectedLevelFiles(std::string reason) : _reason(std::move(reason)) {}
    void Awake() override { throw platform::FatalError(_reason); }

private:
    std::string _reason;
};

template <class T>
T& AddManager(platform::Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

// The game-mode buttons make way for the store while it is open (and come back only if they
// were up when it opened).
void HideGameModesWhileStoreOpen(StoreUIManager& store) {
    auto hidden = std::make_shared<bool>(false);
    store.OnStoreOpen.Subscribe([hidden] {
        GameModeManager* modes = GameModeManager::Instance();
        GameModeUI* ui = modes ? modes->GetGameModeUI() : nullptr;
        *hidden = ui && ui->rootCanvas && ui->rootCanvas->activeSelf();
        if (*hidden) ui->CloseRootCanvas();
    });
    store.OnStoreClose.Subscribe([hidden] {
        GameModeManager* modes = GameModeManager::Instance();
        if (GameModeUI* ui = modes ? modes->GetGameModeUI() : nullptr; ui && *hidden) ui->OpenRootCanvas();
        *hidden = false;
    });
}

// The game scene and the race scene share every manager; the race scene adds its race levels
// and countdown, and its level manager plays races (the game-mode manager's current mode).
void BuildScene(platform::Scene& scene, bool raceScene) {
    const platform::StorageResult<LevelCatalog>& catalog = *ProcessLevelCatalog();
    if (!catalog) {
        scene.CreateGameObject("RejectedLevelFiles").AddComponent<RejectedLevelFiles>(catalog.error());
        return;
    }
    // The game manager comes first: its creation runs the start-up sequence, which finds the
    // other managers (already in the scene) and initializes them in its fixed order.
    auto& gameManager = AddManager<GameManager>(scene, "GameManager");
    AddManager<GameStateHandler>(scene, "GameStateHandler");
    FillGameSounds(AddManager<AudioManager>(scene, "AudioManager"));
    auto& pools = AddManager<PoolManager>(scene, "PoolManager");
    AddCoinPool(pools);
    AddEffectPool(pools);
    AddManager<HapticManager>(scene, "HapticManager");
    AddManager<GameFeedback>(scene, "GameFeedback");
    AddManager<FloatingTextManager>(scene, "FloatingTextManager");
    AddManager<ScoreManager>(scene, "ScoreManager");
    AddManager<UpgradeManager>(scene, "UpgradeManager");
    AddManager<InputManager>(scene, "InputManager");
    auto& levels = AddManager<LevelManager>(scene, "LevelManager");
    levels.levelList = catalog->levelList;
    levels.randomLevelList = catalog->randomLevelList;
    levels.tutorialLevelCount = catalog->tutorialLevelCount;
    auto& ui = AddManager<UIManager>(scene, "UIManager");
    ui.gameObject().AddComponent<Banner>();
    BuildSpinWheel(ui);
    AddGameModes(scene, kGameSceneName);
    if (raceScene) AddRaceScenePieces(scene, catalog->raceLevelList, ui);
    // Kept across scene loads: a later game scene's manager removes itself.
    AddManager<AdsManager>(scene, "AdsManager").appKey = LoadAdsAppKey();
    StartUpgradeManager& startPanel = BuildStartUpgradePanel(scene);
    BuildCoinLayer(scene);
    auto& looks = AddManager<RemoteMaterialChanger>(scene, "RemoteMaterialChanger");
    looks.randomLooks = catalog->randomLooks;
    FillPreparedLooks(looks);
    gameManager.remoteMaterialChanger = &looks;
    ui.endRewardSource.Reset(&AddManager<CosmeticManager>(scene, "CosmeticManager"));
    StoreUIManager& store = BuildStore(scene);
    startPanel.FollowStore(store.OnStoreOpen, store.OnStoreClose);
    HideGameModesWhileStoreOpen(store);
    BuildPopupLayer(scene).FollowStore(store.OnStoreOpen, store.OnStoreClose);
    AddManager<TavloPlatformManager>(scene, "TavloPlatformManager");
    AddManager<PublisherTimer>(scene, "PublisherTimer");
    CreateCameraRig(scene);
    AddSceneView(scene);
}

void BuildGameScene(platform::Scene& scene) {
    BuildScene(scene, false);
}

void BuildRaceScene(platform::Scene& scene) {
    BuildScene(scene, true);
}

}  // namespace

void RegisterGameContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The logo and loading scenes come first in the build order.
    RegisterIntroScenes();
    // The player holder of every level creates its ball from this template.
    platform::Templates::Register(
        kPlayerBallTemplateName,
        [dressed = WithPlayerPresentation(BuildPlayerBall)](platform::Scene& scene,
                                                            platform::Transform* parent) -> platform::GameObject& {
            platform::GameObject& root = dressed(scene, parent);
            AddTrackAbilitiesToPlayerBall(root);
            AddCosmeticsToPlayerBall(root);
            AddRacerContactToPlayerBall(root);
            // The ball's particle effects spawn under the ball itself.
            if (auto* ball = root.GetComponentInChildren<PlayerManager>(true)) {
                ball->gameObject().AddComponent<ParticleManager>();
            }
            return root;
        });
    // Object kinds are registered before the level files are loaded: the files are validated
    // against them.
    RegisterTrackContent();
    RegisterCostumePreviewKind();
    RegisterRaceContent();
    RegisterParticleEffects();
    InstallBonusStage();
    InstallPublisherEvents();
    // Cosmetic looks become templates; a broken catalogue stops the cosmetic manager's start
    // with the loader's message.
    if (auto cosmetics = CosmeticResources::LoadByName(CosmeticResources::kDefaultAssetName)) {
        RegisterCosmeticTemplates(*cosmetics.value());
    }
    RemoteUserInterface::InstallForLevels();
    SetCollectableDressing(AddCosmeticLookToCollectable);
    // The ball reads its start level and shields from the upgrade values.
    UpgradeValuesForPlayer::Install();
    ProcessLevelCatalog() = LoadLevelCatalog(DefaultLevelsFolder());
    if (*ProcessLevelCatalog()) RegisterLevelTemplates(ProcessLevelCatalog()->value());
    platform::SceneLoader::Register(kGameSceneName, BuildGameScene);
    platform::SceneLoader::Register(kRaceSceneName, BuildRaceScene);
}

}  // namespace Game::Content
