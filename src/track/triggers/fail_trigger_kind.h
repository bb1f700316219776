#pragma once
// The fail volume: template "FailTrigger" (platform::Templates), an invisible box trigger
// with its detector and FailTrigger, and the level-file kind "failTrigger", placed with its
// top at the placement's height; values (optional): "width" 1..40 (9) across the track,
// "length" 1..400 (10) along it from the placement, "depth" 0.5..20 (2) downwards.

namespace Game {

struct FailTriggerTemplateValues {
    static constexpr const char* kTemplateName = "FailTrigger";
    static constexpr float kWidth = 9.0f;
    static constexpr float kLength = 10.0f;
    static constexpr float kDepth = 2.0f;
};

// Registers the template and the kind (once per process). Call it before the level files
// are loaded.
void RegisterFailTriggerKind();

}  // namespace Game
