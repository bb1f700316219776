#pragma once
// Canvas: the root of a screen-space interface. Its elements (children with RectTransforms)
// are laid out in the whole screen and drawn after the 3D scene, canvases in ascending
// sortingOrder (equal orders in the order they were enabled), elements of one canvas in
// hierarchy order (later siblings on top). A canvas inside another canvas is drawn as a
// root of its own.
//
// Scaler: layout values are reference units of `referenceResolution`. The scale factor
// (screen pixels per reference unit) follows the screen's width (matchWidthOrHeight 0),
// its height (1), or a blend between them taken in log space (0.5 on a screen twice as
// wide and half as tall as the reference keeps the scale 1).

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class Canvas : public Component {
public:
    static constexpr glm::vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 referenceResolution() const { return _referenceResolution; }
    // Ignores sizes that are not positive in both directions.
    void SetReferenceResolution(glm::vec2 size);
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { AssignNotingChange(_sortingOrder, order); }

    // Screen pixels per reference unit on a screen of `screenSize` pixels (1 for a screen
    // with no area).
    float ScaleFactor(glm::vec2 screenSize) const;
    // The whole screen, at the scale factor.
    LayoutFrame RootFrame(glm::vec2 screenSize) const;

    // Registers with the current UiSystem while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // A disabled canvas still makes its object a root of its own, so its removal is a change.
    void OnDestroy() override { NoteUiChanged(); }

private:
    glm::vec2 _referenceResolution = kDefaultReferenceResolution;
    float _match = 0.0f;
    int _sortingOrder = 0;
};

}  // namespace platform::ui
