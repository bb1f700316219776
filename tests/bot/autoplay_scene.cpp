/*
 * Joins strings into the JSON text of a level whose road runs through three points, such as 0, 60
 * and 120 for length 120; objects are pasted in as given, so an empty string yields an empty list.
 */
#include "autoplay_scene.h"

namespace autoplay_test {

std::string StraightLevel(float length, const std::string& objects) {
    const std::string end = std::to_string(length);
    const std::string middle = std::to_string(0.5f * length);
    return R"({
  "minPlayerLevel": 1, "maxPlayerLevel": 30, "bonusStage": "Default",
  "look": {"road": "#6C4F7D", "roadSide": "#FFD166", "skyTop": "#FF7E5F", "skyHorizon": "#FEB47B",
           "fog": "#FEC89A"},
  "mainRoad": {"width": 8, "points": [[0, 0, 0], [0, 0, )" +
           middle + R"(], [0, 0, )" + end + R"(]]},
  "objects": [)" +
           objects + "]}";
}

}  // namespace autoplay_test
