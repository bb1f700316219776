/*
 * Registers the placeable object kinds by calling each kind's own register function, and
 * separately fits a player ball tree with the components that doors and advertisement triggers
 * look for. The two functions share no state: the first guards itself with a static flag, the
 * second works on the tree it is given.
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
#include "ads/inter_ad_trigger_target.h"
#include "track/triggers/ad_trigger_point_kind.h"
#include "track/triggers/fail_trigger_kind.h"

namespace Game::Content {

void RegisterTrackContent() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations run, so even a nested call registers nothing twice.
    registered = true;
    RegisterCollectableKinds();
    RegisterEnemyKinds();
    RegisterRoadKinds();
    RegisterObstacleKinds();
    RegisterRampKinds();
    RegisterSpeedPadKind();
    RegisterFailTriggerKind();
    RegisterAdTriggerPointKind();
}

void AddTrackAbilitiesToPlayerBall(platform::GameObject& playerBallRoot) {
    // Only direct children are checked, and the first "Ball" ends the search.
    for (platform::Transform* child : playerBallRoot.transform().children()) {
        if (child->gameObject().name() == "Ball") {
            child->gameObject().AddComponent<BreakableActor>();
            // The player's ball is what the advertisement trigger points look for.
            child->gameObject().AddComponent<InterAdTriggerTarget>();
            return;
        }
    }
    platform::log::Warning("the player's ball template has no 'Ball' object; it cannot break doors");
}

}  // namespace Game::Content
