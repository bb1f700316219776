/*
 * Sets up the game scene, drives its state machine, and turns level results into saved progress.
 * Awake fetches the managers and loads the record, after which Update ticks the states.
 * ActiveSaveData links the rest: the win path writes the next level index into it and the loading
 * coroutine reads that index after the fade, so a win must be saved before the next level loads.
 * The last functions read economy settings from the remote configuration.
 */
#include "shell/game/game_manager.h"
#include "util/saturating.h"

#include "platform/core/log.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/game/game_manager_transitions.h"
#include "shell/level/level.h"

namespace Game {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// The registry is emptied before the first lookup. RunBaseCreation ends by calling Initialize, so
// the record is loaded before the transitions exist; if it throws for a missing level or UI
// manager, nothing below it runs.
void GameManager::Awake() {
    TavloCore::Singleton::RemoveAll();
    _audioManager = TavloCore::Singleton::Get<AudioManager>();
    RunBaseCreation();
    _transitions = std::make_unique<GameManagerTransitions>(*this);
    TavloCore::StateMachineExtension::RegisterStates(_stateMachine, *_transitions);
    if (remoteMaterialChanger) {
        remoteMaterialChanger->SetSkyboxRemote();
        remoteMaterialChanger->SetRoadRemote();
        remoteMaterialChanger->SetRoadSideRemote();
    }
}

void GameManager::Update() {
    if (_initialized) _stateMachine.Tick();
}

// The record is loaded before the base part runs, because that part binds the binders and raises
// OnInitializeEnd, whose listeners may read ActiveSaveData. _isInitialized guards this override,
// while _initialized guards the base.
void GameManager::Initialize() {
    if (_isInitialized) return;
    std::optional<Game::ActiveSaveData> loaded;
    if (InGameSaveManager) loaded = InGameSaveManager->Load<Game::ActiveSaveData>();
    ActiveSaveData = loaded ? std::move(*loaded) : Game::ActiveSaveData{};
    SaveRecord();
    GameManagerBase::Initialize();
    _isInitialized = true;
    UIManager->SetTutorialStatus(true);
}

// A failed save is logged and play goes on with the record in memory.
void GameManager::SaveRecord() {
    if (!InGameSaveManager) return;
    _lastSave = InGameSaveManager->Save(ActiveSaveData);
    if (!_lastSave) platform::log::Error("progress not saved: " + _lastSave.error());
}

void GameManager::CopyScoreToRecord() {
    if (ScoreManager) ActiveSaveData.score = ScoreManager->GameScore();
}

// The single write comes last so that it holds the new index, score and level number together. A
// specifically chosen level leaves the record untouched.
void GameManager::ExecuteWinCaseSaveActions() {
    if (LevelManager->playSpecificLevel) return;
    CalculateLevelIndexForSave();
    CopyScoreToRecord();
    TavloCore::SaturatingIncrement(ActiveSaveData.levelNumber);
    if (InGameSaveManager) InGameSaveManager->OnLevelPlayed();
    SaveRecord();
}

void GameManager::ExecuteRaceWinSaveActions() {
    CopyScoreToRecord();
    SaveRecord();
}

// Leaves the level index and number alone, so a restart loads the same level.
void GameManager::ExecuteFailCaseSaveActions() {
    if (LevelManager->playSpecificLevel) return;
    CopyScoreToRecord();
    if (InGameSaveManager) InGameSaveManager->OnLevelPlayed();
    SaveRecord();
}

// With 10 authored levels, winning index 3 saves 4. Winning index 9 meets 10 == 9 + 1 and turns
// random mode on; later wins then draw a random index.
void GameManager::CalculateLevelIndexForSave() {
    const int authoredCount = static_cast<int>(LevelManager->levelList.size());
    if (authoredCount == LevelManager->CurrentLevelIndex() + 1 && !ActiveSaveData.isRandom) {
        ActiveSaveData.isRandom = true;
        LevelManager->SetCurrentLevelIndex(-1);
        LevelManager->SetIsRandom(true);
    }
    if (ActiveSaveData.isRandom) {
        LevelManager->SetRandomLevelIndex();
        ActiveSaveData.levelIndex = LevelManager->CurrentLevelIndex();
    } else {
        ActiveSaveData.levelIndex = LevelManager->CurrentLevelIndex() + 1;
    }
}

// The pending flag is shared with LoadRestartLevel, so a second request of either kind is dropped
// until the fade wait ends.
void GameManager::LoadNextLevel() {
    if (_levelLoadPending) return;
    _levelLoadPending = true;
    StartRoutine(LoadNextLevelRoutine());
}

void GameManager::LoadRestartLevel() {
    if (_levelLoadPending) return;
    _levelLoadPending = true;
    StartRoutine(FadeAndLoad());
}

platform::Routine GameManager::LoadNextLevelRoutine() {
    co_await platform::NextFrame{};
    co_await FadeAndLoad();
}

platform::Routine GameManager::FadeAndLoad() {
    Fader* fader = UIManager->fader();
    if (fader) {
        fader->FadeInOut();
        co_await platform::WaitForSeconds{fader->fadeInDuration + fader->waitDuration};
    }
    _levelLoadPending = false;
    // The index is read after the wait, so a record changed during the fade still counts.
    LevelManager->LoadLevel(LevelManager->playSpecificLevel ? LevelManager->levelToPlay : ActiveSaveData.levelIndex);
}

// With 10 authored and 4 random levels and a saved number of 16, levelNumber is 17, n is 7 and q
// is 1. The outputs are then count 3 and division 1, or 7 and 2 with includeFirstRandomOrder.
bool GameManager::CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber,
                                                         int& passedRandomLevelCount,
                                                         bool includeFirstRandomOrder) const {
    randomDivisionValue = 0;
    levelNumber = 0;
    passedRandomLevelCount = 0;
    if (!ActiveSaveData.isRandom) return false;
    const int authored = static_cast<int>(LevelManager->levelList.size());
    const int random = static_cast<int>(LevelManager->randomLevelList.size());
    levelNumber = ActiveSaveData.levelNumber + 1;
    const int n = levelNumber - authored;
    // An empty random list gives 0 instead of dividing by zero.
    const int q = random == 0 ? 0 : n / random;
    if (q <= 0 && !includeFirstRandomOrder) return false;
    passedRandomLevelCount = n - (includeFirstRandomOrder ? 0 : random);
    randomDivisionValue = q + (includeFirstRandomOrder ? 1 : 0);
    return true;
}

void GameManager::GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const {
    levelListCount = static_cast<int>(LevelManager->levelList.size());
    randomLevelListCount = static_cast<int>(LevelManager->randomLevelList.size());
}

int GameManager::MAXRandomLevel() const {
    return PublisherExtension::GetRemoteInt(RemoteKeys::AutoRandomMultiplierMaxLevel, maxRandomLevel);
}
// The default passed here matches the key's row in the remote value table, as do those below;
// change both together.
bool GameManager::IsAutoEconomy() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableAutoRandomMultiplier, true);
}
bool GameManager::UseAutoMinMax() const { return PublisherExtension::GetRemoteBool(RemoteKeys::UseAutoMinMax, true); }
bool GameManager::UsePercentRandomScale() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UsePercentRandomScale, false);
}
bool GameManager::UseFlatAddRandomScale() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UseFlatAddRandomScale, false);
}
bool GameManager::EnableAutoLevelExcludes() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableAutoScaleExcludes, false);
}
float GameManager::AutoMin() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::AutoRandomMultiplierMin, 1.0f);
}
float GameManager::AutoMax() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::AutoRandomMultiplierMax, 1.0f);
}

}  // namespace Game
