/*
 * Looks the game manager up afresh on each call; without a current scene the answer is null.
 */
#include "shell/level/level_game_manager.h"

#include "platform/scene/scene.h"

namespace Game {

ILevelGameManager* ILevelGameManager::Find() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindFirst<ILevelGameManager>() : nullptr;
}

}  // namespace Game
