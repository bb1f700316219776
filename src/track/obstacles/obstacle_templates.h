#pragma once
// The obstacle templates (platform::Templates), one per obstacle kind. Each root carries the
// obstacle component (its damage and hit limits at their defaults) and a child "Detector"
// (box trigger + PlayerDetector) sized to what hits; moving hazards move their detector with
// them. Roots face along the track: +z forward, +x right, +y up, origin on the road surface.
//
//   Obstacle_Default            a crate, 1.2 wide
//   Obstacle_Cylinder           a pillar, 1.2 across, 2 tall
//   Obstacle_GroundSpike        a spiked plate, 1.6 square
//   Obstacle_GroundSpikeTriple  three spiked plates in a row along the track (1.6 x 4.8)
//   Obstacle_RotatorCenter      a post whose bar (kRotatorCenterBarLength) sweeps round it
//                               (Rotator about y); the biggest ball passes at the road's edge
//   Obstacle_RotatorStick       a windmill stick (kRotatorStickLength) turning across the road
//                               about z, its hub kRotatorStickHubHeight above the road; the
//                               biggest ball passes it at the road's edge
//   Obstacle_SideSpike          a spiked roller that patrols sideways (MoverAndRotator)
//                               between its place and kSideSpikeTravel towards the centre
//   Obstacle_Smasher            a block whose bottom bobs between 0 and 3.2 above the road
//                               (UpDownMover)
//   Obstacle_Bump               a low hump across 2.4 of the road
//   Obstacle_Stabba             a blade standing in a slot; its Animator closes it ("Close")
//   Obstacle_BreakableDoor      a glass door 3.2 wide, 2.4 tall, with its BreakableController:
//                               the pane (the whole), 12 kinematic pieces (inactive) and a
//                               floor collider they land on

#include <string>

namespace Game {

namespace ObstacleTemplateNames {
inline constexpr const char* kDefault = "Obstacle_Default";
inline constexpr const char* kCylinder = "Obstacle_Cylinder";
inline constexpr const char* kGroundSpike = "Obstacle_GroundSpike";
inline constexpr const char* kGroundSpikeTriple = "Obstacle_GroundSpikeTriple";
inline constexpr const char* kRotatorCenter = "Obstacle_RotatorCenter";
inline constexpr const char* kRotatorStick = "Obstacle_RotatorStick";
inline constexpr const char* kSideSpike = "Obstacle_SideSpike";
inline constexpr const char* kSmasher = "Obstacle_Smasher";
inline constexpr const char* kBump = "Obstacle_Bump";
inline constexpr const char* kStabba = "Obstacle_Stabba";
inline constexpr const char* kBreakableDoor = "Obstacle_BreakableDoor";
}  // namespace ObstacleTemplateNames

struct ObstacleTemplateValues {
    static constexpr float kRotatorCenterDegreesPerSecond = 90.0f;
    static constexpr float kRotatorCenterBarLength = 3.8f;
    static constexpr float kRotatorStickLength = 3.6f;
    static constexpr float kRotatorStickHubHeight = 1.9f;
    static constexpr float kRotatorStickDegreesPerSecond = 100.0f;
    static constexpr float kSideSpikeTravel = 2.4f;  // world units towards the centre
    static constexpr float kSideSpikeSpeed = 2.5f;   // world units per second
    static constexpr float kSmasherLowY = 0.0f;      // block bottom above the road
    static constexpr float kSmasherHighY = 3.2f;     // above the biggest ball
    static constexpr float kSmasherSpeed = 3.5f;     // world units per second
    static constexpr float kStabbaCloseSeconds = 0.25f;
    static constexpr float kDoorWidth = 3.2f;
    static constexpr float kDoorHeight = 2.4f;
    static constexpr int kDoorPieceColumns = 4;
    static constexpr int kDoorPieceRows = 3;
};

// Levels lost per hit before the economy scaling, by template.
namespace ObstacleDefaultDamage {
inline constexpr int kDefault = 2;
inline constexpr int kCylinder = 2;
inline constexpr int kGroundSpike = 2;
inline constexpr int kGroundSpikeTriple = 3;
inline constexpr int kRotatorCenter = 3;
inline constexpr int kRotatorStick = 3;
inline constexpr int kSideSpike = 2;
inline constexpr int kSmasher = 4;
inline constexpr int kBump = 1;
inline constexpr int kStabba = 3;
inline constexpr int kBreakableDoor = 2;
}  // namespace ObstacleDefaultDamage

// Registers every obstacle template once per process (later calls do nothing).
void RegisterObstacleTemplates();

}  // namespace Game
