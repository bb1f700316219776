#pragma once
// UiDrawList: what the screen-space interface wants drawn this frame, in back-to-front
// order. The UI module fills it after LateUpdate; the renderer draws it over the 3D scene.
// Coordinates are screen pixels with the origin at the bottom-left corner.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform::ui {

enum class DrawKind { Rect, Text };
enum class TextAlign { Left, Center, Right };
// How an image's fill amount cuts it (a progress bar fills left to right, a radial timer
// sweeps clockwise from the top).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    glm::vec2 min{0.0f};        // bottom-left corner, pixels
    glm::vec2 max{0.0f};        // top-right corner, pixels
    glm::vec4 color{1.0f};      // RGBA, alpha already multiplied by canvas-group alpha
    float cornerRadius = 0.0f;  // pixels; rounded rectangles for buttons and panels
    std::string sprite;         // Rect: optional sprite (texture) name; empty draws a flat colour
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    std::string text;         // Text: UTF-8
    float fontSize = 24.0f;   // pixels
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // When set, only the part inside clipMin..clipMax (pixels) is drawn: content of a scroll
    // view is clipped to its viewport.
    bool clipped = false;
    glm::vec2 clipMin{0.0f};
    glm::vec2 clipMax{0.0f};
};

struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace platform::ui
