#pragma once
// The bonus stage's templates (platform::Templates) and its place in every level.
//
//   "BonusStage"            BonusManager on the stage root (its positioner stands it at the
//     BonusPath             track's end) and the straight stage path along its +z
//   "BonusTypeDefault"      the default rule set, with its end and high-score post
//   "BonusTypeAlternative"  the alternative rule set, with its end and high-score post
//   "BonusWallDefault"      a solid block of 4 BonusCube pieces with "Lv n" over it
//   "BonusWallAlternative"  a row of 3 BonusBreakable pieces with the wall's number
//   "BonusCube", "BonusBreakable"   the pieces
//   "BonusRoad"             a road piece (8 wide, 2 long before its stretch)
//   "BonusEnd"              the finish plate and the three podium variants
//   "BonusEndPodium A/B/C"  the podium variants
//   "BonusHighScore"        the high-score post
//   "BonusEffect ..."       the bursts the stage plays (BonusEffects)
// Rows take their colours from a green-yellow-orange-red gradient along the row (RowGradient).
//
// InstallBonusStage() registers them (once per process; later calls do nothing) and installs
// the level builder's bonus stage hook: every level built from a level file then gets a
// "BonusHolder" under its root, attached at the end of its main road, that creates the stage
// named by the level's "bonusStage" ("Default" is the stage above; an unknown name is logged
// and the default stage is used, so that every level can be completed).

#include <string>
#include <string_view>

#include "bonus/stage/color_gradient.h"

namespace platform {
class GameObject;
class Scene;
class SplineComputer;
class Transform;
}  // namespace platform

namespace Game {

struct BonusTemplateNames {
    static constexpr const char* Stage = "BonusStage";
    static constexpr const char* TypeDefault = "BonusTypeDefault";
    static constexpr const char* TypeAlternative = "BonusTypeAlternative";
    static constexpr const char* WallDefault = "BonusWallDefault";
    static constexpr const char* WallAlternative = "BonusWallAlternative";
    static constexpr const char* Cube = "BonusCube";
    static constexpr const char* Breakable = "BonusBreakable";
    static constexpr const char* Road = "BonusRoad";
    static constexpr const char* End = "BonusEnd";
    static constexpr const char* HighScore = "BonusHighScore";
    static constexpr const char* PodiumPrefix = "BonusEndPodium ";
    // Effects.
    static constexpr const char* WallBurst = "BonusEffect WallBurst";
    static constexpr const char* HighScoreBurst = "BonusEffect HighScoreBurst";
    static constexpr const char* BreakBurst = "BonusEffect BreakBurst";
    static constexpr const char* MoneyBurst = "BonusEffect MoneyBurst";
};

// The level files' name of the one stage there is.
inline constexpr std::string_view kDefaultBonusStageName = "Default";
// A level whose main road ends without a bonus stage (race levels end at their finish line).
inline constexpr std::string_view kNoBonusStageName = "None";

void RegisterBonusStageTemplates();
// RegisterBonusStageTemplates, then the level builder's hook (see above).
void InstallBonusStage();

// The stage template for a level's "bonusStage" name (the default stage for "Default", an
// empty name and, with a logged error, any unknown name).
std::string BonusStageTemplateFor(std::string_view bonusStageName);

// Adds a BonusHolder under `levelRoot`, attached at the end (fraction 1) of `mainRoad`, that
// creates `stageTemplate` when it starts. The level builder's hook calls it; scenes built in
// code may too.
platform::GameObject& AddBonusHolder(platform::Scene& scene, platform::Transform& levelRoot,
                                     platform::SplineComputer& mainRoad, const std::string& stageTemplate);

// The colours along a row of walls.
const ColorGradient& RowGradient();

}  // namespace Game
