/*
 * Registers the track's object kinds once per process and equips the player's ball to break doors.
 * The two functions share no state: the first serves level loading, the second is applied to a
 * ball tree that has already been built.
 */
#include "content/track/track_content.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "track/boosts/speed_pad_kind.h"
#include "track/breakables/breakable_actor.h"
#include "track/collectables/collectable_template.h"
#include "track/enemies/enemy_template.h"
#include "track/obstacles/obstacle_kinds.h"
#include "track/ramps/ramp_kinds.h"
#include "track/road/road_switch_kind.h"
#include "track/triggers/fail_trigger_kind.h"

namespace Game::Content {

void RegisterTrackContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCollectableKinds();
    RegisterEnemyKinds();
    RegisterRoadKinds();
    RegisterObstacleKinds();
    RegisterRampKinds();
    RegisterSpeedPadKind();
    RegisterFailTriggerKind();
}

void AddTrackAbilitiesToPlayerBall(platform::GameObject& playerBallRoot) {
    // Only direct children are searched, and the first "Ball" ends the search. A ball nested
    // deeper is not found and leads to the warning.
    for (platform::Transform* child : playerBallRoot.transform().children()) {
        if (child->gameObject().name() == "Ball") {
            child->gameObject().AddComponent<BreakableActor>();
            return;
        }
    }
    platform::log::Warning("the player's ball template has no 'Ball' object; it cannot break doors");
}

}  // namespace Game::Content
