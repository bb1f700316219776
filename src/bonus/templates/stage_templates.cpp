// The stage, its rule sets, road pieces, end, podiums and high-score post.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bonus/rules/bonus_type_alternative.h"
#include "bonus/rules/bonus_type_default.h"
#include "bonus/stage/bonus_effects.h"
#include "bonus/stage/bonus_end.h"
#include "bonus/stage/bonus_end_podium.h"
#include "bonus/stage/bonus_high_score.h"
#include "bonus/stage/bonus_manager.h"
#include "bonus/stage/bonus_piece_pool.h"
#include "bonus/stage/bonus_player_detection.h"
#include "bonus/stage/bonus_road.h"
#include "bonus/templates/bonus_templates.h"
#include "bonus/templates/stage_template_parts.h"
#include "bonus/templates/template_looks.h"
#include "bonus/walls/row_view_clearance.h"
#include "platform/anim/animator.h"
#include "platform/anim/transform_bindings.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game::BonusTemplateParts {

namespace {

using namespace BonusLooks;

// The stage path as authored: straight ahead from the track's end. The stage carries it on
// when a row needs more (BonusManager::EnsurePathLength).
constexpr float kStagePathLength = 600.0f;
// At 2 units between samples the authored 600-unit path is cut into about 300 steps, the same
// length as one road piece.
constexpr float kStagePathSampleSpacing = 2.0f;
// BuildRoad sinks the surface by half of this, so a thicker road grows downward and its top stays
// at y = 0.
constexpr float kRoadThickness = 0.3f;
constexpr float kRoadPieceLength = 2.0f;
// Variants are numbered from 0 and named by a letter counted from 'A', so 3 gives A, B and C.
// BuildEnd and RegisterStageTemplates both loop over this count.
constexpr int kPodiumVariants = 3;

// Puts the path on a child object, so it moves with the stage, and then hands that path and the
// root's positioner to the BonusManager. The two rule sets are not built here: the stage gets
// their template names.
platform::GameObject& BuildStage(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::Stage, parent);
    auto& positioner = root.AddComponent<platform::SplinePositioner>();
    platform::GameObject& pathObject = scene.CreateGameObject("BonusPath", &root.transform());
    // Two control points make a straight line along local +z, starting at the stage's own origin.
    auto& path = pathObject.AddComponent<platform::SplineComputer>(
        platform::ControlPointsAt({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kStagePathLength}}));
    path.SetSampleSpacing(kStagePathSampleSpacing);
    root.AddComponent<BonusEffects>();
    root.AddComponent<BonusPiecePool>();
    auto& stage = root.AddComponent<BonusManager>();
    stage.splinePositioner = &positioner;
    stage.splineComputer = &path;
    stage.bonusTypeDefault = BonusTemplateNames::TypeDefault;
    stage.bonusTypeAlternative = BonusTemplateNames::TypeAlternative;
    return root;
}

// The parts both rule sets share: their positioner, the end and the post under them.
void AuthorRuleSet(platform::Scene& scene, platform::GameObject& root, BonusTypeBase& rules,
                   const char* wallTemplate) {
    // The rule set has its own positioner, separate from those of the end and the post beneath it.
    rules.splinePositioner = &root.AddComponent<platform::SplinePositioner>();
    // Walls and road pieces are passed as template names, while the end and the post are created
    // right here, one of each per rule set.
    rules.bonusWallBlueprint = wallTemplate;
    rules.roadBlueprint = BonusTemplateNames::Road;
    rules.finishGradient = RowGradient();
    // Runs BuildEnd through the registry, so the End and HighScore templates must be registered
    // before a rule set is built. A null result leaves the matching field null.
    platform::GameObject* end = platform::Templates::Instantiate(BonusTemplateNames::End, &root.transform());
    rules.bonusEnd = end ? end->GetComponent<BonusEnd>() : nullptr;
    platform::GameObject* post =
        platform::Templates::Instantiate(BonusTemplateNames::HighScore, &root.transform());
    rules.highScoreObject = post ? post->GetComponent<BonusHighScore>() : nullptr;
    (void)scene;
}

// Differs from BuildTypeAlternative in its rules component and wall template; AuthorRuleSet fills
// in the rest.
platform::GameObject& BuildTypeDefault(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::TypeDefault, parent);
    auto& rules = root.AddComponent<BonusTypeDefault>();
    AuthorRuleSet(scene, root, rules, BonusTemplateNames::WallDefault);
    return root;
}

platform::GameObject& BuildTypeAlternative(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::TypeAlternative, parent);
    auto& rules = root.AddComponent<BonusTypeAlternative>();
    AuthorRuleSet(scene, root, rules, BonusTemplateNames::WallAlternative);
    // The alternative pieces stand where the ball passed: they fade out of the camera's view.
    root.AddComponent<RowViewClearance>();
    return root;
}

// Builds one slab 8 wide and 2 long. Its centre lies at y = -0.15 with a thickness of 0.3, so it
// reaches from -0.3 up to 0, the height on which the other parts stand.
platform::GameObject& BuildRoad(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::Road, parent);
    auto& road = root.AddComponent<BonusRoad>();
    road.splinePositioner = &root.AddComponent<platform::SplinePositioner>();
    platform::MeshRenderer& surface = AddShape(scene, root.transform(), "Surface", UnitBox(), kWhite,
                                               glm::vec3(0.0f, -kRoadThickness * 0.5f, 0.0f),
                                               glm::vec3(kRoadWidth, kRoadThickness, kRoadPieceLength));
    // AddShape fills material slot 0 with white; the dark side colour goes into slot 1 beside it.
    surface.SetSharedMaterial(1, platform::MakeMaterial("RoadSide", kDark));
    road.myRenderer = &surface;
    return root;
}

// One podium: a base tinted by the stage, a top the ball lands on and a bounce of the top
// ("Podium" state) once the ball sits on it. Variants differ in shape.
platform::GameObject& BuildPodium(platform::Scene& scene, platform::Transform* parent, int variant) {
    // Variant 0 gives 'A' and variant 2 gives 'C'. RegisterStageTemplates forms its template names
    // the same way, so change both together.
    const std::string name =
        BonusTemplateNames::PodiumPrefix + std::string(1, static_cast<char>('A' + variant));
    platform::GameObject& root = scene.CreateGameObject(name, parent);
    // Heights step by half a unit: 1.0, 1.5 and 2.0 for variants 0, 1 and 2.
    const float height = 1.0f + 0.5f * static_cast<float>(variant);
    // Variant 1 is the square one; 0 and 2 are round.
    const bool round = variant != 1;
    const platform::MeshRef& mesh = round ? UnitCylinder() : UnitBox();
    // The mesh is centred on its origin, so lifting it by half its height stands it on y = 0.
    AddShape(scene, root.transform(), "Base", mesh, kDark, glm::vec3(0.0f, height * 0.5f, 0.0f),
             glm::vec3(4.0f, height, 4.0f));
    // The top is 0.3 thick and centred 0.15 above the base, so the two just touch. For variant 1
    // the base ends at 1.5 and the top spans 1.5 to 1.8.
    platform::MeshRenderer& top =
        AddShape(scene, root.transform(), "Top", mesh, kGold, glm::vec3(0.0f, height + 0.15f, 0.0f),
                 glm::vec3(3.4f, 0.3f, 3.4f));
    // The seat lies on the upper face of the top, at height + 0.3. It is a child of the root and
    // not of the top, so the bounce does not scale or move it.
    platform::GameObject& seat = scene.CreateGameObject("Seat", &root.transform());
    seat.transform().SetLocalPosition(glm::vec3(0.0f, height + 0.3f, 0.0f));
    auto& podium = root.AddComponent<BonusEndPodium>();
    podium.podiumInteractionTransform = &seat;
    auto& animator = root.AddComponent<platform::Animator>();
    // The bounce writes a whole scale value, not a change to the current one, so the resting scale
    // of 0.3 is kept here as the base to multiply.
    const float restY = top.transform().localScale().y;
    const int bounce = platform::BindTransformChannel(animator, "TopScaleY", top.gameObject(),
                                                      platform::TransformChannel::LocalScaleY);
    animator.AddState({.name = "Idle"});
    // The pose function runs after this builder has returned, so it captures the channel index and
    // resting scale by value.
    animator.AddState({.name = std::string(BonusEndPodium::Podium),
                       .procedural =
                           [bounce, restY](const platform::MotionTime& time, platform::AnimationPose& pose) {
                               // Clamping holds t at 1 after 0.6 seconds. At 0.3 seconds t is 0.5
                               // and the sine is 1, so the scale peaks at 0.3 * 1.6 = 0.48; at t =
                               // 1 the sine is back to about 0 and the top is at rest.
                               const float t = std::min(time.seconds, 0.6f) / 0.6f;
                               pose.Set(bounce,
                                        restY * (1.0f + 0.6f * std::sin(t * std::numbers::pi_v<float>)));
                           },
                       .lengthSeconds = 0.6f});
    podium.myAnimator = &animator;
    return root;
}

// Authors both looks of the end under one root: the finish gate as the default object and the
// podiums as the alternatives. The podiums come straight from BuildPodium, not through the
// registry.
platform::GameObject& BuildEnd(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::End, parent);
    auto& positioner = root.AddComponent<platform::SplinePositioner>();
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    // The trigger spans the road and, centred at y = 2 with a height of 4, reaches from the road
    // surface up to 4.
    box.SetSize(glm::vec3(kRoadWidth, 4.0f, 1.0f));
    box.SetCenter(glm::vec3(0.0f, 2.0f, 0.0f));
    auto& detection = root.AddComponent<BonusPlayerDetection>();
    // The detection and the end share this one positioner, so both refer to the same place on the
    // path.
    detection.positioner = &positioner;
    auto& end = root.AddComponent<BonusEnd>();
    end.splinePositioner = &positioner;
    end.playerDetection = &detection;

    platform::GameObject& finish = scene.CreateGameObject("Finish", &root.transform());
    AddShape(scene, finish.transform(), "Plate", UnitBox(), kWhite, glm::vec3(0.0f, 0.05f, 0.0f),
             glm::vec3(kRoadWidth, 0.1f, 3.0f));
    // With a road 8 wide the poles stand at x = -3.7 and 3.7, just inside its edges.
    for (float x : {-kRoadWidth * 0.5f + 0.3f, kRoadWidth * 0.5f - 0.3f}) {
        AddShape(scene, finish.transform(), "Pole", UnitCylinder(), kDark, glm::vec3(x, 2.0f, 0.0f),
                 glm::vec3(0.3f, 4.0f, 0.3f));
    }
    AddShape(scene, finish.transform(), "Banner", UnitBox(), kGold, glm::vec3(0.0f, 4.0f, 0.0f),
             glm::vec3(kRoadWidth, 0.8f, 0.2f));
    // The banner's front face is at z = -0.1, so the text at -0.2 stands clear of it on the side
    // the ball comes from.
    AddLabel(scene, finish.transform(), "Text", "FINISH", glm::vec3(0.0f, 4.0f, -0.2f), 0.7f);
    end.defaultObject = &finish;

    // The list is filled in variant order, so an index in it equals the variant number.
    for (int variant = 0; variant < kPodiumVariants; ++variant) {
        platform::GameObject& podium = BuildPodium(scene, &root.transform(), variant);
        podium.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 3.0f));
        end.alternativeObjectList.emplace_back(podium.GetComponent<BonusEndPodium>());
        // The podiums share one spot at z = 3, so they start hidden to keep them from showing
        // through each other.
        podium.SetActive(false);
    }
    // A thin disc 6 wide lying on the road around the podium's place. The square base is 4 wide,
    // so its corners are about 2.83 from the centre and still fit within the radius of 3.
    end.alternativeBonusEndRendererList.emplace_back(
        &AddShape(scene, root.transform(), "PodiumRing", UnitCylinder(), kWhite, glm::vec3(0.0f, 0.02f, 3.0f),
                  glm::vec3(6.0f, 0.04f, 6.0f)));
    end.highScoreParticleList = {BonusTemplateNames::HighScoreBurst};
    return root;
}

platform::GameObject& BuildHighScore(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(BonusTemplateNames::HighScore, parent);
    auto& post = root.AddComponent<BonusHighScore>();
    post.splinePositioner = &root.AddComponent<platform::SplinePositioner>();
    // The poles stand 0.4 outside the road edges, at x = -4.4 and 4.4, which leaves the ball's way
    // free.
    for (float x : {-kRoadWidth * 0.5f - 0.4f, kRoadWidth * 0.5f + 0.4f}) {
        AddShape(scene, root.transform(), "Pole", UnitCylinder(), kWhite, glm::vec3(x, 1.75f, 0.0f),
                 glm::vec3(0.25f, 3.5f, 0.25f));
    }
    // The sign hangs on the pole at +x. It is 2.4 wide around x = 4.4, so it reaches from 3.2 to
    // 5.6 and slightly overhangs the road.
    AddShape(scene, root.transform(), "Sign", UnitBox(), kGold,
             glm::vec3(kRoadWidth * 0.5f + 0.4f, 3.8f, 0.0f), glm::vec3(2.4f, 0.9f, 0.15f));
    AddLabel(scene, root.transform(), "Text", "BEST", glm::vec3(kRoadWidth * 0.5f + 0.4f, 3.8f, -0.15f),
             0.5f);
    return root;
}

}  // namespace

// Registers builders without creating any objects. The rule sets look up End and HighScore when
// they are built, so the order of these calls does not matter as long as they have all run by
// then.
void RegisterStageTemplates() {
    platform::Templates::Register(BonusTemplateNames::Stage, BuildStage);
    platform::Templates::Register(BonusTemplateNames::TypeDefault, BuildTypeDefault);
    platform::Templates::Register(BonusTemplateNames::TypeAlternative, BuildTypeAlternative);
    platform::Templates::Register(BonusTemplateNames::Road, BuildRoad);
    platform::Templates::Register(BonusTemplateNames::End, BuildEnd);
    platform::Templates::Register(BonusTemplateNames::HighScore, BuildHighScore);
    for (int variant = 0; variant < kPodiumVariants; ++variant) {
        const std::string name =
            BonusTemplateNames::PodiumPrefix + std::string(1, static_cast<char>('A' + variant));
        // The lambda copies the variant, because the loop variable is gone by the time the builder
        // runs.
        platform::Templates::Register(
            name, [variant](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                return BuildPodium(scene, parent, variant);
            });
    }
}

}  // namespace Game::BonusTemplateParts
