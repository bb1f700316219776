/*
 * Connects the kind names of level files to templates through one table. Each row yields two
 * callbacks: one reads the level's values into an ObstacleConfig, the other instantiates the
 * template, places it and writes the config over the template's settings. The row's Extra selects
 * the additional values, so Read and ApplyExtra must stay in step: a new Extra needs a case in
 * both.
 */
#include "track/obstacles/obstacle_kinds.h"

#include <cmath>
#include <string>

#include "platform/core/errors.h"
#include "platform/scene/templates.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/mover_and_rotator.h"
#include "track/helpers/rotator.h"
#include "track/helpers/up_down_mover.h"
#include "track/obstacles/bump_obstacle.h"
#include "track/obstacles/obstacle_base.h"
#include "track/obstacles/obstacle_templates.h"

namespace Game {
namespace {

using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;
using V = ObstacleTemplateValues;

// What the kinds may add to the common values.
enum class Extra { None, Spin, Roll, Bob, Slow };

// One row of the kind table. The defaults apply when a level leaves the value out; defaultSpeed is
// read only for Spin, Roll and Bob, and is 0 in the other rows.
struct ObstacleKindEntry {
    const char* kind;
    const char* templateName;
    int defaultDamage;
    Extra extra;
    float defaultSpeed;
};

// Carries the values from Read to Build. Fields that the entry's Extra does not read keep these
// initial values, and ApplyExtra does not use them for that kind.
struct ObstacleConfig {
    int damage = 1;
    int hitLimit = 1;
    bool singleHit = true;
    float speed = 0.0f;
    bool reverse = false;
    float travel = V::kSideSpikeTravel;
    float duration = 2.0f;
};

void Read(const ObstacleKindEntry& entry, LevelValues& values, ObstacleConfig& config) {
    config.damage = values.Int("damage", entry.defaultDamage, 1, 1000);
    config.hitLimit = values.Int("hitLimit", 1, 1, 100);
    config.singleHit = values.Bool("singleHit", true);
    // The key "speed" has a different unit by kind: Spin takes degrees per second, Roll and Bob
    // take units per second, hence the different ranges.
    switch (entry.extra) {
        case Extra::Spin:
            config.speed = values.Number("speed", entry.defaultSpeed, 10.0f, 720.0f);
            config.reverse = values.Bool("reverse", false);
            break;
        case Extra::Roll:
            config.speed = values.Number("speed", entry.defaultSpeed, 0.5f, 20.0f);
            config.travel = values.Number("travel", V::kSideSpikeTravel, 0.5f, 6.0f);
            break;
        case Extra::Bob:
            config.speed = values.Number("speed", entry.defaultSpeed, 0.5f, 20.0f);
            break;
        case Extra::Slow:
            config.duration = values.Number("duration", 2.0f, 0.1f, 10.0f);
            break;
        case Extra::None:
            break;
    }
}

// Writes the extra values to the component that uses them. If that component is not found, the
// template's own setting stays.
void ApplyExtra(const ObstacleKindEntry& entry, const ObstacleConfig& config, const LevelObjectBuild& build,
                GameObject& root) {
    switch (entry.extra) {
        case Extra::Spin:
            if (auto* spin = root.GetComponentInChildren<Rotator>(true)) {
                spin->rotateAngle = config.speed;
                // The direction is reversed through the axis, so rotateAngle stays positive either
                // way.
                if (config.reverse) spin->ReverseAxis();
            }
            break;
        case Extra::Roll:
            if (auto* roll = root.GetComponentInChildren<MoverAndRotator>(true)) {
                roll->moveSpeed = config.speed;
                // Towards the centre: a roller right of the centre (or on it) rolls left.
                const float towardsCentre = build.placement.side < 0.0f ? 1.0f : -1.0f;
                // The first transform is the far end of the roll, and front() relies on the
                // template having filled the list. With travel 3, a roller at side 1 gets x = -3
                // and one at side -1 gets x = 3; height and depth are kept.
                if (platform::Transform* reach = roll->transforms.front().get()) {
                    glm::vec3 p = reach->localPosition();
                    p.x = towardsCentre * config.travel;
                    reach->SetLocalPosition(p);
                }
            }
            break;
        case Extra::Bob:
            if (auto* bob = root.GetComponentInChildren<UpDownMover>(true)) bob->speed = config.speed;
            break;
        case Extra::Slow:
            if (auto* bump = root.GetComponent<BumpObstacle>()) bump->duration = config.duration;
            break;
        case Extra::None:
            break;
    }
}

GameObject& Build(const ObstacleKindEntry& entry, const LevelObjectBuild& build,
                  const ObstacleConfig& config) {
    GameObject* root = platform::Templates::Instantiate(entry.templateName, &build.parent);
    // A missing template throws with its name in the message rather than leaving the obstacle out
    // of the level.
    if (!root)
        throw platform::FatalError(std::string("the obstacle template ") + entry.templateName +
                                   " is missing");
    // Placing comes first because it yields the positioner that AttachToTrack needs.
    platform::SplinePositioner& positioner = build.PlaceOnRoad(*root);
    TrackParts::AttachToTrack(*root, positioner);
    if (auto* obstacle = root->GetComponent<ObstacleBase>()) {
        // This is the unscaled figure; ObstacleBase::Start applies the economy scaling to it.
        obstacle->damageAmount = config.damage;
        obstacle->HitLimitToDisable = config.hitLimit;
        obstacle->EnableSingleHit = config.singleHit;
    }
    ApplyExtra(entry, config, build, *root);
    return *root;
}

// Each damage default is the same constant that the template's builder writes, so leaving "damage"
// out changes nothing.
constexpr ObstacleKindEntry kKindEntries[] = {
    {"obstacle", ObstacleTemplateNames::kDefault, ObstacleDefaultDamage::kDefault, Extra::None, 0.0f},
    {"cylinder", ObstacleTemplateNames::kCylinder, ObstacleDefaultDamage::kCylinder, Extra::None, 0.0f},
    {"groundSpike", ObstacleTemplateNames::kGroundSpike, ObstacleDefaultDamage::kGroundSpike, Extra::None,
     0.0f},
    {"groundSpikeTriple", ObstacleTemplateNames::kGroundSpikeTriple,
     ObstacleDefaultDamage::kGroundSpikeTriple, Extra::None, 0.0f},
    {"rotatorCenter", ObstacleTemplateNames::kRotatorCenter, ObstacleDefaultDamage::kRotatorCenter,
     Extra::Spin, V::kRotatorCenterDegreesPerSecond},
    {"rotatorStick", ObstacleTemplateNames::kRotatorStick, ObstacleDefaultDamage::kRotatorStick, Extra::Spin,
     V::kRotatorStickDegreesPerSecond},
    {"sideSpike", ObstacleTemplateNames::kSideSpike, ObstacleDefaultDamage::kSideSpike, Extra::Roll,
     V::kSideSpikeSpeed},
    {"smasher", ObstacleTemplateNames::kSmasher, ObstacleDefaultDamage::kSmasher, Extra::Bob,
     V::kSmasherSpeed},
    {"bump", ObstacleTemplateNames::kBump, ObstacleDefaultDamage::kBump, Extra::Slow, 0.0f},
    {"stabba", ObstacleTemplateNames::kStabba, ObstacleDefaultDamage::kStabba, Extra::None, 0.0f},
    {"breakableDoor", ObstacleTemplateNames::kBreakableDoor, ObstacleDefaultDamage::kBreakableDoor,
     Extra::None, 0.0f},
};

}  // namespace

void RegisterObstacleKinds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterObstacleTemplates();
    // The loop variable refers to the table row itself, not to a copy. The table has static
    // storage, so the references captured by the callbacks stay valid after this function returns.
    for (const ObstacleKindEntry& entry : kKindEntries) {
        TrackParts::RegisterLevelKind<ObstacleConfig>(
            entry.kind,
            [&entry](LevelValues& values, ObstacleConfig& config) { Read(entry, values, config); },
            [&entry](const LevelObjectBuild& build, const ObstacleConfig& config) -> GameObject& {
                return Build(entry, build, config);
            });
    }
}

}  // namespace Game
