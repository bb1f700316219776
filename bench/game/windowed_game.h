#pragma once
// The game's window for benchmarks: a 540x960 hidden window without vsync (an offscreen one on
// SDL_VIDEODRIVER=offscreen, which OpenBenchWindow sets unless the variable says otherwise),
// and the renderer added to a HeadlessGame's runtime with the interface drawn into it.

#include "game/headless_game.h"
#include "platform/render/render_system.h"
#include "platform/window/window.h"

namespace bench_game {

// The benchmarks' window: 540x960, hidden, no vsync; sets SDL_VIDEODRIVER=offscreen unless set.
platform::WindowOptions BenchWindowOptions();
platform::WindowOpenResult OpenBenchWindow();
// Call after HeadlessGame::CreateRuntime.
platform::RenderSystem& AddRenderer(HeadlessGame& game, platform::Window& window);

}  // namespace bench_game
