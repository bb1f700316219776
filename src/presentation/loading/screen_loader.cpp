/*
 * Raises the loading flag and shows the canvas, then waits in a routine and loads the target scene
 * by name. The flag is lowered from OnDestroy rather than after the load call, so it stays up
 * until this scene goes away.
 */
#include "presentation/loading/screen_loader.h"

#include "platform/scene/scene_loader.h"
#include "remote/monetization_remote_keys.h"
#include "remote/publisher_extension.h"
#include "shell/state/loading_state_handler.h"
#include "track/helpers/between_scenes_value_setter.h"

namespace Game {

void ScreenLoader::Start() {
    LoadingStateHandler::ChangeLoadingStatus(true);
    LoadScene();
}

void ScreenLoader::LoadScene() {
    if (platform::GameObject* canvas = canvasGO.get()) canvas->SetActive(true);
    StartRoutine(LoadAsyncScene());
}

float ScreenLoader::WaitSeconds() const {
    if (!canDelay) return delayTime;
    return PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::DelayFirstLoadingDuration, 1.0f);
}

platform::Routine ScreenLoader::LoadAsyncScene() {
    const float wait = WaitSeconds();
    if (wait != 0.0f) co_await platform::WaitForSeconds{wait};
    if (platform::SceneLoader* loader = platform::SceneLoader::Current()) loader->LoadScene(targetSceneName);
}

void ScreenLoader::OnDestroy() {
    // The delayed clear is handed to the setter because this component is being destroyed and
    // cannot time the delay itself.
    if (BetweenScenesValueSetter* setter = BetweenScenesValueSetter::Instance()) {
        setter->SetLoadingScreenValueLate(kClearLoadingFlagSeconds, false);
    } else {
        LoadingStateHandler::ChangeLoadingStatus(false);
    }
}

}  // namespace Game
