/*
 * Builds the object trees of the two jump pieces and registers the build functions by name. Each
 * builder makes a root, hangs a visible wedge and a player detector under it, then adds the
 * component and wires it to that detector. The component is given the detector and not the wedge,
 * so resizing the visual alone leaves the trigger box as it was. Sizes and the default jump force
 * come from RampTemplateValues.
 */
#include "track/ramps/ramp_templates.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/scene/templates.h"
#include "track/helpers/track_object_parts.h"
#include "track/ramps/ramp.h"
#include "track/ramps/ramp_down.h"

namespace Game {
namespace {

using namespace TrackParts;
using platform::GameObject;
using platform::Scene;
using platform::Transform;
using V = RampTemplateValues;

platform::MaterialRef RampColor() {
    return SharedSolidMaterial("RampSurface", {0.98f, 0.62f, 0.16f, 1.0f});
}
platform::MaterialRef DropColor() {
    return SharedSolidMaterial("DropSurface", {0.45f, 0.78f, 0.95f, 1.0f});
}

platform::MaterialRef StripeColor() {
    return SharedGlowMaterial("RampStripe", {1.0f, 0.93f, 0.72f, 1.0f}, {0.25f, 0.2f, 0.1f});
}

// Pale bands across a wedge's slope (children of the slope, so they widen with it): the
// slope reads as a climb, not as a flat orange patch.
void AddSlopeStripes(Scene& scene, Transform& slope, float width, float height, float length) {
    // The negative pitch lifts the forward end so the bands lie along the slope. With height 1 and
    // length 3 it is about -18.4 degrees, and the slope itself measures about 3.16, making each
    // band about 0.38 long.
    const float pitch = -std::atan2(height, length) * 180.0f / glm::pi<float>();
    const float along = std::sqrt(height * height + length * length);
    for (float share : {0.3f, 0.62f}) {
        // Height and distance use the same share, which keeps the band on the slope line: share
        // 0.3 gives z 0.9 and y 0.3, plus 0.02 to hold it clear of the surface it would otherwise
        // sink into.
        AddVisual(scene, slope, "Stripe", UnitBox(), StripeColor(),
                  {0.0f, height * share + 0.02f, length * share}, {width * 0.82f, 0.02f, along * 0.12f},
                  {pitch, 0.0f, 0.0f});
    }
}

GameObject& BuildRamp(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(RampTemplateNames::kRamp, parent);
    GameObject& slope =
        AddVisual(scene, root.transform(), "Slope", WedgeMesh(V::kRampWidth, V::kRampHeight, V::kRampLength),
                  RampColor(), glm::vec3(0.0f), glm::vec3(1.0f));
    AddSlopeStripes(scene, slope.transform(), V::kRampWidth, V::kRampHeight, V::kRampLength);
    // Half the height and half the depth as the centre make the box start at the root: 0 to 1.6 up
    // and 0 to 0.8 forward.
    PlayerDetector& detector =
        AddDetector(scene, root.transform(), {0.0f, V::kDetectorHeight * 0.5f, V::kDetectorDepth * 0.5f},
                    {V::kRampWidth, V::kDetectorHeight, V::kDetectorDepth}, nullptr);
    auto& ramp = root.AddComponent<Ramp>();
    ramp.detector = &detector;
    ramp.jumpForce = V::kDefaultJumpForce;
    return root;
}

GameObject& BuildRampDown(Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateGameObject(RampTemplateNames::kRampDown, parent);
    // A unit-high wedge turned round: its top edge at the root, its foot kDropLength ahead;
    // the level kind sets its height and moves it down by that much.
    AddVisual(scene, root.transform(), "Slope", WedgeMesh(V::kDropWidth, 1.0f, V::kDropLength), DropColor(),
              {0.0f, -1.0f, V::kDropLength}, glm::vec3(1.0f), {0.0f, 180.0f, 0.0f});
    PlayerDetector& detector =
        AddDetector(scene, root.transform(), {0.0f, V::kDetectorHeight * 0.5f, V::kDetectorDepth * 0.5f},
                    {V::kDropWidth, V::kDetectorHeight, V::kDetectorDepth}, nullptr);
    auto& drop = root.AddComponent<RampDown>();
    drop.detector = &detector;
    return root;
}

}  // namespace

void RegisterRampTemplates() {
    // Both names are registered together, so finding the first one is enough to know that the
    // second is there too.
    if (platform::Templates::Has(RampTemplateNames::kRamp)) return;
    platform::Templates::Register(RampTemplateNames::kRamp, BuildRamp);
    platform::Templates::Register(RampTemplateNames::kRampDown, BuildRampDown);
}

}  // namespace Game
