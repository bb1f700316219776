#pragma once
// The advertisement trigger point: template "AdTriggerPoint" (an invisible box trigger with its
// detector and AdTriggerPoint) and the level-file kind "adTriggerPoint", placed on the road at
// the placement; values (optional): "width" 1..40 (9) across the track, "length" 0.5..100 (3)
// along it from the placement, "height" 0.5..20 (4) upwards.

namespace Game {

struct AdTriggerPointTemplateValues {
    static constexpr const char* kTemplateName = "AdTriggerPoint";
    static constexpr float kWidth = 9.0f;
    static constexpr float kLength = 3.0f;
    static constexpr float kHeight = 4.0f;
};

// Registers the template and the kind (once per process), before the level files are loaded.
void RegisterAdTriggerPointKind();

}  // namespace Game
