/*
 * Drives a level from instantiation to its win or fail screen, mostly by calling managers that are
 * looked up at the moment of need. Awake gathers the content in one walk and sets the race flag,
 * so it has to run before the start routine, which reads both. PrepareStart subscribes to the game
 * state, and from then on state changes lead to StartLevel and OnBonusStarted. WinLevel either
 * finishes a race in one go or passes control through a chain of popups whose closing callbacks
 * end in ShowProgressUI. The random offers and the distance-based scaling work from the saved
 * record and remote values.
 */
#include "shell/level/level.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "platform/render/render_settings.h"
#include "platform/storage/settings_store.h"
#include "remote/general_helper_remote.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/generic_offer_choice.h"
#include "shell/level/level_game_manager.h"
#include "shell/level/random_level_scaling.h"
#include "shell/locator/singleton.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/base_ui_manager.h"
#include "util/list_extensions.h"
#include "util/scene/general_helper_scene.h"
#include "util/saturating.h"

namespace Game {
namespace {

// A function-local static is built on first use, so a factory can be installed during static
// initialisation of another source file whatever the order. One slot serves every level, and an
// empty function in it means no component is added.
StoreForceOpenFactory& StoreForceOpenFactorySlot() {
    static StoreForceOpenFactory factory;
    return factory;
}

// Sorts by track position, keeping hierarchy order for equal positions. Each position is asked
// for once (a level may hold a hundred thousand pickups).
template <class T>
void SortByTrackPercent(std::vector<T*>& items) {
    std::vector<std::pair<double, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items) keyed.emplace_back(item->TrackPercent(), item);
    // Compares the position alone. The default pair comparison would order equal positions by
    // pointer address and lose the hierarchy order that the stable sort keeps.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].second;
}

// The stored race index, kept to the range a player can reach (a broken store holds anything).
int RaceLevelIndex() {
    constexpr int kMaxRaceIndex = 1000000;
    // A stored -3 reads as 0 and 5000000 as 1000000. The upper bound also means that callers can
    // add 1 to get the race number without overflow.
    return std::clamp(platform::SettingsStore::Current().GetInt(BaseLevelManager::kRaceLevelKey, 0), 0, kMaxRaceIndex);
}

}  // namespace

// The slot is read in the start routine, so a new factory affects levels that have not reached
// that step yet. A later call replaces the earlier factory.
void Level::SetStoreForceOpenFactory(StoreForceOpenFactory factory) {
    StoreForceOpenFactorySlot() = std::move(factory);
}

// Kept as a CollaboratorRef because the trigger is read again at the end of the level, by which
// time its component may have been destroyed; it then reads null.
void Level::SetCurrentCostumePreviewTrigger(ICostumePreviewTrigger* trigger) {
    _costumePreviewTrigger = CollaboratorRef<ICostumePreviewTrigger>(trigger);
}

// --- creation and start ---------------------------------------------------------------

void Level::Awake() {
    // One walk over the level's objects for everything Awake looks for (a level may hold a
    // hundred thousand of them).
    IRaceLevel* race = nullptr;
    std::vector<INpcTarget*> npcTargets;
    std::vector<ILevelCollectable*> collectables;
    std::vector<ILevelEnemy*> enemies;
    gameObject().ForEachComponentInChildren([&](platform::Component& component) {
        // The first race component found is kept; further ones are ignored.
        if (!race) race = platform::ComponentCast<IRaceLevel>(&component);
        // Separate tests rather than an else chain, because one component may implement several of
        // these interfaces and then belongs in each list.
        if (auto* target = platform::ComponentCast<INpcTarget>(&component)) npcTargets.push_back(target);
        if (auto* collectable = platform::ComponentCast<ILevelCollectable>(&component))
            collectables.push_back(collectable);
        if (auto* enemy = platform::ComponentCast<ILevelEnemy>(&component)) enemies.push_back(enemy);
    });
    if (race) {
        // Runs before the NPC targets are initialised below, so whatever that step might add to
        // the list is not wiped again.
        race->ClearNpcCostumesInUse();
        _isRaceLevel = true;
        if (UIManager* ui = TavloCore::Singleton::Get<UIManager>()) ui->ShowRaceReadyButton();
    }
    platform::RenderSettings::Current().fog = true;

    // Stored before the initialisation loop, so NpcTargets() already gives the full list while the
    // targets fill their values. The order is still that of the hierarchy; RunStart sorts it
    // later.
    _npcTargets = std::move(npcTargets);
    for (INpcTarget* target : _npcTargets) target->InitNpcTargetValues();

    // With the scaling off, the collectable and enemy lists stay empty, so their accessors cannot
    // be used to count the level's content.
    if (UseDistanceBasedRandomScale()) {
        for (ILevelCollectable* collectable : collectables) {
            (collectable->ForSideRoad() ? _sideRoadCollectables : _mainRoadCollectables)
                .push_back(collectable);
        }
        // AdjustDistanceBasedRandomScale stops at the first collectable beyond an enemy, which is
        // correct only while this list is in ascending order. Side-road collectables get the same
        // gain wherever they are and need no sorting.
        SortByTrackPercent(_mainRoadCollectables);
        _enemies = std::move(enemies);
        SortByTrackPercent(_enemies);
    }
}

void Level::Start() {
    StartRoutine(RunStart());
}

platform::Routine Level::RunStart() {
    if (_isRaceLevel) {
        if (UIManager* ui = TavloCore::Singleton::Get<UIManager>()) ui->HideLevelNumberText();
    }
    _isStarted = true;
    PrepareStart();
    // The component is created before the frame break and asked for its check after it. The result
    // is held as a CollaboratorRef because it has to survive that gap.
    if (const StoreForceOpenFactory& factory = StoreForceOpenFactorySlot()) {
        _storeForceOpen = CollaboratorRef<ILevelStoreForceOpen>(factory(gameObject()));
    }
    AdjustDistanceBasedRandomScale();

    co_await platform::NextFrame{};

    // Must come before the offer: OfferGenericRandom asks OpenedStore() and holds back a generic
    // offer when this check has opened the store.
    if (ILevelStoreForceOpen* store = _storeForceOpen.get()) store->CheckLevelNumber();
    OfferGenericRandom(true);
    // The count spares levels without enemies a walk over the whole hierarchy. The enemies are
    // searched for again here because _enemies is filled only when the distance-based scaling is
    // on.
    if (ILevelEnemy::LiveCount() > 0) {
        for (ILevelEnemy* enemy : gameObject().GetComponentsInChildren<ILevelEnemy>())
            enemy->RegisterPlayerEvents();
    }
    std::stable_sort(_npcTargets.begin(), _npcTargets.end(),
                     [](const INpcTarget* a, const INpcTarget* b) { return a->Percent() < b->Percent(); });
}

void Level::OnDisable() {
    // The handler captures a raw this, so the subscription must not outlive the level's active
    // time.
    _gameStateSubscription.Reset();
}

void Level::PrepareStart() {
    // The change to Init happens before this level subscribes below, so its own handler is not
    // called for it.
    if (GameStateHandler* states = GameStateHandler::Instance()) states->ChangeGameState(GameState::Init);
    ILevelOffers* offers = FindCollaborator<ILevelOffers>();
    if (offers) offers->CloseSpecialOfferCostumeDisplay();

    CheckRemote();

    if (auto* upgrades = FindCollaborator<ILevelUpgrades>()) upgrades->OpenStartUpgradePanel();

    ILevelAds* ads = FindCollaborator<ILevelAds>();
    // A scene without an ads manager counts as ready, so the special offer opens at once instead
    // of waiting for an initialisation that will not come.
    if (!ads || ads->AdsInitialized()) {
        if (offers) offers->OpenSpecialOfferPopup();
    } else {
        if (offers) offers->CloseSpecialOfferPopup();
        // The call may come much later, so it holds a Ref and gives up if the level is gone. It
        // also gives up once the run has started, since HandleUIForStartLevel has closed the popup
        // by then and it would reappear over the game. The offers manager is looked up afresh
        // instead of keeping the pointer from above.
        ads->CallOnceWhenInitialized([level = platform::Ref<Level>(this)] {
            Level* self = level.get();
            if (!self || self->_isGameStarted) return;
            if (auto* lateOffers = FindCollaborator<ILevelOffers>()) lateOffers->OpenSpecialOfferPopup();
        });
    }

    if (GameStateHandler* states = GameStateHandler::Instance()) {
        _gameStateSubscription = states->OnGameStateChanged.SubscribeScoped(
            [this](GameState state) { OnGameStateChanged(state); });
    }

    if (auto* gameModes = FindCollaborator<ILevelGameModes>()) {
        gameModes->SetCurrentLevelNumber(DisplayedLevelNumber());
        if (_isRaceLevel) {
            gameModes->ShowReturnToMainGameButton();
        } else {
            gameModes->ShowGameModesButton();
        }
    }
    if (auto* cosmetics = FindCollaborator<ILevelCosmetics>();
        cosmetics && !cosmetics->PassedLastRewardLevel()) {
        cosmetics->PrepareNextEndReward();
    }
}

// Settles the look in rising priority: the authored values, then the remote overrides for this
// level number, then a randomly picked prepared look, which replaces both. Without a look source
// the authored values stand.
void Level::CheckRemote() {
    const int levelNumber = DisplayedLevelNumber();
    ILevelLookSource* changer = FindCollaborator<ILevelLookSource>();
    platform::MaterialRef sky = skyboxMaterial;
    glm::vec4 fog = fogColor;
    if (changer) {
        sky = changer->GetRemoteSkyboxMaterial(sky, levelNumber);
        fog = changer->GetRemoteFogColor(fog, levelNumber);
        _randRemoteSettings = TavloCore::TvRandomItem(changer->RemoteMaterialSettingsList());
        // A picked look replaces sky and fog together, even where its own sky is null; in that
        // case the sky test below skips both changes.
        if (_randRemoteSettings) {
            sky = _randRemoteSettings->SkyboxMaterial;
            fog = _randRemoteSettings->FogColor;
        }
    }
    platform::RenderSettings::Current().fog = EnableFog();
    // The fog colour is tied to the sky: without a sky material it is left alone, even with
    // UseFogColorChange on. Whether fog is drawn at all is decided separately above.
    if (sky) {
        GeneralHelper::ChangeSkybox(sky);
        if (UseFogColorChange()) GeneralHelper::ChangeFogColor(fog);
    }

    // Without a main road renderer the additional roads and caps are left untouched as well, and
    // SpawnedSideMaterial() stays null.
    if (!roadRenderer) return;
    platform::MaterialRef road = roadMaterial;
    platform::MaterialRef side = sideMaterial;
    if (changer) {
        road = changer->GetRoadMaterial(road, levelNumber);
        side = changer->GetRoadSideMaterial(side, levelNumber);
    }
    if (_randRemoteSettings) {
        road = _randRemoteSettings->RoadMaterial;
        side = _randRemoteSettings->RoadSideMaterial;
    }
    // Passing null after a random pick keeps the per-level side-road overrides from mixing with
    // the prepared look.
    ApplyRoadMaterials(road, side, _randRemoteSettings ? nullptr : changer, levelNumber);
}

void Level::ApplyRoadMaterials(const platform::MaterialRef& road, const platform::MaterialRef& side,
                               const ILevelLookSource* sideRoadLooks, int levelNumber) {
    // Recorded before any slot is written, so it holds the chosen material even when the main road
    // has a single slot and keeps its own.
    _spawnedSideMaterial = side;
    auto applyBothSlots = [&](platform::MeshRenderer& renderer) {
        if (road) renderer.SetSharedMaterial(0, road);
        if (side) renderer.SetSharedMaterial(1, side);
    };
    // Slot 1 is written here, so a road mesh with a single material is skipped entirely, slot 0
    // included.
    if (roadRenderer->materialCount() > 1) applyBothSlots(*roadRenderer);
    // Side roads start from the main road's materials; the remote side-road looks replace
    // them (a random look leaves them as the main road's). A third slot, where a side road
    // has one, takes the second side.
    platform::MaterialRef sideRoad = road;
    platform::MaterialRef sideRoadSide = side;
    platform::MaterialRef sideRoadSecondSide = side;
    if (sideRoadLooks) {
        sideRoad = sideRoadLooks->GetSideRoadMaterial(road, levelNumber);
        sideRoadSide = sideRoadLooks->GetSideRoadSideMaterial(side, levelNumber);
        sideRoadSecondSide = sideRoadLooks->GetSideRoadSecondSideMaterial(side, levelNumber);
    }
    for (const auto& additional : additionalRoads) {
        platform::MeshRenderer* renderer = additional.get();
        if (!renderer) continue;
        if (sideRoad) renderer->SetSharedMaterial(0, sideRoad);
        if (sideRoadSide) renderer->SetSharedMaterial(1, sideRoadSide);
        if (sideRoadSecondSide && renderer->materialCount() > 2) renderer->SetSharedMaterial(2, sideRoadSecondSide);
    }
    // The caps get their whole material list replaced by this one entry, so a null side must stop
    // here or it would blank them.
    if (!side) return;
    for (const auto& cap : capRoadRendererList) {
        if (cap) cap->SetSharedMaterials({side});
    }
}

// --- game state -----------------------------------------------------------------------

void Level::OnGameStateChanged(GameState state) {
    if (state == GameState::InGame) {
        StartLevel();
    } else if (state == GameState::Bonus) {
        OnBonusStarted();
    }
}

void Level::StartLevel() {
    // Entering InGame again, for whatever reason, must not close the panels or report the start a
    // second time.
    if (_isGameStarted) return;
    // Set before the race test because the late special-offer callback in PrepareStart checks it
    // in race levels too.
    _isGameStarted = true;
    if (_isRaceLevel) return;
    HandleUIForStartLevel();
    PublisherEvents::LevelStarted(DisplayedLevelNumber());
}

void Level::HandleUIForStartLevel() {
    if (auto* gameModes = FindCollaborator<ILevelGameModes>()) gameModes->CloseGameModeButtonsAndPanel();
    if (auto* offers = FindCollaborator<ILevelOffers>()) offers->CloseSpecialOfferPopup();
    if (auto* upgrades = FindCollaborator<ILevelUpgrades>()) upgrades->CloseStartUpgradePanel();
}

void Level::OnBonusStarted() {
    if (auto* effects = FindCollaborator<ILevelEffects>()) effects->PlaySpeedBoostEffect();
    platform::RenderSettings::Current().fog = false;
    // A true result means the cosmetics manager was found a moment ago, which is why the second
    // lookup is used without a null test.
    if (EndRewardCosmeticComplete()) FindCollaborator<ILevelCosmetics>()->UnlockEndRewardCosmetic();
}

bool Level::EndRewardCosmeticComplete() const {
    const ILevelCosmetics* cosmetics = FindCollaborator<ILevelCosmetics>();
    // Progress is a float, so completion is tested with a tolerance: 0.995 counts as complete,
    // 0.98 and 1.02 do not.
    return cosmetics && cosmetics->HasEndRewardCosmetic() &&
           std::abs(cosmetics->EndRewardProgress() - 1.0f) <= 0.01f;
}

// --- end of the level -----------------------------------------------------------------

void Level::FireLevelFailCase() {
    if (_isRaceLevel) {
        // The stored index is zero-based and the reported number one-based, so index 4 is reported
        // as race 5. The index is not advanced, which leaves the same race stored after a failure.
        if (auto* races = FindCollaborator<ILevelRaceLevels>()) races->RaceLevelFailed(RaceLevelIndex() + 1);
    }
    LevelMono::FireLevelFailCase();
}

void Level::WinLevel() {
    if (_isLevelEnd) return;
    _isLevelEnd = true;
    if (auto* effects = FindCollaborator<ILevelEffects>()) effects->PlayWinEffect();
    // Read before the save actions below, so the completion event and the ad request carry the
    // number of the level just played even if those actions change the record.
    const int levelNumber = DisplayedLevelNumber();
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    UIManager* ui = TavloCore::Singleton::Get<UIManager>();

    if (_isRaceLevel) {
        // Read once, before the store is advanced, so the completed race is reported under its own
        // number: index 4 reports race 5 and stores 5.
        const int raceIndex = RaceLevelIndex();
        if (auto* races = FindCollaborator<ILevelRaceLevels>()) races->RaceLevelCompleted(raceIndex + 1);
        platform::SettingsStore& store = platform::SettingsStore::Current();
        store.SetInt(BaseLevelManager::kRaceLevelKey, TavloCore::SaturatingAdd(raceIndex, 1));
        // A failed save is logged and the win sequence carries on, so the player still gets the
        // win screen.
        if (auto saved = store.Save(); !saved) platform::log::Error("race level not saved: " + saved.error());
        if (ui) ui->AdjustWinEvent();
        if (gameManager) gameManager->ExecuteRaceWinSaveActions();
        // The main path does this in ShowProgressUI, which a race win does not reach, so it has to
        // be done here.
        if (auto* upgrades = FindCollaborator<ILevelUpgrades>()) upgrades->ResetExtraStartLevel();
        if (ui) ui->ShowBaseWinCase();
        auto* gameModes = FindCollaborator<ILevelGameModes>();
        auto* ads = FindCollaborator<ILevelAds>();
        if (gameModes && gameModes->InterstitialEnabled() && ads && gameManager) {
            // Passes the level index of the saved record, not the race number.
            ads->RequestLevelCompletedInterstitial(gameManager->SaveData().levelIndex);
        }
        return;
    }

    PublisherEvents::LevelCompleted(levelNumber);
    if (ui) ui->AdjustWinEvent();
    if (gameManager) gameManager->ExecuteWinCaseSaveActions();
    // When a costume popup opens, the upgrade popup and the interstitial wait until it closes. The
    // callback holds a Ref because the level may be gone by then.
    const bool popupOpened = CheckCostumePreview([level = platform::Ref<Level>(this), levelNumber] {
        if (Level* self = level.get()) self->ShowEndGamePopupAndAskForInterstitial(levelNumber);
    });
    if (!popupOpened) {
        // With no costume popup in the way, the interstitial is requested at once and the upgrade
        // popup follows after the delay, so the two are not in the order used by
        // ShowEndGamePopupAndAskForInterstitial.
        Invoke([this] { ShowEndGameUpgradePopup(); }, 1.0f);
        if (auto* ads = FindCollaborator<ILevelAds>()) ads->RequestLevelCompletedInterstitial(levelNumber);
    }
}

void Level::ShowEndGamePopupAndAskForInterstitial(int levelNumber) {
    ShowEndGameUpgradePopup();
    if (auto* ads = FindCollaborator<ILevelAds>()) ads->RequestLevelCompletedInterstitial(levelNumber);
}

// A preview trigger from the track takes precedence over a completed end reward. If the trigger's
// offer does not open, the end reward is not tried and the result is false. On false the caller
// has to continue the win sequence itself.
bool Level::CheckCostumePreview(std::function<void()> onClosed) {
    ILevelCosmetics* cosmetics = FindCollaborator<ILevelCosmetics>();
    if (!cosmetics || cosmetics->PassedLastRewardLevel()) return false;
    ILevelOffers* offers = FindCollaborator<ILevelOffers>();
    if (!offers) return false;
    // Null both when no trigger was set and when its component has been destroyed since; either
    // way the end reward is considered next.
    ICostumePreviewTrigger* trigger = _costumePreviewTrigger.get();
    if (trigger && trigger->PreviewObject()) return offers->OpenCostumeOffer(trigger, std::move(onClosed));
    if (EndRewardCosmeticComplete()) return offers->OpenCostumeOffer(nullptr, std::move(onClosed));
    return false;
}

void Level::ShowEndGameUpgradePopup() {
    const bool bonusTypeSwitch = PublisherExtension::GetRemoteBool(RemoteKeys::BonusTypeSwitch, false);
    // With the switch on, the offer choice is skipped and the progress screen comes straight away.
    if (!bonusTypeSwitch) {
        if (auto* offers = FindCollaborator<ILevelOffers>()) {
            // ShowProgressUI is reached by one of two routes: from this callback when the popup
            // closes, or directly below when it did not open. Dropping the early return would show
            // the win screen behind the open popup and then again after it.
            const bool opened = offers->OpenOfferChoice([level = platform::Ref<Level>(this)] {
                if (Level* self = level.get()) self->ShowProgressUI();
            });
            if (opened) return;
        }
    }
    ShowProgressUI();
}

void Level::ShowProgressUI() {
    if (auto* upgrades = FindCollaborator<ILevelUpgrades>()) upgrades->ResetExtraStartLevel();
    if (auto* ui = TavloCore::Singleton::Get<UIManager>()) ui->ShowWinCase();
    // Raised even when there is no UI manager, so listeners do not depend on the screen. A race
    // win returns earlier in WinLevel and does not raise it.
    OnWinAction.Raise();
}

// --- generic offers -------------------------------------------------------------------

void Level::OfferGenericRandom(bool onlyStart) {
    const int levelNumber = DisplayedLevelNumber();
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    auto* gameModes = FindCollaborator<ILevelGameModes>();
    // Introducing the game modes takes the place of a generic offer in this call. It happens once
    // per saved record, from the configured level number on.
    if (gameModes && gameManager && !gameManager->SaveData().gameModesOffered &&
        levelNumber >= gameModes->ShowLevelNumber()) {
        // Marked and saved before the offer is made, so the introduction is not repeated even if
        // no offers manager was there to show it.
        gameManager->SaveData().gameModesOffered = true;
        gameManager->SaveRecord();
        if (auto* offers = FindCollaborator<ILevelOffers>()) offers->OfferGameModes();
        return;
    }
    if (!EnableGenericOffer() || _isRaceLevel || levelNumber < GenericOfferShowLevelNumber()) return;
    // Allows one decision per level number: with 7 recorded, a replay of level 7 returns here and
    // level 8 goes on. Without a game manager there is no record, and the check is skipped.
    if (EnableGenericOfferLastLevelCheck() && gameManager &&
        levelNumber <= gameManager->SaveData().lastGenericOfferShownLevelNumber) {
        return;
    }
    const float draw = platform::RandomSource::Default().RangeFloat(0.0f, 1.0f);
    const ILevelStoreForceOpen* store = _storeForceOpen.get();
    // The setting is a percentage and the draw a fraction: at 10, a draw of 0.07 becomes 7 and
    // passes, while 0.35 becomes 35 and does not.
    if (draw * 100.0f <= GenericOfferShowPercent() && !(store && store->OpenedStore())) {
        DecideGenericOfferToShow(onlyStart);
    }
}

void Level::DecideGenericOfferToShow(bool onlyStart) {
    // A fresh draw, independent of the one that decided whether to offer. Reusing that one would
    // confine the choice to low values, since it has already passed the show-percent test.
    const float percentDraw = platform::RandomSource::Default().RangeFloat(0.0f, 1.0f) * 100.0f;
    const GenericOfferWeights weights =
        GenericOfferWeightsFrom(GeneralHelper::SetRemoteVariables(RemoteKeys::GenericOfferWeightSettings, 5));
    if (const auto offer = ChooseGenericOffer(percentDraw, weights, onlyStart)) {
        if (auto* offers = FindCollaborator<ILevelOffers>()) offers->OfferGeneric(offer->kind, offer->amount);
    }
    // The level is recorded even when the choice came out empty or no offers manager exists. A
    // level that failed the show-percent draw is not recorded, so replaying it draws again.
    if (EnableGenericOfferLastLevelCheck()) {
        if (ILevelGameManager* gameManager = ILevelGameManager::Find()) {
            gameManager->SaveData().lastGenericOfferShownLevelNumber = DisplayedLevelNumber();
            gameManager->SaveRecord();
        }
    }
}

// --- distance-based scaling -----------------------------------------------------------

void Level::AdjustDistanceBasedRandomScale() {
    // Awake reads the same setting when it fills the lists. If it was off then and is on now, the
    // lists are empty and the loops below change nothing.
    if (!UseDistanceBasedRandomScale()) return;
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    if (!gameManager) return;
    int divisionValue = 0, levelNumber = 0, passedRandomLevels = 0;
    // On false the authored amounts and maxPlayerLevel stay as they are.
    if (!gameManager->CheckRandomLevelDivisionValueAndNumber(divisionValue, levelNumber, passedRandomLevels,
                                                             true)) {
        return;
    }
    // The call fills both counts; the scaling needs just the random one.
    int authoredCount = 0, randomCount = 0;
    gameManager->GetLevelListCounts(authoredCount, randomCount);
    const DistanceBasedScale scale = DistanceBasedScale::FromVariables(
        GeneralHelper::SetRemoteVariables(RemoteKeys::DistanceBasedRandomScaleVariables, 6), randomCount);
    const int stepCount = scale.StepCount(divisionValue, passedRandomLevels);

    const int collectableGain = scale.CollectableGain(stepCount);
    // Raises the maximum by the gain for each main-road collectable: a gain of 2 over 30 of them
    // lifts 50 to 110. Side-road collectables are raised too but do not count towards the maximum.
    maxPlayerLevel += static_cast<float>(collectableGain) * static_cast<float>(_mainRoadCollectables.size());
    for (ILevelCollectable* collectable : _mainRoadCollectables) collectable->IncreaseAmount(collectableGain);
    for (ILevelCollectable* collectable : _sideRoadCollectables) collectable->IncreaseAmount(collectableGain);

    const int enemyGain = scale.EnemyGain(stepCount);
    // Each enemy grows once per main-road collectable at or before its own position. With
    // collectables at 10, 20 and 40, an enemy at 30 and a gain of 3, the enemy and maxPlayerLevel
    // both rise by 6.
    for (ILevelEnemy* enemy : _enemies) {
        for (const ILevelCollectable* collectable : _mainRoadCollectables) {
            // Leaves at the first collectable past the enemy, relying on the ascending order made
            // in Awake. One at exactly the enemy's position still counts.
            if (collectable->TrackPercent() > enemy->TrackPercent()) break;
            enemy->IncreaseNumberLevel(enemyGain);
            maxPlayerLevel += static_cast<float>(enemyGain);
        }
    }
}

// --- remote properties ----------------------------------------------------------------

bool Level::UseDistanceBasedRandomScale() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UseDistanceBasedRandomScale, true);
}
bool Level::UseFogColorChange() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UseFogColorChange, true);
}
bool Level::EnableFog() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableFog, true);
}
bool Level::EnableGenericOffer() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableGenericOffer, true);
}
bool Level::EnableGenericOfferLastLevelCheck() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::GenericOfferEnableLastShownLevelCheck, true);
}
int Level::GenericOfferShowLevelNumber() const {
    // With the value 0 the limit has no effect on displayed numbers, which start at 1 for a new
    // record.
    return PublisherExtension::GetRemoteInt(RemoteKeys::GenericOfferShowLevelNumber, 0);
}
float Level::GenericOfferShowPercent() const {
    // On a scale of 0 to 100, not a fraction; OfferGenericRandom multiplies its draw by 100 before
    // comparing.
    return PublisherExtension::GetRemoteFloat(RemoteKeys::GenericOfferShowPercent, 10.0f);
}

int Level::DisplayedLevelNumber() const {
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    return gameManager ? gameManager->SaveData().levelNumber + 1 : 1;
}

}  // namespace Game
