#pragma once
// ScreenView: where the game's screen lies inside a window, and the rule that places it.
//
// A game drawn for a phone keeps its shape in any window: the view is the whole window while
// the window's shape (width / height) lies within the allowed range, else the largest
// rectangle of the nearest allowed shape, centred, with bars beside it (a window too wide) or
// above and below it (too tall). Everything the game draws and every touch it reads are in
// the view's own coordinates (origin at its bottom-left corner); the window only shows it.
//
// Units: window coordinates (SDL's units for mouse events), origin bottom-left.

#include <glm/glm.hpp>

namespace platform {

struct ViewAspectRange {
    float min = 0.0f;  // width / height; 0: no lower bound
    float max = 0.0f;  // 0: no upper bound
};

struct ScreenView {
    glm::vec2 windowSize{0.0f};
    glm::vec2 offset{0.0f};  // the view's bottom-left corner in the window
    glm::vec2 size{0.0f};

    // A window-coordinate point (origin bottom-left) in view coordinates, clamped into the
    // view (a press on a bar acts at the nearest edge of the view).
    glm::vec2 FromWindow(glm::vec2 windowPoint) const {
        return glm::clamp(windowPoint - offset, glm::vec2(0.0f), size);
    }
};

// The view of `range` in a window of `windowSize`. Sizes are whole window units; a window
// with no area, or a range with min > max, gives the whole window.
ScreenView FitScreenView(glm::ivec2 windowSize, ViewAspectRange range);

}  // namespace platform
