#pragma once
// The enemy ball template "Enemy" and the level object kind "enemy".
//
//   Enemy                   SplineFollower (level files: on its road at the placement, still
//                           until the enemy's locomotion starts it)
//     Ball                  kinematic Rigidbody, trigger sphere (sized by the scale handler),
//                           BallLocomotion, BallScaleHandler, BallManager, PlayerDetector,
//                           EnemyBase
//       Visual              scaled and spun with the ball
//         GreenSphere       the look while the player can eat it
//         RedSphere         the look while it is stronger (hidden at first)
//       LabelAnchor         placed above the ball by its scale
//         GreenPlate        label plate (green), a little behind the text
//         RedPlate          label plate (red, hidden at first)
//         Label             "L." and the number
//
// Level file values (all optional except numberLevel):
//   numberLevel     integer >= 1
//   damage          integer >= 0, default 3: levels the player loses crashing into it
//   speed           number >= 0.1: its full rolling speed (default: the "Enemy_Ball_Settings"
//                   asset)
//   crawl           number >= 0, default 0: its speed from the start of play until the player
//                   comes within `triggerDistance` along the track; then it rolls at full speed
//   triggerDistance number >= 0, default 30
//   rollFromStart   bool, default false: full speed from the start of play instead of crawling
//   towardPlayer    bool, default false: rolls towards the start of its road
// Speeds are world units per second, distances world units along the road.

#include <optional>

#include "platform/scene/scene.h"

namespace Game {

inline constexpr const char* kEnemyTemplateName = "Enemy";
inline constexpr const char* kEnemyKindName = "enemy";

struct EnemyTemplateValues {
    static constexpr int kDamage = 3;
    static constexpr float kTriggerDistance = 30.0f;
    static constexpr float kPlateDepthBehindText = 0.05f;  // plates drawn behind the label text
};

struct EnemySetup {
    int numberLevel = 1;
    int damage = EnemyTemplateValues::kDamage;
    std::optional<float> speed;
    float crawlSpeed = 0.0f;
    bool rollFromStart = false;
    float triggerDistance = EnemyTemplateValues::kTriggerDistance;
    bool towardPlayer = false;
};

// Builds an enemy under `parent` (its follower on no road yet) and answers its root.
platform::GameObject& BuildEnemy(platform::Scene& scene, platform::Transform* parent,
                                 const EnemySetup& setup);

// Registers the template and the level object kind.
void RegisterEnemyKinds();

}  // namespace Game
