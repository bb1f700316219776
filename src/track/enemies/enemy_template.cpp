/*
 * Builds the enemy ball's object tree and turns level-file values into a placed enemy. ReadSetup
 * runs twice for a placed enemy: in ValidateEnemy, where only the reader's verdict counts, and in
 * BuildEnemyOnRoad, which hands the resulting EnemySetup to BuildEnemy and then puts the follower
 * on its road. The registered template takes the same BuildEnemy path with a default setup and
 * gets no road here. RegisterEnemyKinds must run before either name can be used.
 */
#include "track/enemies/enemy_template.h"

#include <limits>
#include <memory>

#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/text_label.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_follower.h"
#include "player/ball_locomotion.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/ball_settings.h"
#include "player/blob_shadow.h"
#include "track/detection/player_detector.h"
#include "track/enemies/enemy_base.h"

namespace Game {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr float kMinSpeed = 0.1f;
const glm::vec4 kGreen{0.25f, 0.8f, 0.3f, 1.0f};
const glm::vec4 kRed{0.9f, 0.2f, 0.2f, 1.0f};

// Built on the first call and then shared, so both looks of every enemy use one mesh; their colour
// comes from the material made per look.
const platform::MeshRef& UnitSphereMesh() {
    static const platform::MeshRef mesh =
        platform::Share(platform::MakeIcoSphere(1.0f, 2, platform::MeshShading::Smooth));
    return mesh;
}

platform::GameObject& AddSphereLook(platform::Scene& scene, platform::Transform& parent, const char* name,
                                    const glm::vec4& color) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    object.AddComponent<platform::MeshRenderer>(
        UnitSphereMesh(), std::vector<platform::MaterialRef>{platform::MakeMaterial(name, color)});
    return object;
}

platform::GameObject& AddPlate(platform::Scene& scene, platform::Transform& anchor, const char* name,
                               const glm::vec4& color) {
    platform::GameObject& object = scene.CreateGameObject(name, &anchor);
    object.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, EnemyTemplateValues::kPlateDepthBehindText));
    auto& plate = object.AddComponent<platform::TextLabel>();
    // The text is fully transparent, so only the plate shows; the readable number belongs to the
    // separate label in front.
    plate.color = glm::vec4(0.0f);
    plate.fontSize = 0.75f;
    plate.showPlate = true;
    plate.plateColor = color;
    return object;
}

platform::TextLabel& AddLabel(platform::Scene& scene, platform::Transform& anchor) {
    platform::GameObject& object = scene.CreateGameObject("Label", &anchor);
    auto& label = object.AddComponent<platform::TextLabel>();
    label.color = glm::vec4(1.0f);
    label.fontSize = 0.75f;
    return label;
}

// Reads the values the validator and the builder share.
EnemySetup ReadSetup(Content::LevelValues& read) {
    EnemySetup setup;
    setup.numberLevel = read.RequiredInt("numberLevel", 1);
    setup.damage = read.Int("damage", EnemyTemplateValues::kDamage, 0);
    // The default 0 lies below kMinSpeed, so it can only mean that no usable speed was given.
    // setup.speed then stays empty and BuildEnemy leaves the ball settings alone; a value of 5 is
    // stored as 5.
    const float speed = read.Number("speed", 0.0f, kMinSpeed, kNoLimit);
    if (speed > 0.0f) setup.speed = speed;
    setup.crawlSpeed = read.Number("crawl", 0.0f, 0.0f, kNoLimit);
    setup.rollFromStart = read.Bool("rollFromStart", false);
    setup.triggerDistance =
        read.Number("triggerDistance", EnemyTemplateValues::kTriggerDistance, 0.0f, kNoLimit);
    setup.towardPlayer = read.Bool("towardPlayer", false);
    return setup;
}

std::string ValidateEnemy(const nlohmann::json& values) {
    Content::LevelValues read(values);
    // The setup is dropped on purpose: reading it makes the reader note the first problem, which
    // Finish then reports.
    ReadSetup(read);
    return read.Finish();
}

platform::GameObject& BuildEnemyOnRoad(const Content::LevelObjectBuild& build) {
    // Expects values that ValidateEnemy has accepted, since Finish is not asked here.
    Content::LevelValues read(build.placement.values);
    const EnemySetup setup = ReadSetup(read);
    platform::GameObject& root = BuildEnemy(build.scene, &build.parent, setup);
    root.SetName(std::string(kEnemyTemplateName) + " " + build.placement.label);
    auto* follower = root.GetComponent<platform::SplineFollower>();
    // The road comes first because the distance or fraction set next is a place along it.
    follower->SetSpline(&build.road);
    // A distance wins over a fraction: with distance 40 and fraction 0.5 the enemy stands 40 units
    // along. With only the fraction it stands halfway, and with neither at the start of the road.
    if (build.placement.distance) {
        follower->SetDistance(*build.placement.distance);
    } else {
        follower->SetPercent(build.placement.fraction.value_or(0.0));
    }
    follower->SetMotionOffset(glm::vec2(build.placement.side, build.placement.height));
    return root;
}

}  // namespace

platform::GameObject& BuildEnemy(platform::Scene& scene, platform::Transform* parent,
                                 const EnemySetup& setup) {
    // The whole tree exists before any of its components wakes.
    platform::Scene::BuildScope scope(scene);
    platform::GameObject& root = scene.CreateGameObject(kEnemyTemplateName, parent);
    auto& follower = root.AddComponent<platform::SplineFollower>();
    follower.SetFollowSpeed(0.0f);
    follower.SetDirection(setup.towardPlayer ? platform::SplineDirection::Backward
                                             : platform::SplineDirection::Forward);

    platform::GameObject& ball = scene.CreateGameObject("Ball", &root.transform());
    auto& body = ball.AddComponent<platform::Rigidbody>();
    // The follower moves the ball, so forces and gravity must not push it off its path; the body
    // is there for the trigger contacts.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& trigger = ball.AddComponent<platform::SphereCollider>();
    trigger.SetIsTrigger(true);

    platform::GameObject& visual = scene.CreateGameObject("Visual", &ball.transform());
    platform::GameObject& green = AddSphereLook(scene, visual.transform(), "GreenSphere", kGreen);
    platform::GameObject& red = AddSphereLook(scene, visual.transform(), "RedSphere", kRed);
    red.SetActive(false);
    AddBlobShadow(scene, ball.transform(), visual.transform());
    // A child of the ball and not of Visual, so the label does not spin with the sphere.
    platform::GameObject& anchor = scene.CreateGameObject("LabelAnchor", &ball.transform());
    platform::GameObject& greenPlate = AddPlate(scene, anchor.transform(), "GreenPlate", kGreen);
    platform::GameObject& redPlate = AddPlate(scene, anchor.transform(), "RedPlate", kRed);
    redPlate.SetActive(false);
    platform::TextLabel& label = AddLabel(scene, anchor.transform());

    auto& locomotion = ball.AddComponent<BallLocomotion>();
    if (setup.speed) {
        // A private copy of the built-in settings, so that a speed from the level file changes
        // this enemy alone; all other settings keep their built-in values.
        auto settings =
            std::make_shared<BallSettings>(*BallSettings::Builtin(BallSettings::kEnemyDefaultAssetName));
        settings->ballMoveSpeed = *setup.speed;
        locomotion.ballSettings = std::move(settings);
    }
    // The flag is inverted: with rollFromStart false and crawl 2 the ball creeps at 2 units per
    // second until the player is near, and with crawl 0 it stands still.
    locomotion.stayOnStart = !setup.rollFromStart;
    locomotion.staySpeed = setup.crawlSpeed;
    locomotion.SetFollower(&follower);
    locomotion.SetTargetTransform(&visual.transform());

    auto& scale = ball.AddComponent<BallScaleHandler>();
    // The trigger and the label anchor are outside Visual, so scaling Visual does not reach them;
    // the handler needs all three to keep them in step.
    scale.SetCollider(&trigger);
    scale.SetTargetTransform(&visual.transform());
    scale.SetLevelTextHolder(&anchor.transform());
    ball.AddComponent<BallManager>();

    auto& detector = ball.AddComponent<PlayerDetector>();
    // Locomotion, detector and enemy share this one follower, so they agree on where the enemy is
    // along the road.
    detector.follower = &follower;
    detector.distanceToEnable = setup.triggerDistance;

    auto& enemy = ball.AddComponent<EnemyBase>();
    // Filled in while the build scope is still open, so the components wake with their values and
    // links in place.
    enemy.numberLevel = setup.numberLevel;
    enemy.damageAmount = setup.damage;
    enemy.numberLevelTextHolder = &label;
    enemy.greenTextBg = &greenPlate;
    enemy.redTextBg = &redPlate;
    enemy.greenSphere = &green;
    enemy.redSphere = &red;
    enemy.follower = &follower;
    enemy.playerDetector = &detector;
    return root;
}

void RegisterEnemyKinds() {
    platform::Templates::Register(
        kEnemyTemplateName, [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
            return BuildEnemy(scene, parent, EnemySetup{});
        });
    Content::LevelObjectKinds::Register(kEnemyKindName, ValidateEnemy, BuildEnemyOnRoad);
}

}  // namespace Game
