#pragma once
// The game scene "GameScene": the managers of the main game and its level templates.
// RegisterGameContent() registers the scene and every template once per process.

#include <string>

namespace Game::Content {

inline constexpr const char* kGameSceneName = "GameScene";

void RegisterGameContent();

}  // namespace Game::Content
