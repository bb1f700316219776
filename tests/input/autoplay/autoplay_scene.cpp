/*
 * Supplies bot tests with the track content that levels refer to and with the text of a simple
 * straight level to put objects on.
 */
#include "autoplay_scene.h"

#include "bonus/templates/bonus_templates.h"
#include "track/boosts/speed_pad_kind.h"
#include "track/collectables/collectable_template.h"
#include "track/enemies/enemy_template.h"
#include "track/obstacles/obstacle_kinds.h"
#include "track/ramps/ramp_kinds.h"
#include "track/road/road_switch_kind.h"
#include "track/triggers/fail_trigger_kind.h"

namespace autoplay_test {

void RegisterTrackContent() {
    // The registrations are process-wide while many tests may ask for them, so only the first call
    // does the work.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Game::RegisterCollectableKinds();
    Game::RegisterEnemyKinds();
    Game::RegisterObstacleKinds();
    Game::RegisterRampKinds();
    Game::RegisterRoadKinds();
    Game::RegisterSpeedPadKind();
    Game::RegisterFailTriggerKind();
    Game::InstallBonusStage();
}

// `objects` is pasted between the brackets: comma-separated JSON objects without a trailing comma,
// or nothing for an empty road. A length of 100 gives points at z 0, 50.000000 and 100.000000.
std::string StraightLevel(float length, const std::string& objects) {
    const std::string end = std::to_string(length);
    const std::string middle = std::to_string(0.5f * length);
    return R"({
  "minPlayerLevel": 1, "maxPlayerLevel": 30, "bonusStage": "Default",
  "look": {"road": "#6C4F7D", "roadSide": "#FFD166", "skyTop": "#FF7E5F", "skyHorizon": "#FEB47B",
           "fog": "#FEC89A"},
  "mainRoad": {"width": 8, "points": [[0, 0, 0], [0, 0, )" +
           middle + R"(], [0, 0, )" + end + R"(]]},
  "objects": [)" + objects +
           "]}";
}

}  // namespace autoplay_test
