#pragma once
// RectTransform: the layout of one interface element inside its parent element.
//
//   anchorMin / anchorMax  fractions (0..1) of the parent's rectangle where the element's
//                          corners are anchored; equal anchors pin a point, different ones
//                          stretch with the parent
//   pivot                  fraction of the element's own rectangle that anchoredPosition places
//                          (and that local scale scales about)
//   anchoredPosition       offset of the pivot from its anchor point, reference units
//   sizeDelta              size added to the anchored span, reference units (with equal
//                          anchors simply the element's size)
//
// The parent frame is the nearest ancestor's: a RectTransform's frame, or a Canvas's whole
// screen frame; objects with neither are passed through. The transform's local scale (x, y)
// scales the element about its pivot and everything inside it, so scale tweens work on UI.
// The parent's layout group (vertical_layout_group.h) may set the layout values; the UI
// system applies layout groups before it draws and before it hit tests.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class RectTransform : public Component {
public:
    const glm::vec2& anchorMin() const { return _anchorMin; }
    const glm::vec2& anchorMax() const { return _anchorMax; }
    const glm::vec2& pivot() const { return _pivot; }
    const glm::vec2& anchoredPosition() const { return _anchoredPosition; }
    const glm::vec2& sizeDelta() const { return _sizeDelta; }

    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
        AssignNotingChange(_anchorMin, anchorMin);
        AssignNotingChange(_anchorMax, anchorMax);
    }
    void SetPivot(glm::vec2 pivot) { AssignNotingChange(_pivot, pivot); }
    void SetAnchoredPosition(glm::vec2 position) { AssignNotingChange(_anchoredPosition, position); }
    void SetSizeDelta(glm::vec2 size) { AssignNotingChange(_sizeDelta, size); }
    // Anchors at both corners of the parent with the given insets (reference units): fills it.
    void StretchToParent(float left = 0.0f, float right = 0.0f, float bottom = 0.0f, float top = 0.0f);

    // This element's frame inside `parent` (sizes never go negative).
    LayoutFrame ComputeFrame(const LayoutFrame& parent) const;
    // This element's frame on screen now, computed up the parent chain. An element under no
    // canvas is laid out in the whole screen at one pixel per unit.
    LayoutFrame ScreenFrame() const;
    ScreenRect screenRect() const { return ScreenFrame().rect; }

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }
    // Hit tests read a disabled RectTransform too, so its removal is a change as well.
    void OnDestroy() override { NoteUiChanged(); }

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};

// The frame the children of `object` are laid out in: its canvas's root frame, its own
// RectTransform's frame, or (for plain objects) its parent's, up to the whole screen.
LayoutFrame ParentFrameFor(const GameObject& object);
LayoutFrame FrameOf(const GameObject& object);

}  // namespace platform::ui
