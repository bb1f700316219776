#pragma once
// ScrollView: a viewport (this element) that shows a part of a taller content element and
// scrolls it vertically when finger 0 drags inside it. Everything under the viewport is
// clipped to its rectangle, for drawing and for hit tests.
//
// The content should be anchored to the viewport's top edge (anchors (0, 1)-(1, 1), pivot
// (0.5, 1)); scrolling moves its anchored position. The content never scrolls past its
// ends: its top stays at or above the viewport's top and, when it is taller than the
// viewport, its bottom at or below the viewport's bottom. A drag starts once the finger
// has moved dragThresholdPixels from where it went down; from then on the drag belongs to
// the scroll view and a button under the finger does not click.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

class ScrollView : public Component {
public:
    float dragThresholdPixels = 12.0f;

    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content.Reset(content); }

    // Moves the content up by `pixels` (negative: down), then keeps it within its ends.
    void ScrollByPixels(float pixels);
    // How far the content is scrolled: 0 at the top, 1 at the bottom (0 when it fits).
    float verticalNormalizedPosition() const;

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }

private:
    void ClampContent();
    Ref<RectTransform> _content;
};

}  // namespace platform::ui
