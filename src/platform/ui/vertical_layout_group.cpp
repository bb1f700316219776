/*
 * Walks the children with one running offset, `top`, measured downwards from the upper edge; each
 * placed child hangs at -top and then adds its own height.
 */
#include "platform/ui/vertical_layout_group.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void VerticalLayoutGroup::Arrange() {
    float top = padding.top;
    int placed = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        // The gap goes in only once something is placed, so a skipped child leaves no double gap.
        if (placed > 0) top += spacing;
        glm::vec2 size = rect->sizeDelta();
        glm::vec2 position = rect->anchoredPosition();
        if (controlChildWidth) {
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            // Relative to the stretched anchors: left 10 and right 30 give -40 and a shift of -10,
            // so the child runs from 10 to width - 30.
            size.x = -(padding.left + padding.right);
            position.x = (padding.left - padding.right) * 0.5f;
        } else {
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            position.x = 0.0f;
        }
        rect->SetPivot({0.5f, 1.0f});
        position.y = -top;
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        top += size.y;
        ++placed;
    }
    if (fitHeight) {
        if (auto* own = GetComponent<RectTransform>()) {
            own->SetSizeDelta({own->sizeDelta().x, top + padding.bottom});
        }
    }
}

}  // namespace platform::ui
