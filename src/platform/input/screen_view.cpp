/*
 * Shrinks one side of the window until its shape fits the allowed range, then centres the result;
 * each early return hands back the whole window at offset zero.
 */
#include "platform/input/screen_view.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenView FitScreenView(glm::ivec2 windowSize, ViewAspectRange range) {
    ScreenView view;
    view.windowSize = glm::vec2(windowSize);
    view.size = view.windowSize;
    if (windowSize.x <= 0 || windowSize.y <= 0) return view;
    const float lower = range.min > 0.0f ? range.min : 0.0f;
    const float upper = range.max > 0.0f ? range.max : INFINITY;
    if (lower > upper) return view;
    const float aspect = view.windowSize.x / view.windowSize.y;
    glm::vec2 size = view.windowSize;
    if (aspect > upper) {
        // With a 1000 by 500 window and an upper bound of 0.5, the width becomes 250 and the x
        // offset 375.
        size.x = std::max(1.0f, std::round(view.windowSize.y * upper));
    } else if (aspect < lower) {
        size.y = std::max(1.0f, std::round(view.windowSize.x / lower));
    }
    view.size = size;
    view.offset = glm::floor(0.5f * (view.windowSize - size));
    return view;
}

}  // namespace platform
