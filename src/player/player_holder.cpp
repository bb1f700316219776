/*
 * Creates the ball from a named template and brings it up in a fixed order: follower and parent
 * first, then Init, then the camera setter, then the event, so OnPlayerCreated listeners get an
 * initialized ball.
 */
#include "player/player_holder.h"

#include "platform/core/errors.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "player/player_manager.h"

namespace Game {

platform::Ref<PlayerHolder> PlayerHolder::_instance;

PlayerHolder* PlayerHolder::Instance() {
    return _instance.get();
}

void PlayerHolder::Awake() {
    _instance.Reset(this);
    // A follower set before Awake is kept.
    if (!_follower) _follower.Reset(GetComponent<platform::SplineFollower>());
}

void PlayerHolder::Start() {
    if (!platform::Templates::Has(ballTemplate)) {
        throw platform::FatalError("PlayerHolder: no ball template named \"" + ballTemplate + "\"");
    }
    platform::GameObject* ball = platform::Templates::Instantiate(ballTemplate, &transform());
    if (!ball)
        throw platform::FatalError("PlayerHolder: ball template \"" + ballTemplate + "\" built nothing");
    ball->transform().SetLocalPosition(glm::vec3(0.0f));
    Game::PlayerManager* manager = ball->GetComponentInChildren<Game::PlayerManager>(true);
    if (!manager) {
        throw platform::FatalError("PlayerHolder: ball template \"" + ballTemplate +
                                   "\" has no PlayerManager");
    }
    _playerManager.Reset(manager);
    manager->SetFollower(Follower());
    manager->SetFollowerParent(&transform());
    manager->Init();
    // Init is what looks up the camera-target setter in the ball's tree, so this call has to
    // follow it.
    manager->SetPlayerCameraTargetCopyTransformAndInit(&transform());
    OnPlayerCreated.Raise();
}

}  // namespace Game
