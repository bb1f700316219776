/*
 * Shrinks an element uniformly to fit its parent frame, measured in reference units, and repeats
 * the check every frame.
 */
#include "popups/framework/popup_fit.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Game {

float PopupFit::FitScale(glm::vec2 available, glm::vec2 size, glm::vec2 reserved, float minScale) {
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] <= 0.0f) continue;
        // The tighter axis wins: 800x600 available, size 1000x500 and 0x50 reserved give 0.8 and
        // 1.1, so 0.8.
        scale = std::min(scale, (available[axis] - reserved[axis]) / size[axis]);
    }
    // std::clamp needs ordered bounds, so a minScale above 1 is lowered to 1.
    return std::clamp(scale, std::min(minScale, 1.0f), 1.0f);
}

void PopupFit::Fit() {
    const platform::ui::LayoutFrame parent = platform::ui::ParentFrameFor(gameObject());
    if (parent.pixelsPerUnit.x <= 0.0f || parent.pixelsPerUnit.y <= 0.0f) return;
    const glm::vec2 available = parent.rect.size() / parent.pixelsPerUnit;
    const float scale = FitScale(available, size, reserved, minScale);
    const glm::vec3 now = transform().localScale();
    // Writes only on a change, leaving a settled transform untouched.
    if (now.x != scale || now.y != scale) transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace Game
