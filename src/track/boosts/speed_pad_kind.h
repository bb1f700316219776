#pragma once
// The speed pad: template "SpeedPad" (platform::Templates), a glowing plate kPadWidth wide
// and kPadLength long with its detector and SpeedBoostController (duration 2 s), and the
// level-file kind "speedPad", values (optional): "duration" 0.2..10 seconds (2), "width"
// 1..8 (kPadWidth).

namespace Game {

struct SpeedPadTemplateValues {
    static constexpr const char* kTemplateName = "SpeedPad";
    static constexpr float kPadWidth = 2.2f;
    static constexpr float kPadLength = 2.6f;
};

// Registers the template and the kind (once per process). Call it before the level files
// are loaded.
void RegisterSpeedPadKind();

}  // namespace Game
