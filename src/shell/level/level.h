#pragma once
// Level: the root of a main-game level (a track with its content and a bonus stage).
//
// Lifecycle:
//   creation (Awake, when the template is instantiated): a race-level component makes it a
//     race level; the scene fog goes on; the NPC targets in the level are collected and fill
//     their values; with the distance-based scaling on, the collectables (main road sorted by
//     track position, side roads apart) and the enemies (sorted) are collected. This runs
//     before the Awake of the objects under the root.
//   start routine (Start, the frame after creation, across two frames): PrepareStart, the
//     store's forced opening is added, the distance-based scaling; one frame later the forced
//     opening checks the level, a generic offer may be made, every enemy registers for the
//     player's events and the NPC targets are sorted by track position.
//   run: game state InGame starts the level (once); Bonus plays the boost effect, turns the
//     fog off and unlocks a completed end-reward cosmetic.
//   end: WinLevel (at most once) or FireLevelFailCase.
// The managers of other parts (offers, ads, cosmetics, game modes, race, effects,
// upgrades, remote looks) are reached through level_collaborators.h; each step that needs
// one is skipped when the scene has none.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "shell/level/level_collaborators.h"
#include "shell/level/level_content.h"
#include "shell/level/level_mono.h"
#include "shell/level/level_road.h"
#include "shell/level/npc_target.h"
#include "shell/state/game_state.h"

namespace Game {

class ILevelGameManager;

// Adds the store's forced-opening component to a level that starts; installed by the store.
using StoreForceOpenFactory = std::function<ILevelStoreForceOpen*(platform::GameObject& level)>;

class Level : public LevelMono {
public:
    // Authored number-level range of the level (the ball's scale reads it); the distance-based
    // scaling raises maxPlayerLevel.
    float minPlayerLevel = 1.0f;
    float maxPlayerLevel = 50.0f;
    // Authored look: the road mesh (slot 0 road, slot 1 road side), further roads with the
    // same two slots, road caps (one slot, the road side), and the default materials.
    platform::Ref<platform::MeshRenderer> roadRenderer;
    std::vector<platform::Ref<platform::MeshRenderer>> additionalRoads;
    std::vector<platform::Ref<platform::MeshRenderer>> capRoadRendererList;
    platform::MaterialRef skyboxMaterial;
    glm::vec4 fogColor{0.8f, 0.88f, 1.0f, 1.0f};
    platform::MaterialRef roadMaterial;
    platform::MaterialRef sideMaterial;
    // Layout, set by the level's template: its roads and the bonus stage it ends with.
    platform::Ref<LevelRoad> mainRoad;
    std::vector<platform::Ref<LevelRoad>> sideRoads;
    std::string bonusStage;
    // Lateral bound; nothing sets or reads it.
    float XBound = 0.0f;

    float MinPlayerLevel() const { return minPlayerLevel; }
    float MaxPlayerLevel() const { return maxPlayerLevel; }
    // Set when the start routine begins (LevelMono::isInitialized is the locator's flag).
    bool IsInitialized() const { return _isStarted; }
    bool IsGameStarted() const { return _isGameStarted; }
    bool IsRaceLevel() const { return _isRaceLevel; }
    // The road-side material in use after the look was applied (null before, or without a road).
    const platform::MaterialRef& SpawnedSideMaterial() const { return _spawnedSideMaterial; }
    // The random look picked for this level, if any.
    const std::optional<RemoteMaterialSettings>& RandRemoteSettings() const { return _randRemoteSettings; }

    ICostumePreviewTrigger* CurrentCostumePreviewTrigger() const { return _costumePreviewTrigger.get(); }
    void SetCurrentCostumePreviewTrigger(ICostumePreviewTrigger* trigger);

    const std::vector<INpcTarget*>& NpcTargets() const { return _npcTargets; }
    const std::vector<ILevelCollectable*>& MainRoadCollectables() const { return _mainRoadCollectables; }
    const std::vector<ILevelCollectable*>& SideRoadCollectables() const { return _sideRoadCollectables; }
    const std::vector<ILevelEnemy*>& Enemies() const { return _enemies; }

    // Raised after the win screen is shown.
    platform::Event<> OnWinAction;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // A race level reports the failure to the race levels first; then the fail screen.
    void FireLevelFailCase() override;
    // The win sequence; runs at most once per level.
    void WinLevel();
    // Once per level, when the game state becomes InGame.
    void StartLevel();
    void HandleUIForStartLevel();
    // Game state Init, the look, the start-upgrade panel, the special offer, the game-state
    // subscription, the game-mode buttons, the next end reward.
    void PrepareStart();
    void ShowEndGameUpgradePopup();
    void ShowProgressUI();
    void OfferGenericRandom(bool onlyStart = true);
    void DecideGenericOfferToShow(bool onlyStart);
    // Opens the costume offer of the level end, if there is one; `onClosed` runs when it
    // closes. False when nothing opened.
    bool CheckCostumePreview(std::function<void()> onClosed);
    void AdjustDistanceBasedRandomScale();

    // Remote properties, read on every call.
    bool UseDistanceBasedRandomScale() const;
    bool UseFogColorChange() const;
    bool EnableFog() const;
    bool EnableGenericOffer() const;
    bool EnableGenericOfferLastLevelCheck() const;
    int GenericOfferShowLevelNumber() const;
    float GenericOfferShowPercent() const;

    static void SetStoreForceOpenFactory(StoreForceOpenFactory factory);

private:
    platform::Routine RunStart();
    void CheckRemote();
    // `sideRoadLooks` (may be null) gives the side roads their remote looks.
    void ApplyRoadMaterials(const platform::MaterialRef& road, const platform::MaterialRef& side,
                            const ILevelLookSource* sideRoadLooks, int levelNumber);
    void OnGameStateChanged(GameState state);
    void OnBonusStarted();
    void ShowEndGamePopupAndAskForInterstitial(int levelNumber);
    // The displayed level number (levelNumber + 1 of the record); 1 without a game manager.
    int DisplayedLevelNumber() const;
    bool EndRewardCosmeticComplete() const;

    bool _isStarted = false;
    bool _isGameStarted = false;
    bool _isRaceLevel = false;
    bool _isLevelEnd = false;
    platform::MaterialRef _spawnedSideMaterial;
    std::optional<RemoteMaterialSettings> _randRemoteSettings;
    CollaboratorRef<ICostumePreviewTrigger> _costumePreviewTrigger;
    CollaboratorRef<ILevelStoreForceOpen> _storeForceOpen;
    std::vector<INpcTarget*> _npcTargets;
    std::vector<ILevelCollectable*> _mainRoadCollectables;
    std::vector<ILevelCollectable*> _sideRoadCollectables;
    std::vector<ILevelEnemy*> _enemies;
    platform::ScopedSubscription _gameStateSubscription;
};

}  // namespace Game
