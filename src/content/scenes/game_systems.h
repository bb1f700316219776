#pragma once
// The engine systems every game runtime needs (input, tweens, physics, ...), added in
// their frame order. The program and the game-scene tests both call this.

#include "platform/input/screen_view.h"

namespace platform {
class Runtime;
}

namespace Game::Content {

// The shapes of the game's view in a window (width / height): from a tall phone (9:18) to
// the usual 9:16; a wider or taller window shows the view in the middle with bars, so the
// screens and the 3D view keep the layout they were made for.
inline constexpr platform::ViewAspectRange kGameViewAspect{0.5f, 0.5625f};

void InstallGameSystems(platform::Runtime& runtime);

}  // namespace Game::Content
