/*
 * Scales an object from the size it had at start rather than its current one, so changes do not
 * accumulate; an amount of 0.5 gives the starting size.
 */
#include "player/scale_sync.h"

#include "player/player_manager.h"

namespace Game {

void ScaleSync::Start() {
    _defaultScale = transform().localScale();
    Follow();
}

void ScaleSync::OnDisable() {
    _scaleChanged.Reset();
}

void ScaleSync::Follow() {
    PlayerManager* player = PlayerManager::Instance();
    // With no player at this point nothing is followed, and there is no later attempt.
    if (!player) return;
    _scaleChanged = player->OnScaleChanged.SubscribeScoped(
        [this](float scaleAmount) { transform().SetLocalScale(_defaultScale * scaleAmount * 2.0f); });
}

}  // namespace Game
