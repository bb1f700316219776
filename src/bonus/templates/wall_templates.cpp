// The walls and their pieces.

#include "bonus/stage/bonus_player_detection.h"
#include "bonus/templates/bonus_templates.h"
#include "bonus/templates/stage_template_parts.h"
#include "bonus/templates/template_looks.h"
#include "bonus/walls/bonus_breakable.h"
#include "bonus/walls/bonus_cube.h"
#include "bonus/walls/bonus_wall_alternative.h"
#include "bonus/walls/bonus_wall_default.h"
#include "bonus/walls/piece_view_clearance.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_positioner.h"
#include "player/presentation/shield_interactable.h"

namespace Game::BonusTemplateParts {

namespace {

using namespace BonusLooks;

// The default wall is built in unit blocks and scaled: its 4 pieces are blocks 2 wide, 3 high
// and 2 deep, and the whole wall spans the 8-unit road. (Each piece becomes a flying body when
// the wall breaks, so the row keeps to one row of four.)
constexpr glm::vec3 kDefaultWallScale{2.0f, 3.0f, 2.0f};
constexpr int kDefaultWallWidth = 4;
constexpr int kDefaultWallHeight = 1;
constexpr float kWallColliderDepth = 1.0f;

// A unit box whose base stands on its origin (the breakable's model, scaled up from the road).
const platform::MeshRef& BlockStandingOnOrigin() {
    static const platform::MeshRef mesh = [] {
        platform::Mesh box = platform::MakeBox(glm::vec3(1.0f));
        for (auto& vertex : box.vertices) vertex.position.y += 0.5f;
        return platform::Share(std::move(box));
    }();
    return mesh;
}

// The wall root's shared parts: positioner, the detection of the ball and the wall's collider
// (a trigger across the road, `size` in wall-local units, standing on the road).
BonusPlayerDetection& AddWallDetection(platform::GameObject& wall, const glm::vec3& size,
                                       platform::Ref<platform::Collider>& collider) {
    auto& positioner = wall.AddComponent<platform::SplinePositioner>();
    auto& box = wall.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetCenter(glm::vec3(0.0f, size.y * 0.5f, 0.0f));
    collider = &box;
    auto& detection = wall.AddComponent<BonusPlayerDetection>();
    detection.positioner = &positioner;
    detection.distanceToEnable = kWallDistanceToEnable;
    detection.checkFarAway = true;
    detection.distanceToFarAway = kWallDistanceToFarAway;
    return detection;
}

platform::GameObject& BuildWallDefault(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::WallDefault, parent);
    root.transform().SetLocalScale(kDefaultWallScale);
    platform::Ref<platform::Collider> collider;
    AddWallDetection(root, glm::vec3(kDefaultWallWidth, kDefaultWallHeight, kWallColliderDepth), collider);
    auto& wall = root.AddComponent<BonusWallDefault>();
    wall.myCollider = collider;
    wall.bonusCubeBlueprint = BonusTemplateNames::Cube;
    wall.width = kDefaultWallWidth;
    wall.height = kDefaultWallHeight;
    wall.roadWidth = kDefaultWallWidth;
    wall.explosionForce = 14.0f;
    wall.hasAdditionalGravity = false;
    // The ground its debris lands on: the road under the wall's slot and the next one.
    wall.debrisGroundCenter = glm::vec3(0.0f, 0.0f, 3.0f);
    wall.debrisGroundSize = glm::vec2(kDefaultWallWidth, 10.0f);
    wall.multiplierText = &AddLabel(scene, root.transform(), "MultiplierText", "",
                                    glm::vec3(0.0f, kDefaultWallHeight + 0.3f, 0.0f), 0.5f);
    wall.successParticleList = {BonusTemplateNames::WallBurst};
    wall.highScoreParticleList = {BonusTemplateNames::HighScoreBurst};
    return root;
}

platform::GameObject& BuildWallAlternative(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::WallAlternative, parent);
    platform::Ref<platform::Collider> collider;
    AddWallDetection(root, glm::vec3(kRoadWidth, BonusBreakable::kModelHeight, kWallColliderDepth), collider);
    auto& wall = root.AddComponent<BonusWallAlternative>();
    wall.myCollider = collider;
    wall.bonusCubeBlueprint = BonusTemplateNames::Breakable;
    wall.roadWidth = static_cast<int>(kRoadWidth);
    wall.successParticleList = {BonusTemplateNames::WallBurst};
    wall.highScoreParticleList = {BonusTemplateNames::HighScoreBurst};
    return root;
}

platform::GameObject& BuildCube(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::Cube, parent);
    root.AddComponent<platform::MeshRenderer>(
        UnitBox(), std::vector<platform::MaterialRef>{platform::MakeMaterial("BonusCube", kWhite)});
    root.GetComponent<platform::MeshRenderer>()->sharedMaterial(0)->edgeShade = platform::kSolidEdgeShade;
    auto& cube = root.AddComponent<BonusCube>();
    cube.Body().mass = 0.5f;
    cube.Body().drag = 0.1f;
    // Made hidden: a piece shows only when its wall opens.
    root.SetActive(false);
    return root;
}

platform::GameObject& BuildBreakable(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::Breakable, parent);
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    // Only the ball's spheres meet a piece; many pieces wake and break during a run.
    box.SetMetBySpheresOnly(true);
    auto& piece = root.AddComponent<BonusBreakable>();
    // The model is the block itself: a unit box standing on the road, scaled by Initialize.
    platform::MeshRenderer& block =
        AddShape(scene, root.transform(), "Model", UnitBox(), kWhite, glm::vec3(0.0f), glm::vec3(1.0f));
    block.SetMesh(BlockStandingOnOrigin());
    block.sharedMaterial(0)->edgeShade = platform::kSolidEdgeShade;
    // What strikes the ball's shield bubble: a trigger as wide and tall as the block (it scales
    // with the model) reaching kShieldStrikeLead block depths out of its front (-z, where the
    // ball comes from), so that the bubble meets it a few frames before the ball meets the
    // piece and the wall's decision (which may use up the last shield and hide the bubble).
    // It goes after its ripple; the piece itself still meets the ball as before.
    constexpr float kShieldStrikeLead = 1.5f;
    platform::GameObject& striker = scene.CreateGameObject("ShieldStriker", &block.transform());
    auto& strikerBox = striker.AddComponent<platform::BoxCollider>();
    strikerBox.SetIsTrigger(true);
    strikerBox.SetSize(glm::vec3(1.0f, 1.0f, 1.0f + kShieldStrikeLead));
    strikerBox.SetCenter(glm::vec3(0.0f, 0.5f, -0.5f * kShieldStrikeLead));
    striker.AddComponent<ShieldInteractable>();
    striker.SetActive(false);  // armed by the piece while it is awake and the ball has shields
    piece.shieldStriker = &striker;
    piece.modelRoot = &block.gameObject();
    piece.myRenderer = &block;
    piece.myText = &AddLabel(scene, root.transform(), "Number", "",
                             glm::vec3(0.0f, BonusBreakable::kLabelHeight, 0.0f), 1.0f);
    platform::MeshRenderer& sign =
        AddShape(scene, root.transform(), "MoneySign", UnitCylinder(), kGold,
                 glm::vec3(0.0f, BonusBreakable::kMoneySignHeight, 0.0f), glm::vec3(0.6f, 0.08f, 0.6f));
    sign.transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    // The coin faces the camera, away from the light: a glow of its own keeps it gold, not olive.
    sign.sharedMaterial(0)->emission = glm::vec3(kGold) * 0.45f;
    piece.moneyObject = &sign.gameObject();
    auto& clearance = root.AddComponent<PieceViewClearance>();
    clearance.block = &block;
    clearance.number = piece.myText;
    clearance.sign = &sign;
    piece.breakParticleList = {BonusTemplateNames::BreakBurst};
    piece.successParticle = {BonusTemplateNames::MoneyBurst};
    return root;
}

}  // namespace

void RegisterWallTemplates() {
    RegisterBurst(BonusTemplateNames::WallBurst, kWhite, 12, 1.5f);
    RegisterBurst(BonusTemplateNames::HighScoreBurst, kGold, 32, 2.5f);
    RegisterBurst(BonusTemplateNames::BreakBurst, kWhite, 10, 1.25f);
    RegisterBurst(BonusTemplateNames::MoneyBurst, kGold, 6, 2.9f);
    platform::Templates::Register(BonusTemplateNames::WallDefault, BuildWallDefault);
    platform::Templates::Register(BonusTemplateNames::WallAlternative, BuildWallAlternative);
    platform::Templates::Register(BonusTemplateNames::Cube, BuildCube);
    platform::Templates::Register(BonusTemplateNames::Breakable, BuildBreakable);
}

}  // namespace Game::BonusTemplateParts
