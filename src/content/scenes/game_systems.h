#pragma once
// The engine systems every game runtime needs (input, tweens, physics, ...), added in
// their frame order. The program and the game-scene tests both call this.

namespace platform {
class Runtime;
}

namespace Game::Content {

void InstallGameSystems(platform::Runtime& runtime);

}  // namespace Game::Content
