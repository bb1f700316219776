/*
 * Opens the hidden benchmark window and attaches a renderer for it to a game whose runtime already
 * exists.
 */
#include "game/windowed_game.h"

#include <cstdlib>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_system.h"

namespace bench_game {

platform::WindowOptions BenchWindowOptions() {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::WindowOptions options;
    options.size = {540, 960};
    options.hidden = true;
    options.vsync = false;
    return options;
}

platform::WindowOpenResult OpenBenchWindow() {
    return platform::Window::TryOpen(BenchWindowOptions());
}

platform::RenderSystem& AddRenderer(HeadlessGame& game, platform::Window& window) {
    auto& renderer = game.runtime().AddSystem<platform::RenderSystem>(window, platform::RenderSystemOptions{});
    // Without a current interface system, the renderer is still returned, just with no draw list.
    if (auto* ui = platform::ui::UiSystem::Current()) {
        ui->SetScreenSize(glm::vec2(window.size()));
        renderer.SetUiDrawList(&ui->drawList());
    }
    return renderer;
}

}  // namespace bench_game
