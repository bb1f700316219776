#pragma once
// The game modes' interface, kept with the manager across scene loads:
//   GameModeUI       the root canvas, the game-modes button (start screen), the panel of mode
//                    cards with its back button, and the button that returns to the main game
//   GameModeUIPanel  the panel root, the parent of the cards, the back button
//   GameModeUICard   one mode's card: name, picture caption, the button that enters the mode,
//                    the lock overlay with "等级" and the unlock level
// Awake wires the buttons and closes the panel, the return button and the game-modes button;
// Start spawns one card per mode (once). Opening the panel re-checks every card's lock against
// the displayed level number. A race card unlocks at remote "gm_race_unlock_level" (default the
// mode's openingLevel); other cards never lock unless permanently locked.

#include <map>
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "race/modes/game_mode_data.h"

namespace Game {

class GameModeUICard : public platform::Component {
public:
    static constexpr const char* kUnlockPrefix = "等级";

    platform::Ref<platform::ui::Text> nameTextField;
    platform::Ref<platform::ui::Text> gameModeImage;
    platform::Ref<platform::ui::Button> sceneChangeButton;
    platform::Ref<platform::GameObject> lockRoot;
    platform::Ref<platform::ui::Text> unlockTextField;

    const std::shared_ptr<const GameModeData>& MyData() const { return _myData; }
    int TargetLevel() const { return _targetLevel; }
    bool Locked() const { return _locked; }

    // Once per card.
    void BuildCard(std::shared_ptr<const GameModeData> data);
    void CheckLock(int currentLevel);
    void Lock();
    void Unlock();
    void ChangeScene();

private:
    std::shared_ptr<const GameModeData> _myData;
    int _targetLevel = 0;
    bool _locked = false;
    platform::ScopedSubscription _click;
};

class GameModeUIPanel : public platform::Component {
public:
    platform::Ref<platform::GameObject> gameModesPanelRoot;
    platform::Ref<platform::GameObject> gameModeSpawnRoot;
    platform::Ref<platform::ui::Button> backButton;
};

class GameModeUI : public platform::Component {
public:
    // Authored (BuildGameModeUI fills them).
    platform::Ref<platform::GameObject> rootCanvas;
    platform::Ref<platform::ui::Button> gameModesPanelButton;
    platform::Ref<GameModeUIPanel> gameModesPanel;
    std::string cardPrefab;  // card template name
    const ActiveGameModesData* activeGameModesData = nullptr;
    platform::Ref<platform::ui::Button> returnToMainGameButton;

    const std::map<std::string, platform::Ref<GameModeUICard>>& SpawnedGameModeDict() const { return _spawned; }

    void SpawnGameModes();
    void OpenGameModesPanel();
    void CloseGameModesPanel();
    void OpenGameModesButton();
    void CloseGameModesButton();
    void OpenReturnToMainGameButton();
    void CloseReturnToMainGameButton();
    void OpenRootCanvas();
    void CloseRootCanvas();
    void ClearSpawnedCards();
    void OnGameModesPanelButtonPressed() { OpenGameModesPanel(); }
    void OnReturnToMainGame();

    bool PanelOpen() const;
    bool GameModesButtonShown() const;
    bool ReturnButtonShown() const;

    void Awake() override;
    void Start() override;

private:
    std::map<std::string, platform::Ref<GameModeUICard>> _spawned;
    platform::ScopedSubscription _panelButton;
    platform::ScopedSubscription _backButton;
    platform::ScopedSubscription _returnButton;
};

// Builds the interface under `manager`'s object (its own canvas, drawn above the level
// screens) and puts it into manager.gameModeUI; registers the common card template.
class GameModeManager;
void BuildGameModeUI(GameModeManager& manager);
inline constexpr const char* kGameModeCardTemplate = "GameModeCard";

}  // namespace Game
