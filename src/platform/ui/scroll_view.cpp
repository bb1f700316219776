/*
 * Scrolls by rewriting the content's anchored position: a pixel distance is converted to the
 * parent's units and added, then ClampContent measures the result on screen and moves it back if a
 * gap has opened. Nothing is cached, so each call works from the current layout.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace platform::ui {

void ScrollView::ScrollByPixels(float pixels) {
    RectTransform* content = _content.get();
    if (!content) return;
    const LayoutFrame parent = ParentFrameFor(content->gameObject());
    // A collapsed parent scale gives 0 here, so the content stays put instead of dividing by zero.
    const float unitsPerPixel = parent.pixelsPerUnit.y > 0.0f ? 1.0f / parent.pixelsPerUnit.y : 0.0f;
    glm::vec2 position = content->anchoredPosition();
    position.y += pixels * unitsPerPixel;
    content->SetAnchoredPosition(position);
    ClampContent();
}

void ScrollView::ClampContent() {
    RectTransform* content = _content.get();
    if (!content) return;
    const ScreenRect viewport = FrameOf(gameObject()).rect;
    const LayoutFrame parent = ParentFrameFor(content->gameObject());
    const ScreenRect rect = content->ComputeFrame(parent).rect;
    float shift = 0.0f;  // pixels, up
    // Content that fits is always pinned to the top; with a viewport from y 0 to 400, a top at 380
    // shifts up by 20.
    if (rect.size().y <= viewport.size().y || rect.max.y < viewport.max.y) {
        shift = viewport.max.y - rect.max.y;
    } else if (rect.min.y > viewport.min.y) {
        shift = viewport.min.y - rect.min.y;
    }
    if (shift == 0.0f || parent.pixelsPerUnit.y <= 0.0f) return;
    glm::vec2 position = content->anchoredPosition();
    position.y += shift / parent.pixelsPerUnit.y;
    content->SetAnchoredPosition(position);
}

float ScrollView::verticalNormalizedPosition() const {
    const RectTransform* content = _content.get();
    if (!content) return 0.0f;
    const ScreenRect viewport = FrameOf(gameObject()).rect;
    const ScreenRect rect = content->ScreenFrame().rect;
    const float range = rect.size().y - viewport.size().y;
    if (range <= 0.0f) return 0.0f;
    // Content 1000 tall in a 400 viewport has a range of 600, so a top 150 above the viewport's
    // gives 0.25.
    return std::clamp((rect.max.y - viewport.max.y) / range, 0.0f, 1.0f);
}

}  // namespace platform::ui
