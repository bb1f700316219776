#pragma once
// VerticalLayoutGroup: stacks the active child elements of its element from the top down,
// in hierarchy order, each as tall as its own sizeDelta.y, `spacing` apart, inside
// `padding` (reference units). With controlChildWidth the children stretch to the width
// inside the padding; otherwise they keep their width and are centred. With fitHeight the
// element's own height (sizeDelta.y) becomes the height of the stack, as a scroll view's
// content needs; its vertical anchors should then be equal.
// The UI system arranges the children before it draws or hit tests (Arrange()).

#include "platform/scene/component.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const Padding&) const = default;
};

class VerticalLayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    bool controlChildWidth = true;
    bool fitHeight = false;

    void Arrange();

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }
};

}  // namespace platform::ui
