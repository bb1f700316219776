#pragma once
// Graphic: the drawable part of an interface element (Image, Text); at most one per object.
// A graphic is drawn while it is enabled and its object is active, in its element's
// rectangle, with its colour alpha multiplied by the canvas groups above it. A graphic that
// is a raycast target is what hit tests find (see UiSystem::HitTest).

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class Graphic : public Component {
public:
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& rgba) { _color = rgba; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { AssignNotingChange(_raycastTarget, target); }

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }

    // Writes what this graphic draws in `frame` over every field of `command` (a reused
    // slot); `tint` multiplies the colour (canvas-group alpha, button state). Returns false
    // when there is nothing to draw.
    virtual bool WriteDrawCommand(const LayoutFrame& frame, const glm::vec4& tint,
                                  DrawCommand& command) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    glm::vec4 _color{1.0f};
    bool _raycastTarget;
};

}  // namespace platform::ui
