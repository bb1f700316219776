#pragma once
// GameManager: the root of the game scene. It runs the start-up sequence when created,
// owns the save record for the whole run, the level-to-level flow (win, race-win and fail
// save actions; next and restart behind a screen fade) and the remote switches of the
// random-level value scaling. Levels reach it as ILevelGameManager.

#include <memory>
#include <string>

#include "input/input_manager.h"
#include "platform/curve/float_curve.h"
#include "platform/storage/storage_result.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/haptics/haptic_manager.h"
#include "shell/game/base_game_manager.h"
#include "shell/game/remote_material_changer_source.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level_game_manager.h"
#include "shell/save/active_save_data.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/score/score_manager.h"
#include "shell/state/state_machine.h"
#include "shell/ui/base_ui_manager.h"
#include "upgrades/framework/upgrade_manager.h"
#include "shell/pool/pool_manager.h"

namespace Game {

class GameManagerTransitions;

using GameManagerBase = BaseGameManager<LevelManager, UIManager, ActiveSaveData, UpgradeManager, CameraManager,
                                        InputManager, ScoreManager, HapticManager, PoolManager, LocalDiskSaveManager>;

class GameManager : public GameManagerBase, public ILevelGameManager {
public:
    GameManager();
    ~GameManager() override;

    // Scene settings.
    platform::FloatCurve randomMultiplierCurve;
    int maxRandomLevel = 200;
    bool IsAutomatedRandomScaleCurve = false;
    // Optional scene setting: applies the remote looks once at start-up.
    IRemoteMaterialChanger* remoteMaterialChanger = nullptr;

    AudioManager* audioManager() const { return _audioManager; }
    TavloCore::StateMachine& StateMachine() { return _stateMachine; }
    bool isInitialized() const { return _isInitialized; }

    void Awake() override;
    void Update() override;
    void Initialize() override;

    // Writes the record through the save manager (no-op without one); a failure is logged once.
    void SaveRecord() override;
    // How the latest SaveRecord went (ok before any).
    const platform::StorageStatus& LastSaveStatus() const { return _lastSave; }
    void ExecuteWinCaseSaveActions() override;
    void ExecuteRaceWinSaveActions() override;
    void ExecuteFailCaseSaveActions();
    void CalculateScoreForSave() override { CopyScoreToRecord(); }
    void CalculateLevelIndexForSave();
    // Next and restart: fade, then load the saved index. While one is pending (from the
    // press until its load starts) a further call does nothing.
    void LoadNextLevel();
    void LoadRestartLevel();
    bool LevelLoadPending() const { return _levelLoadPending; }

    bool CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber,
                                                int& passedRandomLevelCount,
                                                bool includeFirstRandomOrder = false) const override;
    void GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const override;

    // Remote switches, read on every access.
    int MAXRandomLevel() const override;
    bool IsAutoEconomy() const override;
    bool UseAutoMinMax() const override;
    bool UsePercentRandomScale() const override;
    bool UseFlatAddRandomScale() const override;
    bool EnableAutoLevelExcludes() const override;
    float AutoMin() const override;
    float AutoMax() const override;

    // ILevelGameManager.
    Game::ActiveSaveData& SaveData() override { return ActiveSaveData; }
    BaseLevelManager* Levels() const override { return LevelManager; }
    platform::FloatCurve& RandomMultiplierCurve() override { return randomMultiplierCurve; }
    bool RandomScaleCurveAutomated() const override { return IsAutomatedRandomScaleCurve; }
    void SetRandomScaleCurveAutomated(bool automated) override { IsAutomatedRandomScaleCurve = automated; }

private:
    void CopyScoreToRecord();
    platform::Routine LoadNextLevelRoutine();
    platform::Routine FadeAndLoad();

    bool _isInitialized = false;
    bool _levelLoadPending = false;
    AudioManager* _audioManager = nullptr;
    TavloCore::StateMachine _stateMachine;
    std::unique_ptr<GameManagerTransitions> _transitions;
    platform::StorageStatus _lastSave;
};

}  // namespace Game
