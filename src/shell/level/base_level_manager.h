#pragma once
// BaseLevelManager / LevelManager: picks the level template to play (the authored list in
// order, then the random list cycled for ever), destroys the previous level and
// instantiates the next at the world origin, raising an event before and after.
// Level templates are named templates (platform::Templates) whose root carries a LevelMono.
// While the scene's game-mode manager has a current game mode, no list level is loaded: the
// "Race" mode loads the race level saved under "RaceLevel" through the race levels.

#include <queue>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"
#include "shell/level/level_mono.h"
#include "shell/locator/initializable.h"

namespace Game {

struct AfterLevelLoadEventArgs {
    LevelMono* CurrentLevelMono = nullptr;
};

class BaseLevelManager : public platform::Component, public TavloCore::IInitializable {
public:
    static constexpr const char* kRaceGameModeName = "Race";
    // Settings store key of the race level index.
    static constexpr const char* kRaceLevelKey = "RaceLevel";

    // Authored.
    bool playSpecificLevel = false;
    std::vector<std::string> levelList;
    std::vector<std::string> randomLevelList;
    int levelToPlay = 0;
    int tutorialLevelCount = 0;

    // Once: finds the scene's game-mode manager.
    void Initialize() override;

    void LoadLevel();
    void LoadLevel(int levelIndex);
    void LoadNextLevel();
    void LoadRandom();
    int RandomizeLevelIndex();
    void SetRandomLevelIndex();
    void SetCurrentLevelIndex(int index);
    void SetPreviousLevelList(const std::queue<int32_t>& queue) { previousLevelList = queue; }

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool IsRandom() const { return _isRandom; }
    void SetIsRandom(bool isRandom) { _isRandom = isRandom; }
    LevelMono* CurrentLevel() const { return _currentLevel.get(); }

    std::queue<int32_t> previousLevelList;

    // Raised first when a level is about to be loaded (the current one is being left): what is
    // still owed for the level being left (coins in flight) is paid here, before the game
    // saves and reloads the money in OnBeforeLevelLoad.
    platform::Event<> OnLevelLeaving;
    platform::Event<> OnBeforeLevelLoad;
    platform::Event<const AfterLevelLoadEventArgs&> OnAfterLevelLoad;

protected:
    void InstantiateListLevel(int levelIndex);
    void LoadRaceLevel();

    int _currentLevelIndex = 0;
    bool _isRandom = false;
    bool _isInitialized = false;
    platform::Ref<LevelMono> _currentLevel;
    CollaboratorRef<ILevelGameModes> _gameModeManager;
};

class LevelManager : public BaseLevelManager {};

}  // namespace Game
