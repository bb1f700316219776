/*
 * Starts one routine that waits, finds the active scene in the list of registered scene names and
 * loads the scene after it.
 */
#include "presentation/loading/logo_screen.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/scene_loader.h"

namespace Game {

void LogoScreen::Start() {
    StartRoutine(LoadNextScene());
}

platform::Routine LogoScreen::LoadNextScene() {
    co_await platform::WaitForSeconds{delayTime};
    platform::SceneLoader* loader = platform::SceneLoader::Current();
    if (!loader) co_return;
    const std::vector<std::string> build = platform::SceneLoader::RegisteredNames();
    const auto active = std::find(build.begin(), build.end(), loader->activeSceneName());
    if (active == build.end()) {
        platform::log::Error("the logo scene " + loader->activeSceneName() + " is not in the build list");
        co_return;
    }
    // The position in the registered names serves as the scene index: an active scene at position
    // 0 loads scene 1.
    loader->LoadScene(static_cast<int>(active - build.begin()) + 1);
}

}  // namespace Game
