/*
 * Looks the game manager up anew on each call, so no pointer to it is kept between calls.
 */
#include "track/detection/economy_scaling.h"

#include "shell/level/level_game_manager.h"
#include "shell/level/random_level_scaling.h"

namespace Game {

int64_t ScaleTrackValue(int64_t value, bool canExclude) {
    ILevelGameManager* gameManager = ILevelGameManager::Find();
    return gameManager ? GeneralHelper::ConvertToScaledScore(value, *gameManager, canExclude) : value;
}

}  // namespace Game
