#pragma once
// The race mode's content: the racer template, the race level kinds, the game-mode manager
// with the race mode, the race scene's own pieces and the game-mode loading scene.

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace Game {
class UIManager;
}

namespace Game::Content {

inline constexpr const char* kRaceSceneName = "RaceScene";
inline constexpr const char* kGameModeLoadingSceneName = "GameModeLoadingScene";
inline constexpr const char* kRaceModeName = "Race";
// The race card's unlock level (displayed level number) when no remote value overrides it.
inline constexpr int kRaceOpeningLevel = 4;

// Once per process, before the level files are loaded (the race kinds validate them).
void RegisterRaceContent();
// The game-mode manager and its interface, kept across scene loads; only the first call of
// the run creates it.
void AddGameModes(platform::Scene& scene, const std::string& mainSceneName);
// The race scene's race levels (template names in play order) and its countdown under `ui`.
void AddRaceScenePieces(platform::Scene& scene, const std::vector<std::string>& raceLevels, UIManager& ui);
// Makes the race the current mode without a scene load (a run that starts in the race).
// False when the game modes are switched off remotely.
bool EnterRaceAtStart(platform::Scene& scene, const std::string& mainSceneName);

}  // namespace Game::Content
