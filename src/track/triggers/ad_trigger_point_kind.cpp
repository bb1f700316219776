#include "track/triggers/ad_trigger_point_kind.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/templates.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"
#include "track/triggers/ad_trigger_point.h"

namespace Game {
namespace AdTriggerPointParts {
namespace {

using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;
using V = AdTriggerPointTemplateValues;

struct PointConfig {
    float width = V::kWidth;
    float length = V::kLength;
    float height = V::kHeight;
};

void Read(LevelValues& values, PointConfig& config) {
    config.width = values.Number("width", V::kWidth, 1.0f, 40.0f);
    config.length = values.Number("length", V::kLength, 0.5f, 100.0f);
    config.height = values.Number("height", V::kHeight, 0.5f, 20.0f);
}

// The box from the road up `height` and forward `length`.
void SizeVolume(platform::BoxCollider& box, const PointConfig& config) {
    box.SetCenter({0.0f, config.height * 0.5f, config.length * 0.5f});
    box.SetSize({config.width, config.height, config.length});
}

GameObject& BuildTemplate(platform::Scene& scene, platform::Transform* parent) {
    GameObject& root = scene.CreateGameObject(V::kTemplateName, parent);
    PlayerDetector& detector =
        TrackParts::AddDetector(scene, root.transform(), glm::vec3(0.0f), glm::vec3(1.0f), nullptr);
    SizeVolume(*detector.GetComponent<platform::BoxCollider>(), PointConfig{});
    root.AddComponent<AdTriggerPoint>().detector = &detector;
    return root;
}

GameObject& Build(const LevelObjectBuild& build, const PointConfig& config) {
    GameObject* root = platform::Templates::Instantiate(V::kTemplateName, &build.parent);
    if (!root) throw platform::FatalError(std::string("the template ") + V::kTemplateName + " is missing");
    TrackParts::AttachToTrack(*root, build.PlaceOnRoad(*root));
    SizeVolume(*root->GetComponentInChildren<platform::BoxCollider>(true), config);
    return *root;
}

}  // namespace
}  // namespace AdTriggerPointParts

void RegisterAdTriggerPointKind() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    namespace Parts = AdTriggerPointParts;
    const char* name = AdTriggerPointTemplateValues::kTemplateName;
    if (!platform::Templates::Has(name)) platform::Templates::Register(name, Parts::BuildTemplate);
    TrackParts::RegisterLevelKind<Parts::PointConfig>("adTriggerPoint", Parts::Read, Parts::Build);
}

}  // namespace Game
