/*
 * Registers a template for the fail volume and a level kind that instantiates it. The template
 * carries a box of default size; each placement reads its own FailConfig, puts the instance on the
 * road and resizes the box. SizeVolume serves both steps, so the box has the same anchoring in
 * each.
 */
#include "track/triggers/fail_trigger_kind.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/templates.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"
#include "track/triggers/fail_trigger.h"

namespace Game {
namespace {

using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;
using V = FailTriggerTemplateValues;

struct FailConfig {
    float width = V::kWidth;
    float length = V::kLength;
    float depth = V::kDepth;
};

void Read(LevelValues& values, FailConfig& config) {
    config.width = values.Number("width", V::kWidth, 1.0f, 40.0f);
    config.length = values.Number("length", V::kLength, 1.0f, 400.0f);
    config.depth = values.Number("depth", V::kDepth, 0.5f, 20.0f);
}

// The box from the root down `depth` and forward `length`.
void SizeVolume(platform::BoxCollider& box, const FailConfig& config) {
    // The centre is offset by half the size so that the root stays at the top of the near edge.
    // With depth 2 and length 10 the centre is (0, -1, 5), and the box spans y -2 to 0 and z 0 to
    // 10.
    box.SetCenter({0.0f, -config.depth * 0.5f, config.length * 0.5f});
    box.SetSize({config.width, config.depth, config.length});
}

GameObject& BuildTemplate(platform::Scene& scene, platform::Transform* parent) {
    GameObject& root = scene.CreateGameObject(V::kTemplateName, parent);
    // The unit size is only provisional; SizeVolume replaces it on the next line.
    PlayerDetector& detector =
        TrackParts::AddDetector(scene, root.transform(), glm::vec3(0.0f), glm::vec3(1.0f), nullptr);
    SizeVolume(*detector.GetComponent<platform::BoxCollider>(), FailConfig{});
    root.AddComponent<FailTrigger>().detector = &detector;
    return root;
}

GameObject& Build(const LevelObjectBuild& build, const FailConfig& config) {
    GameObject* root = platform::Templates::Instantiate(V::kTemplateName, &build.parent);
    // The template is registered along with the kind, so its absence is treated as a fatal set-up
    // error.
    if (!root) throw platform::FatalError(std::string("the template ") + V::kTemplateName + " is missing");
    TrackParts::AttachToTrack(*root, build.PlaceOnRoad(*root));
    SizeVolume(*root->GetComponentInChildren<platform::BoxCollider>(true), config);
    return *root;
}

}  // namespace

void RegisterFailTriggerKind() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A template already registered under this name is kept, and the kind then builds from that
    // one.
    if (!platform::Templates::Has(V::kTemplateName))
        platform::Templates::Register(V::kTemplateName, BuildTemplate);
    TrackParts::RegisterLevelKind<FailConfig>("failTrigger", Read, Build);
}

}  // namespace Game
