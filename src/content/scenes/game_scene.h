#pragma once
// The game scene "GameScene": the managers of the main game and its level templates.
// RegisterGameContent() registers the scene and every template once per process; the level
// templates come from the level files (docs/levels.md). When a level file is rejected, loading
// the scene stops start-up with the file's message.

#include <string>

namespace Game::Content {

inline constexpr const char* kGameSceneName = "GameScene";

void RegisterGameContent();

}  // namespace Game::Content
