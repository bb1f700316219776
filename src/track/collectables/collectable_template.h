#pragma once
// The pickup template "Collectable" and the level object kind "collectable".
//
//   Collectable        SplinePositioner (level files: on its road at the placement), trigger
//                      sphere (kTriggerRadius around (0, kGemHeight, 0)), PlayerDetector,
//                      CollectableController
//     Gem              the visual: a faceted gem, bigger for bigger amounts
//     Burst            the pickup burst (inactive; played where the pickup was)
//
// Level files: {"kind": "collectable", "road": ..., "fraction"|"distance": ..., "side": ...,
// "values": {"amount": n}}. "amount" is an integer, default 1 (authored values outside 1..10
// are clamped by the pickup: 0 gives 1, 25 gives 10). A pickup placed on a side road is marked
// forSideRoad.

#include <functional>

#include "platform/scene/scene.h"

namespace Game {

inline constexpr const char* kCollectableTemplateName = "Collectable";
inline constexpr const char* kCollectableKindName = "collectable";

struct CollectableTemplateValues {
    static constexpr float kTriggerRadius = 1.1f;  // generous: brushing the gem collects it
    static constexpr float kGemHeight = 0.9f;      // centre of the gem above the road
    static constexpr float kGemRadius = 0.45f;     // amount 1; grows by kGemRadiusPerAmount
    static constexpr float kGemRadiusPerAmount = 0.03f;
};

// Builds a pickup worth `amount` under `parent` (without a place on a road) and answers its root.
platform::GameObject& BuildCollectable(platform::Scene& scene, platform::Transform* parent, int amount,
                                       bool forSideRoad);

// Registers the template and the level object kind (once per process; later calls re-register).
void RegisterCollectableKinds();

// Called with the root of every pickup built from now on, before its components wake (the
// worn costume's collectable look is added this way). Empty: nothing is added.
void SetCollectableDressing(std::function<void(platform::GameObject& root)> dressing);

}  // namespace Game
