/*
 * Assembles the track's pickup: a root with trigger, detector and controller, plus a gem and a
 * burst child. BuildCollectable does the assembly for both ways in, the named template (amount 1,
 * main road) and the level-file kind, which also places the root on its road. The gem's mesh and
 * material are created on first use and shared by the pickups. A single process-wide dressing
 * callback, when set, gets the finished root before its components wake, so it must be set before
 * the pickups it should affect are built.
 */
#include "track/collectables/collectable_template.h"

#include <algorithm>
#include <climits>

#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/templates.h"
#include "shell/level/level_road.h"
#include "track/collectables/collectable_controller.h"
#include "track/detection/player_detector.h"

namespace Game {
namespace {

using Values = CollectableTemplateValues;

constexpr const char* kAmountKey = "amount";

// The radius is 1, so an object's local scale equals the gem's radius in its parent's units.
const platform::MeshRef& GemMesh() {
    static const platform::MeshRef mesh =
        platform::Share(platform::MakeIcoSphere(1.0f, 0, platform::MeshShading::Flat));
    return mesh;
}

const platform::MaterialRef& GemMaterial() {
    static const platform::MaterialRef material = [] {
        platform::MaterialRef gem =
            platform::MakeMaterial("CollectableGem", glm::vec4(1.0f, 0.82f, 0.18f, 1.0f));
        gem->emission = glm::vec3(0.25f, 0.18f, 0.0f);
        return gem;
    }();
    return material;
}

// A one-shot effect: the rate is 0, so the particles come from the burst of 18, within the limit
// of 24. It must not loop, because a detached effect is destroyed only once its emitters have
// stopped.
platform::ParticleEmitterSettings BurstSettings() {
    platform::ParticleEmitterSettings burst;
    burst.maxParticles = 24;
    burst.duration = 0.5f;
    burst.loop = false;
    burst.playOnEnable = false;
    burst.ratePerSecond = 0.0f;
    burst.burstCount = 18;
    burst.lifetimeMin = 0.35f;
    burst.lifetimeMax = 0.6f;
    burst.speedMin = 2.5f;
    burst.speedMax = 5.0f;
    burst.sizeMin = 0.15f;
    burst.sizeMax = 0.3f;
    burst.startColor = glm::vec4(1.0f, 0.9f, 0.35f, 1.0f);
    burst.endColor = glm::vec4(1.0f, 0.7f, 0.1f, 0.0f);
    burst.gravity = glm::vec3(0.0f, -4.0f, 0.0f);
    burst.spreadAngle = 180.0f;
    burst.glow = 0.75f;
    burst.flashSize = 1.8f;
    return burst;
}

// Clamps for itself because the gem is sized before the controller wakes and clamps its own
// amount. Amount 1 gives 0.45, 10 gives 0.45 + 0.03 * 9 = 0.72, and 25 also gives 0.72. Later
// increases of the amount do not resize the gem.
float GemRadius(int amount) {
    const int clamped =
        std::clamp(amount, CollectableController::kMinAmount, CollectableController::kMaxAmount);
    return Values::kGemRadius + Values::kGemRadiusPerAmount * static_cast<float>(clamped - 1);
}

std::string ValidateCollectable(const nlohmann::json& values) {
    Content::LevelValues read(values);
    // Key and default must match those read in BuildCollectableOnRoad. The value itself is dropped
    // here; the read is for what Finish reports.
    read.Int(kAmountKey, 1);
    return read.Finish();
}

platform::GameObject& BuildCollectableOnRoad(const Content::LevelObjectBuild& build) {
    Content::LevelValues read(build.placement.values);
    const int amount = read.Int(kAmountKey, 1);
    const bool forSideRoad = build.placement.road != LevelRoad::kMainRoadId;
    platform::GameObject& root = BuildCollectable(build.scene, &build.parent, amount, forSideRoad);
    root.SetName(std::string(kCollectableTemplateName) + " " + build.placement.label);
    platform::SplinePositioner& place = build.PlaceOnRoad(root);
    // The detector takes its track and side offset from this place at Start; without it the
    // distance check would be switched off.
    root.GetComponent<PlayerDetector>()->positioner = &place;
    return root;
}

std::function<void(platform::GameObject&)>& CollectableDressing() {
    static std::function<void(platform::GameObject&)> dressing;
    return dressing;
}

}  // namespace

void SetCollectableDressing(std::function<void(platform::GameObject& root)> dressing) {
    CollectableDressing() = std::move(dressing);
}

platform::GameObject& BuildCollectable(platform::Scene& scene, platform::Transform* parent, int amount,
                                       bool forSideRoad) {
    // The whole tree exists before any of its components wakes.
    platform::Scene::BuildScope scope(scene);
    platform::GameObject& root = scene.CreateGameObject(kCollectableTemplateName, parent);
    auto& trigger = root.AddComponent<platform::SphereCollider>();
    trigger.SetIsTrigger(true);
    // At 1.1 the trigger, centred on the gem, also encloses the largest one (0.72).
    trigger.SetRadius(Values::kTriggerRadius);
    trigger.SetCenter(glm::vec3(0.0f, Values::kGemHeight, 0.0f));
    auto& detector = root.AddComponent<PlayerDetector>();

    platform::GameObject& gem = scene.CreateGameObject("Gem", &root.transform());
    gem.transform().SetLocalPosition(glm::vec3(0.0f, Values::kGemHeight, 0.0f));
    gem.transform().SetLocalScale(glm::vec3(GemRadius(amount)));
    gem.AddComponent<platform::MeshRenderer>(GemMesh(), std::vector<platform::MaterialRef>{GemMaterial()});

    platform::GameObject& burst = scene.CreateGameObject("Burst", &root.transform());
    burst.transform().SetLocalPosition(glm::vec3(0.0f, Values::kGemHeight, 0.0f));
    burst.AddComponent<platform::ParticleEmitter>(BurstSettings());
    // Kept inactive until the pickup is collected; playOnEnable is off too, so activation alone
    // does not start it.
    burst.SetActive(false);

    auto& pickup = root.AddComponent<CollectableController>();
    // Stored unclamped; the controller limits it when it wakes.
    pickup.amount = amount;
    pickup.forSideRoad = forSideRoad;
    pickup.playerDetector = &detector;
    pickup.particleList.emplace_back(&burst);
    // Runs last, with the children and the controller's references in place, and still inside the
    // build scope.
    if (const auto& dressing = CollectableDressing()) dressing(root);
    return root;
}

void RegisterCollectableKinds() {
    platform::Templates::Register(
        kCollectableTemplateName,
        [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
            return BuildCollectable(scene, parent, 1, false);
        });
    Content::LevelObjectKinds::Register(kCollectableKindName, ValidateCollectable, BuildCollectableOnRoad);
}

}  // namespace Game
