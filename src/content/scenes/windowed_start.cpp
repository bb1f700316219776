/*
 * Runs RegisterGameContent alongside the window's opening and returns the open result, which the
 * lambda writes into a local by reference.
 */
#include "content/scenes/windowed_start.h"

#include "content/scenes/game_scene.h"
#include "platform/core/run_alongside.h"

namespace Game::Content {

platform::WindowOpenResult OpenWindowWhileContentRegisters(const platform::WindowOptions& options) {
    platform::WindowOpenResult opened;
    platform::RunAlongside(RegisterGameContent, [&] { opened = platform::Window::TryOpen(options); });
    return opened;
}

}  // namespace Game::Content
