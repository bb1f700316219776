#pragma once
// GameManager: the root of the game scene. It runs the start-up sequence when created,
// owns the save record for the whole run, the level-to-level flow (win, race-win and fail
// save actions; next and restart behind a screen fade) and the remote switches of the
// random-level value scaling.

#include <memory>
#include <string>

#include "input/input_manager.h"
#include "platform/curve/float_curve.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/haptics/haptic_manager.h"
#include "shell/game/base_game_manager.h"
#include "shell/level/base_level_manager.h"
#include "shell/save/active_save_data.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/score/score_manager.h"
#include "shell/state/state_machine.h"
#include "shell/ui/base_ui_manager.h"
#include "upgrades/framework/upgrade_manager.h"
#include "util/pool/pool_manager.h"

namespace Game {

class GameManagerTransitions;

using GameManagerBase = BaseGameManager<LevelManager, UIManager, ActiveSaveData, UpgradeManager, CameraManager,
                                        InputManager, ScoreManager, HapticManager, PoolManager, LocalDiskSaveManager>;

class GameManager : public GameManagerBase {
public:
    GameManager();
    ~GameManager() override;

    // Scene settings.
    platform::FloatCurve randomMultiplierCurve;
    int maxRandomLevel = 200;
    bool IsAutomatedRandomScaleCurve = false;

    AudioManager* audioManager() const { return _audioManager; }
    TavloCore::StateMachine& StateMachine() { return _stateMachine; }
    bool isInitialized() const { return _isInitialized; }

    void Awake() override;
    void Update() override;
    void Initialize() override;

    // Writes the record through the save manager (no-op without one).
    void SaveRecord();
    void ExecuteWinCaseSaveActions();
    void ExecuteRaceWinSaveActions();
    void ExecuteFailCaseSaveActions();
    void CalculateLevelIndexForSave();
    void LoadNextLevel();
    void LoadRestartLevel();

    bool CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber,
                                                int& passedRandomLevelCount, bool includeFirstRandomOrder = false) const;
    void GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const;

    // Remote switches, read on every access.
    int MAXRandomLevel() const;
    bool IsAutoEconomy() const;
    bool UseAutoMinMax() const;
    bool UsePercentRandomScale() const;
    bool UseFlatAddRandomScale() const;
    bool EnableAutoLevelExcludes() const;
    float AutoMin() const;
    float AutoMax() const;

private:
    void CopyScoreToRecord();
    platform::Routine LoadNextLevelRoutine();
    platform::Routine FadeAndLoad();

    bool _isInitialized = false;
    AudioManager* _audioManager = nullptr;
    TavloCore::StateMachine _stateMachine;
    std::unique_ptr<GameManagerTransitions> _transitions;
};

}  // namespace Game
