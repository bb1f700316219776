/*
 * Builds each obstacle as a small object tree in code and registers the builders by template name.
 * A builder makes a root under the given parent, adds visuals and a PlayerDetector, puts the
 * obstacle component on the root, points it at the detector and sets its damage. Where a part
 * moves, the detector hangs under that part, so the hit volume travels with what the player sees,
 * while the obstacle component stays on the root. Roots stand on the ground at local y = 0, and
 * the detectors get no spline positioner here.
 */
#include "track/obstacles/obstacle_templates.h"

#include <memory>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/templates.h"
#include "track/breakables/breakable_controller.h"
#include "track/helpers/mover_and_rotator.h"
#include "track/helpers/rotator.h"
#include "track/helpers/track_object_parts.h"
#include "track/helpers/up_down_mover.h"
#include "track/obstacles/breakable_door_obstacle.h"
#include "track/obstacles/bump_obstacle.h"
#include "track/obstacles/default_obstacle.h"
#include "track/obstacles/stabba_obstacle.h"

namespace Game {
namespace {

using namespace TrackParts;
using platform::GameObject;
using platform::Scene;
using platform::Transform;
using V = ObstacleTemplateValues;

// The string is the key in the shared material table, so each of these helpers needs its own name;
// two with the same name would both show the colour requested first.
platform::MaterialRef Hazard() {
    return SharedSolidMaterial("ObstacleHazard", {0.92f, 0.26f, 0.22f, 1.0f});
}
platform::MaterialRef Metal() {
    return SharedSolidMaterial("ObstacleMetal", {0.62f, 0.64f, 0.7f, 1.0f});
}
platform::MaterialRef Dark() {
    return SharedSolidMaterial("ObstacleDark", {0.24f, 0.25f, 0.3f, 1.0f});
}
platform::MaterialRef Crate() {
    return SharedSolidMaterial("ObstacleCrate", {0.86f, 0.52f, 0.22f, 1.0f});
}
platform::MaterialRef BumpYellow() {
    return SharedSolidMaterial("ObstacleBump", {1.0f, 0.8f, 0.2f, 1.0f});
}
// Made without the solid edge shading the other materials use, and with alpha 0.55. The door's
// pane and its pieces share it.
platform::MaterialRef Glass() {
    return SharedMaterial("ObstacleGlass", {0.62f, 0.86f, 1.0f, 0.55f});
}

// A new root with the obstacle component T wired to its detector.
template <class T>
T& MakeObstacle(Scene& scene, Transform* parent, const char* name, const glm::vec3& detectorCentre,
                const glm::vec3& detectorSize, Transform* detectorParent = nullptr) {
    GameObject& root = scene.CreateGameObject(name, parent);
    // The obstacle component goes on the new root in either case; only the detector moves to
    // detectorParent. That transform has to exist before the root does, so builders whose detector
    // sits on a child of the root wire the parts by hand instead.
    Transform& holder = detectorParent ? *detectorParent : root.transform();
    PlayerDetector& detector = AddDetector(scene, holder, detectorCentre, detectorSize, nullptr);
    T& obstacle = root.AddComponent<T>();
    // ObstacleBase subscribes to this detector's events in Awake, so the field has to be set
    // before Awake runs.
    obstacle.playerDetector = &detector;
    return obstacle;
}

// Four spikes on a plate centred at `centre` (local x, z) of `parent`.
void AddSpikedPlate(Scene& scene, Transform& parent, const glm::vec3& centre) {
    // A plate 0.12 high centred at 0.06 rests on y = 0.
    AddVisual(scene, parent, "Plate", UnitBox(), Dark(), centre + glm::vec3(0.0f, 0.06f, 0.0f),
              {1.6f, 0.12f, 1.6f});
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.4f, 0.4f}) {
            // Centre 0.45 and height 0.7 put a spike from y = 0.1 to 0.8: its foot sinks 0.02 into
            // the plate, so no gap shows, and its tip is level with the top of the ground spike
            // detectors.
            AddVisual(scene, parent, "Spike", UnitCylinder(4), Metal(), centre + glm::vec3(x, 0.45f, z),
                      {0.28f, 0.7f, 0.28f}, {0.0f, 45.0f, 0.0f});
        }
    }
}

GameObject& BuildDefault(Scene& scene, Transform* parent) {
    // The detector is 0.05 narrower than the 1.2 crate on each side, so brushing an edge of the
    // crate is not yet a hit.
    auto& obstacle = MakeObstacle<DefaultObstacle>(scene, parent, ObstacleTemplateNames::kDefault,
                                                   {0, 0.6f, 0}, {1.1f, 1.2f, 1.1f});
    obstacle.damageAmount = ObstacleDefaultDamage::kDefault;
    AddVisual(scene, obstacle.transform(), "Crate", UnitBox(), Crate(), {0, 0.6f, 0}, glm::vec3(1.2f));
    return obstacle.gameObject();
}

GameObject& BuildCylinder(Scene& scene, Transform* parent) {
    // The trigger is a box round a round pillar: its sides lie at 0.55, inside the 0.6 radius, but
    // its corners reach about 0.78 from the axis.
    auto& obstacle = MakeObstacle<CylinderObstacle>(scene, parent, ObstacleTemplateNames::kCylinder,
                                                    {0, 1.0f, 0}, {1.1f, 2.0f, 1.1f});
    obstacle.damageAmount = ObstacleDefaultDamage::kCylinder;
    AddVisual(scene, obstacle.transform(), "Pillar", UnitCylinder(10), Hazard(), {0, 1.0f, 0},
              {1.2f, 2.0f, 1.2f});
    return obstacle.gameObject();
}

GameObject& BuildGroundSpike(Scene& scene, Transform* parent) {
    auto& obstacle = MakeObstacle<GroundSpikeObstacle>(scene, parent, ObstacleTemplateNames::kGroundSpike,
                                                       {0, 0.4f, 0}, {1.5f, 0.8f, 1.5f});
    obstacle.damageAmount = ObstacleDefaultDamage::kGroundSpike;
    AddSpikedPlate(scene, obstacle.transform(), glm::vec3(0.0f));
    return obstacle.gameObject();
}

GameObject& BuildGroundSpikeTriple(Scene& scene, Transform* parent) {
    auto& obstacle = MakeObstacle<GroundSpikeTripleObstacle>(
        scene, parent, ObstacleTemplateNames::kGroundSpikeTriple, {0, 0.4f, 0}, {1.5f, 0.8f, 4.7f});
    obstacle.damageAmount = ObstacleDefaultDamage::kGroundSpikeTriple;
    // Plates 1.6 long at a spacing of 1.6 join edge to edge from z = -2.4 to 2.4. A single
    // detector 4.7 long covers them, so the three plates act as one obstacle and rolling from one
    // to the next is not a new entry.
    for (float z : {-1.6f, 0.0f, 1.6f}) AddSpikedPlate(scene, obstacle.transform(), {0.0f, 0.0f, z});
    return obstacle.gameObject();
}

GameObject& BuildRotatorCenter(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(ObstacleTemplateNames::kRotatorCenter, parent);
    AddVisual(scene, root.transform(), "Post", UnitCylinder(8), Dark(), {0, 0.6f, 0}, {0.6f, 1.2f, 0.6f});
    // The bar is a separate child so that it turns while the post stands still. Visual and
    // detector are both under it and turn together.
    GameObject& bar = scene.CreateGameObject("Bar", &root.transform());
    bar.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    AddVisual(scene, bar.transform(), "BarVisual", UnitBox(), Hazard(), glm::vec3(0.0f),
              {V::kRotatorCenterBarLength, 0.35f, 0.35f});
    // With targetTransform unset the Rotator turns the object it sits on, the bar, and its default
    // axis is y, so the bar sweeps level with the ground.
    auto& spin = bar.AddComponent<Rotator>();
    spin.rotateAngle = V::kRotatorCenterDegreesPerSecond;
    // The trigger is as long as the bar but thicker: 0.7 against 0.35 in height, from y = 0.15 to
    // 0.85, and 0.5 against 0.35 in depth.
    PlayerDetector& detector = AddDetector(scene, bar.transform(), glm::vec3(0.0f),
                                           {V::kRotatorCenterBarLength, 0.7f, 0.5f}, nullptr);
    auto& obstacle = root.AddComponent<RotatorCenterObstacle>();
    obstacle.playerDetector = &detector;
    obstacle.damageAmount = ObstacleDefaultDamage::kRotatorCenter;
    return root;
}

GameObject& BuildRotatorStick(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(ObstacleTemplateNames::kRotatorStick, parent);
    // An upright stick ends at hub height plus half its length. The extra 0.4 goes to the centre
    // of the beam, whose half thickness is 0.125, which leaves 0.275 between the stick's end and
    // the beam.
    const float beamHeight = V::kRotatorStickHubHeight + V::kRotatorStickLength * 0.5f + 0.4f;
    for (float x : {-4.3f, 4.3f}) {
        AddVisual(scene, root.transform(), "Mast", UnitBox(), Dark(), {x, beamHeight * 0.5f, 0.0f},
                  {0.3f, beamHeight, 0.3f});
    }
    // Masts 0.3 wide centred at 4.3 have their outer faces at 4.45, so a beam of 8.9 ends flush
    // with them.
    AddVisual(scene, root.transform(), "Beam", UnitBox(), Dark(), {0.0f, beamHeight, 0.0f},
              {8.9f, 0.25f, 0.25f});
    // The axle hangs from the beam down to the hub: its centre is the mean of the two heights and
    // its length their difference. With a hub at 2 and a beam at 5 it would be centred at 3.5 and
    // 3 long.
    AddVisual(scene, root.transform(), "Axle", UnitBox(), Dark(),
              {0.0f, (beamHeight + V::kRotatorStickHubHeight) * 0.5f, 0.15f},
              {0.15f, beamHeight - V::kRotatorStickHubHeight, 0.15f});
    GameObject& hub = scene.CreateGameObject("Hub", &root.transform());
    // Set forward of the frame: the stick fills z = 0.125 to 0.475 and the beam ends at 0.125, so
    // the spinning stick passes in front of the beam and masts.
    hub.transform().SetLocalPosition({0.0f, V::kRotatorStickHubHeight, 0.3f});
    AddVisual(scene, hub.transform(), "Stick", UnitBox(), Hazard(), glm::vec3(0.0f),
              {0.35f, V::kRotatorStickLength, 0.35f});
    auto& spin = hub.AddComponent<Rotator>();
    // Turning about z swings the stick in the upright plane across the track, instead of level
    // like the centre rotator's bar.
    spin.axis = {0.0f, 0.0f, 1.0f};
    spin.rotateAngle = V::kRotatorStickDegreesPerSecond;
    PlayerDetector& detector =
        AddDetector(scene, hub.transform(), glm::vec3(0.0f), {0.5f, V::kRotatorStickLength, 0.5f}, nullptr);
    auto& obstacle = root.AddComponent<RotatorStickObstacle>();
    obstacle.playerDetector = &detector;
    obstacle.damageAmount = ObstacleDefaultDamage::kRotatorStick;
    return root;
}

GameObject& BuildSideSpike(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(ObstacleTemplateNames::kSideSpike, parent);
    // Home and Reach are children of the root, not of the roller, so they stay put while the
    // roller travels between them.
    GameObject& home = scene.CreateGameObject("Home", &root.transform());
    home.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    GameObject& reach = scene.CreateGameObject("Reach", &root.transform());
    // Towards the centre: the kind's builder mirrors it for a roller on the left.
    reach.transform().SetLocalPosition({-V::kSideSpikeTravel, 0.6f, 0.0f});
    GameObject& roller = scene.CreateGameObject("Roller", &root.transform());
    roller.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    // The cylinder's axis is y, so 90 degrees about x lays the drum along z, ready to roll
    // sideways. Its radius of 0.6 equals the roller's height, so it touches the ground.
    AddVisual(scene, roller.transform(), "Drum", UnitCylinder(8), Metal(), glm::vec3(0.0f),
              {1.2f, 1.4f, 1.2f}, {90.0f, 0.0f, 0.0f});
    // Two crossed boxes make four rows of spikes. Each is 1.8 across, so the tips stand 0.3 out
    // from the drum.
    for (float angle : {0.0f, 90.0f}) {
        AddVisual(scene, roller.transform(), "Spikes", UnitBox(), Hazard(), glm::vec3(0.0f),
                  {1.8f, 0.2f, 1.0f}, {0.0f, 0.0f, angle});
    }
    auto& patrol = roller.AddComponent<MoverAndRotator>();
    // The roller starts at Home, so Reach is listed first and Home second.
    patrol.transforms = {&reach.transform(), &home.transform()};
    patrol.moveSpeed = V::kSideSpikeSpeed;
    patrol.rotateByMovement = true;
    // The trigger fits the drum, not the spikes: it extends 0.65 sideways, while the tips reach
    // 0.9.
    PlayerDetector& detector =
        AddDetector(scene, roller.transform(), glm::vec3(0.0f), {1.3f, 1.2f, 1.3f}, nullptr);
    auto& obstacle = root.AddComponent<SideSpikeObstacle>();
    obstacle.playerDetector = &detector;
    obstacle.damageAmount = ObstacleDefaultDamage::kSideSpike;
    return root;
}

GameObject& BuildSmasher(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(ObstacleTemplateNames::kSmasher, parent);
    // The rails' inner faces are at 1.275 and the block is 2.4 wide, which leaves 0.075 on each
    // side for it to slide.
    for (float x : {-1.4f, 1.4f}) {
        AddVisual(scene, root.transform(), "Rail", UnitBox(), Dark(), {x, 2.4f, 0.0f}, {0.25f, 4.8f, 0.25f});
    }
    GameObject& up = scene.CreateGameObject("Up", &root.transform());
    // The block is 1 high, so adding 0.5 makes kSmasherHighY and kSmasherLowY the heights of its
    // underside rather than of its centre.
    up.transform().SetLocalPosition({0.0f, V::kSmasherHighY + 0.5f, 0.0f});
    GameObject& down = scene.CreateGameObject("Down", &root.transform());
    down.transform().SetLocalPosition({0.0f, V::kSmasherLowY + 0.5f, 0.0f});
    GameObject& block = scene.CreateGameObject("Block", &root.transform());
    // Starts exactly on the up point. UpDownMover begins heading up, finds itself already there,
    // and spends its first physics step switching the goal, so the first movement is downwards.
    block.transform().SetLocalPosition({0.0f, V::kSmasherHighY + 0.5f, 0.0f});
    AddVisual(scene, block.transform(), "BlockVisual", UnitBox(), Hazard(), glm::vec3(0.0f),
              {2.4f, 1.0f, 1.4f});
    auto& bob = block.AddComponent<UpDownMover>();
    // Must be set even though it is the mover's own object: UpDownMover does nothing without a
    // target, unlike Rotator, which falls back to its own transform.
    bob.targetTransform = &block.transform();
    bob.upPoint = &up.transform();
    bob.downPoint = &down.transform();
    bob.speed = V::kSmasherSpeed;
    // Local heights can be compared because the block and both points share the root as parent.
    // The travel then stays the same wherever the root is placed on the road.
    bob.isLocal = true;
    PlayerDetector& detector =
        AddDetector(scene, block.transform(), glm::vec3(0.0f), {2.3f, 1.0f, 1.3f}, nullptr);
    auto& obstacle = root.AddComponent<SmasherObstacle>();
    obstacle.playerDetector = &detector;
    obstacle.damageAmount = ObstacleDefaultDamage::kSmasher;
    return root;
}

GameObject& BuildBump(Scene& scene, Transform* parent) {
    auto& obstacle = MakeObstacle<BumpObstacle>(scene, parent, ObstacleTemplateNames::kBump, {0, 0.25f, 0},
                                                {2.4f, 0.5f, 0.8f});
    obstacle.damageAmount = ObstacleDefaultDamage::kBump;
    // 90 degrees about z lays the cylinder across the track, 2.4 wide. Its centre is on the
    // ground, so only the upper half shows, a hump 0.4 high; the detector reaches 0.1 above that.
    AddVisual(scene, obstacle.transform(), "Hump", UnitCylinder(10), BumpYellow(), glm::vec3(0.0f),
              {0.8f, 2.4f, 0.8f}, {0.0f, 0.0f, 90.0f});
    return obstacle.gameObject();
}

// Open: the blade up; Close: the blade sinks into its slot over kStabbaCloseSeconds.
void AddStabbaAnimator(GameObject& root, GameObject& blade) {
    auto& animator = root.AddComponent<platform::Animator>();
    // The setter holds the blade through a Ref, which reads null once the blade is destroyed, so a
    // late write from the animator is skipped. It changes y alone and keeps the blade's x and z.
    platform::Ref<GameObject> bladeRef(&blade);
    const int bladeY = animator.BindFloat(
        "bladeY",
        [bladeRef](float y) {
            if (GameObject* b = bladeRef.get()) {
                glm::vec3 p = b->transform().localPosition();
                p.y = y;
                b->transform().SetLocalPosition(p);
            }
        },
        0.8f);
    // Has to match the blade's starting height in BuildStabba and the value passed to BindFloat
    // above, or the blade would jump when the animator first writes it.
    constexpr float kUp = 0.8f;
    // The blade is 1.6 high, so with its centre at -0.9 its top is at -0.1, out of sight below the
    // ground.
    constexpr float kDown = -0.9f;
    animator.AddState({"Open", nullptr, [bladeY](const platform::MotionTime&, platform::AnimationPose& pose) {
                           pose.Set(bladeY, kUp);
                       }});
    animator.AddState({"Close", nullptr,
                       [bladeY](const platform::MotionTime& time, platform::AnimationPose& pose) {
                           // Goes from 0 to 1 over the closing time; halfway, y is 0.8 - 1.7 * 0.5
                           // = -0.05. The clamp holds the blade at -0.9 if the state is sampled
                           // past its end. kStabbaCloseSeconds must be above 0.
                           const float t = std::min(1.0f, time.seconds / V::kStabbaCloseSeconds);
                           pose.Set(bladeY, kUp + (kDown - kUp) * t);
                       },
                       V::kStabbaCloseSeconds});
}

GameObject& BuildStabba(Scene& scene, Transform* parent) {
    // The detector hangs on the root, not on the blade, so the closing animation does not move it:
    // the trigger keeps its place while the blade sinks.
    auto& obstacle = MakeObstacle<StabbaObstacle>(scene, parent, ObstacleTemplateNames::kStabba, {0, 0.8f, 0},
                                                  {0.6f, 1.6f, 1.2f});
    obstacle.damageAmount = ObstacleDefaultDamage::kStabba;
    Transform& root = obstacle.transform();
    AddVisual(scene, root, "Slot", UnitBox(), Dark(), {0.0f, 0.04f, 0.0f}, {0.7f, 0.08f, 1.5f});
    GameObject& blade = scene.CreateGameObject("Blade", &root);
    blade.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    AddVisual(scene, blade.transform(), "BladeVisual", UnitBox(), Metal(), glm::vec3(0.0f),
              {0.15f, 1.6f, 1.2f});
    AddStabbaAnimator(obstacle.gameObject(), blade);
    // AddStabbaAnimator must run first, since it adds the Animator that is looked up here.
    obstacle.stabbaAnimator = obstacle.GetComponent<platform::Animator>();
    // Has to match the name of the state added in AddStabbaAnimator.
    obstacle.closeAnimation = "Close";
    return obstacle.gameObject();
}

GameObject& BuildBreakableDoor(Scene& scene, Transform* parent) {
    constexpr float kThickness = 0.15f;
    const glm::vec3 paneSize{V::kDoorWidth, V::kDoorHeight, kThickness};
    auto& obstacle = MakeObstacle<BreakableDoorObstacle>(scene, parent, ObstacleTemplateNames::kBreakableDoor,
                                                         {0, V::kDoorHeight * 0.5f, 0},
                                                         {V::kDoorWidth - 0.1f, V::kDoorHeight, 0.5f});
    obstacle.damageAmount = ObstacleDefaultDamage::kBreakableDoor;
    Transform& root = obstacle.transform();
    // The 0.2 added to the width puts each post's inner face flush with the pane. For a door 4
    // wide the post centres are at 2.1 and the posts span 2.0 to 2.2.
    for (float x : {-0.5f, 0.5f}) {
        AddVisual(scene, root, "Post", UnitBox(), Dark(),
                  {x * (V::kDoorWidth + 0.2f), V::kDoorHeight * 0.5f, 0.0f},
                  {0.2f, V::kDoorHeight + 0.2f, 0.3f});
    }

    GameObject& breakable = scene.CreateGameObject("Breakable", &root);
    // A second trigger with the same box as the detector's. The detector feeds the obstacle's hit,
    // while this one belongs to the BreakableController, so hitting and shattering are handled
    // separately over the same volume.
    auto& trigger = breakable.AddComponent<platform::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter({0.0f, V::kDoorHeight * 0.5f, 0.0f});
    trigger.SetSize({V::kDoorWidth - 0.1f, V::kDoorHeight, 0.5f});
    auto& controller = breakable.AddComponent<BreakableController>();
    controller.mCollider = &trigger;
    controller.onePiece = &AddVisual(scene, breakable.transform(), "Pane", UnitBox(), Glass(),
                                     {0, V::kDoorHeight * 0.5f, 0}, paneSize);

    const glm::vec3 pieceSize{V::kDoorWidth / V::kDoorPieceColumns, V::kDoorHeight / V::kDoorPieceRows,
                              kThickness};
    for (int row = 0; row < V::kDoorPieceRows; ++row) {
        for (int column = 0; column < V::kDoorPieceColumns; ++column) {
            // Columns are laid out round x = 0 and rows upwards from the ground. With a width of 4
            // and 4 columns the pieces are 1 wide, centred at -1.5, -0.5, 0.5 and 1.5.
            const glm::vec3 centre{(column + 0.5f) * pieceSize.x - V::kDoorWidth * 0.5f,
                                   (row + 0.5f) * pieceSize.y, 0.0f};
            // At 0.96 of its cell each piece leaves a small gap to its neighbours. The collider
            // takes the same scale, so the pieces do not start out touching and pushing each other
            // apart.
            GameObject& piece = AddVisual(scene, breakable.transform(), "Piece", UnitBox(), Glass(), centre,
                                          pieceSize * 0.96f);
            auto& box = piece.AddComponent<platform::BoxCollider>();
            box.SetSize(glm::vec3(1.0f));  // the object's scale sizes it
            auto& body = piece.AddComponent<platform::Rigidbody>();
            // Until the door breaks, a piece is inactive, kinematic and without gravity, so it
            // waits unseen in the place the pane fills. For it to fall, all three settings have to
            // be undone.
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
            body.SetMass(0.2f);
            piece.SetActive(false);
            controller.pieceList.emplace_back(&body);
        }
    }
    // The road has no collider: the pieces land on this slab under the door.
    AddSolidBox(scene, breakable.transform(), "PieceFloor", {0.0f, -0.1f, 1.0f}, {8.0f, 0.2f, 6.0f});
    return obstacle.gameObject();
}

}  // namespace

void RegisterObstacleTemplates() {
    namespace N = ObstacleTemplateNames;
    // One name stands for the whole set, because all of them are registered together below.
    // Repeated calls return here, but so would a first call if kDefault had been registered
    // elsewhere. Registering only stores the builders; no object is made until a template is
    // instantiated.
    if (platform::Templates::Has(N::kDefault)) return;
    platform::Templates::Register(N::kDefault, BuildDefault);
    platform::Templates::Register(N::kCylinder, BuildCylinder);
    platform::Templates::Register(N::kGroundSpike, BuildGroundSpike);
    platform::Templates::Register(N::kGroundSpikeTriple, BuildGroundSpikeTriple);
    platform::Templates::Register(N::kRotatorCenter, BuildRotatorCenter);
    platform::Templates::Register(N::kRotatorStick, BuildRotatorStick);
    platform::Templates::Register(N::kSideSpike, BuildSideSpike);
    platform::Templates::Register(N::kSmasher, BuildSmasher);
    platform::Templates::Register(N::kBump, BuildBump);
    platform::Templates::Register(N::kStabba, BuildStabba);
    platform::Templates::Register(N::kBreakableDoor, BuildBreakableDoor);
}

}  // namespace Game
