#pragma once
// The scenes before the game scene: "LogoScene" (the game's name on a plain backdrop, 2 s)
// and "LoadingScene" (the loading label with its dots; the remote first-loading delay,
// 1 s by default), then "GameScene". RegisterIntroScenes registers both before the game
// scene so that the build order is logo, loading, game.

namespace Game::Content {

inline constexpr const char* kLogoSceneName = "LogoScene";
inline constexpr const char* kLoadingSceneName = "LoadingScene";

// Once per process, before the game scene is registered.
void RegisterIntroScenes();

}  // namespace Game::Content
