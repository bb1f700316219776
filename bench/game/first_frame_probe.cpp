// bench_first_frame_probe: a fresh process's start to the game's first presented frame, for
// BM_ProcessStartToFirstWindowedFrame. It opens the window and its GL context, starts the
// services, the runtime with the game's systems and the renderer, loads the game scene, steps
// one frame, presents it, waits for the GPU and leaves at once (no teardown, nothing written):
// the parent's wall-clock time from fork to exit is the start to the first presented frame.
// Exit 0 when the frame was presented, 1 without a GL context.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/windowed_game.h"

int main() {
    platform::WindowOpenResult opened = bench_game::OpenBenchWindow();
    if (!opened) {
        std::fprintf(stderr, "no GL context: %s\n", opened.error.c_str());
        return 1;
    }
    auto game = std::make_unique<bench_game::HeadlessGame>(1);
    game->CreateRuntime();
    platform::RenderSystem& renderer = bench_game::AddRenderer(*game, *opened.window);
    bench_game::HeadlessGame::RegisterContent();
    game->LoadGameScene();
    game->Step();
    opened.window->Present();
    renderer.WaitForGpu();
    std::fflush(nullptr);
    std::_Exit(0);
}
