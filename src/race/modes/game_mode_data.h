#pragma once
// GameModeData: one game mode besides the main game (the race is named "Race"): its scene,
// its card, its unlock level (displayed level number) and how it is entered.
// ActiveGameModesData: the main game's scene, the common loading scene and the modes.

#include <memory>
#include <string>
#include <vector>

namespace Game {

struct GameModeData {
    std::string sceneName;
    std::string gameModeName;
    bool usePreMadeButton = false;
    std::string gameModeButton;  // template name of the mode's own card (usePreMadeButton)
    std::string gameModeSprite;  // caption drawn on the common card in place of a picture
    bool useAutoReturnToMainMenuButton = false;
    bool isPermanentlyLocked = false;
    int openingLevel = 1;
    bool useLoadingScreen = false;
    bool useSpecialLoadingScene = false;
    std::string specialLoadingSceneName;

    const std::string& SceneName() const { return sceneName; }
};

struct ActiveGameModesData {
    std::string mainGameSceneName;
    std::string loadingSceneName;
    std::vector<std::shared_ptr<const GameModeData>> activeGameModeList;

    const std::string& MainGameSceneName() const { return mainGameSceneName; }
    const std::string& LoadingSceneName() const { return loadingSceneName; }
    // The mode named `name`, or null.
    std::shared_ptr<const GameModeData> Find(const std::string& name) const {
        for (const auto& mode : activeGameModeList)
            if (mode && mode->gameModeName == name) return mode;
        return nullptr;
    }
};

}  // namespace Game
