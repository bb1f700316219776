/*
 * Holds the loading flag up while a loading scene waits and then loads the scene that the game
 * mode manager names. Start raises the flag and destruction lowers it, so it stays up through the
 * scene change.
 */
#include "race/modes/game_mode_loading_screen.h"

#include "platform/scene/scene_loader.h"
#include "race/modes/game_mode_manager.h"
#include "shell/state/loading_state_handler.h"
#include "track/helpers/between_scenes_value_setter.h"

namespace Game {

void GameModeLoadingScreen::Start() {
    LoadingStateHandler::ChangeLoadingStatus(true);
    StartRoutine(LoadTarget());
}

platform::Routine GameModeLoadingScreen::LoadTarget() {
    co_await platform::WaitForSeconds{additionalWaitDuration};
    // Looked up after the wait, so a target set during the delay still counts.
    GameModeManager* manager = GameModeManager::Instance();
    platform::SceneLoader* loader = platform::SceneLoader::Current();
    if (!manager || !loader) co_return;
    const std::string& target = manager->TargetSceneToLoad.empty() ? manager->GameModesData().MainGameSceneName()
                                                                   : manager->TargetSceneToLoad;
    loader->LoadScene(target);
}

void GameModeLoadingScreen::OnDestroy() {
    if (BetweenScenesValueSetter* setter = BetweenScenesValueSetter::Instance()) {
        // The delayed clear is left to another object, since this component is going away and
        // cannot run the timer itself.
        setter->SetLoadingScreenValueLate(kClearLoadingFlagSeconds, false);
    } else {
        LoadingStateHandler::ChangeLoadingStatus(false);
    }
}

}  // namespace Game
