/*
 * Puts one racer into its lane and wires it up before the racer's own setup runs. Awake publishes
 * the instance and settles the follower, then Start calls CreatePlayer, which instantiates the
 * template, passes the references and settings down, and raises the creation event last.
 */
#include "race/racers/npc_player_holder.h"

#include "platform/core/errors.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "race/racers/npc_player_manager.h"

namespace Game {

platform::Ref<NpcPlayerHolder> NpcPlayerHolder::_instance;

NpcPlayerHolder* NpcPlayerHolder::Instance() {
    return _instance.get();
}

void NpcPlayerHolder::Awake() {
    _instance.Reset(this);
    // A follower given through SetFollower before this point is kept; the lookup only fills an
    // empty reference.
    if (!_follower) _follower.Reset(GetComponent<platform::SplineFollower>());
}

void NpcPlayerHolder::Start() {
    CreatePlayer();
}

void NpcPlayerHolder::CreatePlayer() {
    if (platform::SplineFollower* follower = Follower()) follower->SetMotionOffset(glm::vec2(0.0f));
    if (!platform::Templates::Has(playerParentPrefab)) {
        throw platform::FatalError("NpcPlayerHolder: no racer template named \"" + playerParentPrefab + "\"");
    }
    platform::GameObject* ball = platform::Templates::Instantiate(playerParentPrefab, &transform());
    if (!ball) throw platform::FatalError("NpcPlayerHolder: racer template \"" + playerParentPrefab + "\" built nothing");
    ball->transform().SetLocalPosition(glm::vec3(0.0f));
    NpcPlayerManager* racer = ball->GetComponentInChildren<NpcPlayerManager>(true);
    if (!racer) {
        throw platform::FatalError("NpcPlayerHolder: racer template \"" + playerParentPrefab +
                                   "\" has no NpcPlayerManager");
    }
    // Stored before the event, so listeners can already reach the racer through PlayerManager().
    _playerManager.Reset(racer);
    // The handover has to precede Init, which passes the follower and parent on to the physics
    // handler.
    racer->SetFollower(Follower());
    racer->SetFollowerParent(&transform());
    racer->AISettings = aiSettings;
    racer->StarterXOffset = startXOffset;
    racer->RacerOrder = racerOrder;
    racer->Init();
    OnPlayerCreated.Raise();
}

}  // namespace Game
