#include "browser_main_loop.h"

#include <emscripten.h>

#include <memory>
#include <optional>

#include "game_host.h"
#include "platform/storage/browser_storage.h"

namespace bouncefold_app {
namespace {

bool running = false;

// One animation frame. `data` is the GameRun, owned by the loop until the run ends.
void StepFrame(void* data) {
    auto* run = static_cast<GameRun*>(data);
    if (run->StepFrame()) return;
    emscripten_cancel_main_loop();
    const int exitCode = run->Finish();
    delete run;
    running = false;
    TellThePageTheGameEnded(exitCode);
}

}  // namespace

bool GameRunsInBrowser() { return running; }

void TellThePageTheGameEnded(int exitCode) {
    platform::PersistBrowserStorage();
    EM_ASM({
        if (Module.gameEnded) Module.gameEnded($0);
    }, exitCode);
}

int StartGameInBrowser(const Options& options) {
    auto run = std::make_unique<GameRun>(/*browserPaced=*/true);
    if (std::optional<int> failed = run->Start(options)) return *failed;
    running = true;
    // 0: at the browser's display rate (requestAnimationFrame); main returns at once.
    emscripten_set_main_loop_arg(StepFrame, run.release(), 0, /*simulate_infinite_loop=*/false);
    return 0;
}

}  // namespace bouncefold_app
