/*
 * Builds the speed pad in two stages: a template of default size with plate, bars, detector and
 * controller, then for each placement a copy that is put on the road, given its duration and
 * stretched to its width. Read fills the config that Build receives. The template has to be
 * registered before Build runs, because Build throws when it gets no instance.
 */
#include "track/boosts/speed_pad_kind.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/templates.h"
#include "track/boosts/speed_boost_controller.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"

namespace Game {
namespace {

using namespace TrackParts;
using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;
using V = SpeedPadTemplateValues;

struct SpeedPadConfig {
    float duration = 2.0f;
    float width = V::kPadWidth;
};

void Read(LevelValues& values, SpeedPadConfig& config) {
    config.duration = values.Number("duration", 2.0f, 0.2f, 10.0f);
    config.width = values.Number("width", V::kPadWidth, 1.0f, 8.0f);
}

GameObject& BuildTemplate(platform::Scene& scene, platform::Transform* parent) {
    GameObject& root = scene.CreateGameObject(V::kTemplateName, parent);
    AddVisual(scene, root.transform(), "Plate", UnitBox(),
              SharedGlowMaterial("SpeedPad", {0.2f, 0.9f, 1.0f, 1.0f}, {0.1f, 0.45f, 0.5f}),
              {0.0f, 0.03f, 0.0f}, {V::kPadWidth, 0.06f, V::kPadLength});
    const auto arrow = SharedGlowMaterial("SpeedPadArrow", {1.0f, 1.0f, 1.0f, 1.0f}, {0.6f, 0.6f, 0.6f});
    // The sign in side flips both the x offset and the turn about y: -1 gives x -0.2 and +40, +1
    // gives x 0.2 and -40. Each pair of bars so forms one arrowhead, once per z value.
    for (float z : {-0.5f, 0.4f}) {
        for (float side : {-1.0f, 1.0f}) {
            AddVisual(scene, root.transform(), "Chevron", UnitBox(), arrow, {side * 0.2f, 0.07f, z},
                      {0.5f, 0.025f, 0.14f}, {0.0f, -side * 40.0f, 0.0f});
        }
    }
    PlayerDetector& detector = AddDetector(scene, root.transform(), {0.0f, 0.6f, 0.0f},
                                           {V::kPadWidth, 1.2f, V::kPadLength}, nullptr);
    auto& pad = root.AddComponent<SpeedBoostController>();
    pad.playerDetector = &detector;
    return root;
}

GameObject& Build(const LevelObjectBuild& build, const SpeedPadConfig& config) {
    GameObject* root = platform::Templates::Instantiate(V::kTemplateName, &build.parent);
    if (!root) throw platform::FatalError(std::string("the template ") + V::kTemplateName + " is missing");
    TrackParts::AttachToTrack(*root, build.PlaceOnRoad(*root));
    root->GetComponent<SpeedBoostController>()->duration = config.duration;
    const float widthScale = config.width / V::kPadWidth;
    // The ratio applies to x alone: a width of 4.4 gives 4.4 / 2.2 = 2. Local positions stay as
    // they are, so the bars get wider but remain centred at x -0.2 and 0.2.
    for (platform::Transform* child : root->transform().children()) {
        glm::vec3 scale = child->localScale();
        scale.x *= widthScale;
        child->SetLocalScale(scale);
    }
    return *root;
}

}  // namespace

void RegisterSpeedPadKind() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A template already registered under this name is kept, and only the level kind is added.
    if (!platform::Templates::Has(V::kTemplateName))
        platform::Templates::Register(V::kTemplateName, BuildTemplate);
    RegisterLevelKind<SpeedPadConfig>("speedPad", Read, Build);
}

}  // namespace Game
