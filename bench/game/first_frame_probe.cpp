// bench_first_frame_probe: a fresh process's start to the game's first presented frame, for
// BM_ProcessStartToFirstWindowedFrame. It starts as the game's windowed start does: the
// services over a fresh data folder, the window and its GL context opened while the content
// registers (OpenWindowWhileContentRegisters), the runtime with the game's systems and the
// renderer, the game scene; then it steps one frame, presents it, waits for the GPU and leaves
// at once (no teardown, nothing written).
// Standard output: one line per step reached, "<step> <steady clock in ns>" (main, window,
// renderer, scene, presented), which the parent measures from its fork.
// Exit 0 when the frame was presented, 1 without a GL context.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/scenes/windowed_start.h"
#include "game/windowed_game.h"

namespace {

void Reached(const char* step) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %lld\n", step,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace

int main() {
    Reached("main");
    auto game = std::make_unique<bench_game::HeadlessGame>(1);
    platform::WindowOpenResult opened = Game::Content::OpenWindowWhileContentRegisters(bench_game::BenchWindowOptions());
    if (!opened) {
        std::fprintf(stderr, "no GL context: %s\n", opened.error.c_str());
        return 1;
    }
    Reached("window");
    game->CreateRuntime();
    platform::RenderSystem& renderer = bench_game::AddRenderer(*game, *opened.window);
    Reached("renderer");
    bench_game::HeadlessGame::RegisterContent();  // registered while the window opened
    game->LoadGameScene();
    Reached("scene");
    game->Step();
    opened.window->Present();
    renderer.WaitForGpu();
    Reached("presented");
    std::fflush(nullptr);
    std::_Exit(0);
}
