#pragma once
// GameModeManager: the one object of the whole run that knows the game modes and switches
// between the main game and a mode's own scene. Kept across scene loads; a second manager
// (created when the first scene is built again) removes itself at once.
//
// ChangeGameMode(mode): nothing when the system is off (remote "gm_enable_game_modes_system"),
// the mode is null or already current. Else the mode becomes current, the panel and the
// game-modes button close, the return button shows only for an auto-return mode entered without
// a loading screen, the start time is taken, "gm_changed" {"game_mode"} is sent,
// OnGameModeChangedAction raised and the mode's scene loaded (through its special or the common
// loading scene, with TargetSceneToLoad set, when it uses a loading screen).
// ReturnMainGame(): nothing when the system is off or no mode is current. Else
// "gm_returned_to_main_game" {"game_mode", "duration" = whole seconds since the switch} is sent,
// the mode cleared, the panel and the return button closed, OnReturnedToMainGameAction raised
// and the main scene loaded (through the common loading scene when the mode used one).
// Quitting while a mode is current sends "gm_changed" with the name and the duration.
// Times are engine (game) time.
//
// As the level's game-mode collaborator it takes the displayed level number, shows the return
// button in a mode and the game-modes button in the main game (from GameModeShowLevelNumber
// on) and closes them when the level starts.

#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "race/modes/game_mode_data.h"
#include <nlohmann/json.hpp>
#include "shell/level/level_collaborators.h"

namespace Game {

class GameModeUI;

class GameModeManager : public platform::Component, public ILevelGameModes {
public:
    // Authored.
    ActiveGameModesData activeGameModesData;
    platform::Ref<GameModeUI> gameModeUI;

    static GameModeManager* Instance() { return _instance.get(); }

    const ActiveGameModesData& GameModesData() const { return activeGameModesData; }
    GameModeUI* GetGameModeUI() const { return gameModeUI.get(); }
    const std::shared_ptr<const GameModeData>& CurrentGameMode() const { return _currentGameMode; }
    // Makes `mode` current without loading a scene (the run that starts inside a mode): the
    // start time is taken and "gm_changed" sent as for a switch.
    void EnterWithoutSceneLoad(std::shared_ptr<const GameModeData> mode);

    std::string TargetSceneToLoad;
    int CurrentLevelNumber = 0;
    int GenericOfferCount = 0;

    // Remote switches, read each time.
    static bool EnableGameModeSystem();
    static int GameModeShowLevelNumber();
    static bool EnableEnableInter();
    static bool EnableSinglePlay();

    platform::Event<> OnGameModeChangedAction;
    platform::Event<> OnReturnedToMainGameAction;

    void ChangeGameMode(std::shared_ptr<const GameModeData> targetData);
    void ReturnMainGame();
    bool CheckGameModeButtonShow() const;

    // ILevelGameModes
    std::string CurrentGameModeName() const override;
    void SetCurrentLevelNumber(int levelNumber) override { CurrentLevelNumber = levelNumber; }
    void ShowReturnToMainGameButton() override;
    void ShowGameModesButton() override;
    void CloseGameModeButtonsAndPanel() override;
    int ShowLevelNumber() const override { return GameModeShowLevelNumber(); }
    bool InterstitialEnabled() const override { return EnableEnableInter(); }
    bool SinglePlayEnabled() const override { return EnableSinglePlay(); }
    void ReturnToMainGame() override { ReturnMainGame(); }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    int SecondsInMode() const;
    // "game_mode" and "duration" (whole seconds in the mode).
    nlohmann::ordered_json ModeAndDuration() const;
    void LoadScene(const std::string& name);

    std::shared_ptr<const GameModeData> _currentGameMode;
    double _startTime = 0.0;
    bool _isInstance = false;
    static inline platform::Ref<GameModeManager> _instance;
};

}  // namespace Game
