/*
 * Computes an element's screen rectangle and scale from its anchors, pivot and local scale.
 * ScreenFrame asks ParentFrameFor for the surrounding frame, which calls FrameOf on the parent,
 * and the two recurse upwards until a canvas or the top of the hierarchy ends the chain. Nothing
 * is cached, so each call walks the ancestors again.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

void RectTransform::StretchToParent(float left, float right, float bottom, float top) {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    SetPivot(glm::vec2(0.5f));
    // In a parent 200 units wide, left 10 and right 30 give size 200 - 40 = 160 and a centre at
    // 100 - 10 = 90, so the element spans 10 to 170.
    SetSizeDelta(glm::vec2(-(left + right), -(bottom + top)));
    SetAnchoredPosition(glm::vec2((left - right) * 0.5f, (bottom - top) * 0.5f));
}

LayoutFrame RectTransform::ComputeFrame(const LayoutFrame& parent) const {
    const glm::vec2 parentSize = parent.rect.size();
    const glm::vec2 anchorLow = parent.rect.min + _anchorMin * parentSize;
    const glm::vec2 anchorHigh = parent.rect.min + _anchorMax * parentSize;
    const glm::vec2 size =
        glm::max(anchorHigh - anchorLow + _sizeDelta * parent.pixelsPerUnit, glm::vec2(0.0f));
    const glm::vec2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition * parent.pixelsPerUnit;
    const glm::vec3& local = transform().localScale();
    const glm::vec2 scale(local.x, local.y);
    // The absolute value keeps min below max when a negative scale mirrors the element.
    const glm::vec2 scaledSize = size * glm::abs(scale);
    LayoutFrame frame;
    // Measured back from the pivot point, so scaling leaves that point where it is.
    frame.rect.min = pivotPoint - scaledSize * _pivot;
    frame.rect.max = frame.rect.min + scaledSize;
    frame.pixelsPerUnit = parent.pixelsPerUnit * glm::abs(scale);
    return frame;
}

LayoutFrame RectTransform::ScreenFrame() const {
    return ComputeFrame(ParentFrameFor(gameObject()));
}

LayoutFrame FrameOf(const GameObject& object) {
    // The canvas is looked up first, so an object that also has a RectTransform still gets the
    // whole screen.
    if (const auto* canvas = object.GetComponent<Canvas>())
        return canvas->RootFrame(UiSystem::CurrentScreenSize());
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenFrame();
    return ParentFrameFor(object);
}

LayoutFrame ParentFrameFor(const GameObject& object) {
    if (const Transform* parent = object.transform().parent()) return FrameOf(parent->gameObject());
    LayoutFrame screen;
    screen.rect.max = UiSystem::CurrentScreenSize();
    return screen;
}

}  // namespace platform::ui
