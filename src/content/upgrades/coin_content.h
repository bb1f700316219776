#pragma once
// The flying coins of the game scene: the coin template ("Coin": a gold disc, no touch target),
// its pool in the scene's PoolManager (30 copies, growing by 10), and the coin layer (a canvas
// above the level screens, below the fader) with the CoinSpawner, whose coins fly to the money
// counter of the level screens.

namespace platform {
class Scene;
}

namespace Game {
class CoinSpawner;
class PoolManager;
}  // namespace Game

namespace Game::Content {

inline constexpr const char* kCoinTemplateName = "Coin";

// Registers the coin template (once per process) and adds the coin pool to `pools` (before the
// pools are spawned on the manager's first lookup).
void AddCoinPool(PoolManager& pools);
CoinSpawner& BuildCoinLayer(platform::Scene& scene);

}  // namespace Game::Content
