/*
 * Turns images and texts into draw commands, and decides when a button may click and how it is
 * tinted. Both WriteDrawCommand methods set the shared fields through WriteFrame and then the
 * remaining ones, because the slot can still hold the values of whatever was drawn there before.
 * The button part keeps the pressed state in step with the interactable switch.
 */
#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform::ui {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

namespace {
void WriteFrame(const LayoutFrame& frame, const glm::vec4& color, DrawKind kind, DrawCommand& c) {
    c.kind = kind;
    c.min = frame.rect.min;
    c.max = frame.rect.max;
    c.color = color;
    // BuildDrawList sets this again for clipped elements, so it has to be reset here and not
    // after.
    c.clipped = false;
}
}  // namespace

bool Image::WriteDrawCommand(const LayoutFrame& frame, const glm::vec4& tint, DrawCommand& c) const {
    WriteFrame(frame, color() * tint, DrawKind::Rect, c);
    // Corners stay round under uneven scaling: 40 units at (2, 1.5) pixels per unit give 60
    // pixels.
    c.cornerRadius = _cornerRadius * std::min(frame.pixelsPerUnit.x, frame.pixelsPerUnit.y);
    c.sprite = _sprite;
    c.fill = _fillMethod;
    c.fillAmount = _fillMethod == FillMethod::None ? 1.0f : _fillAmount;
    c.text.clear();
    c.fontSize = 0.0f;
    c.align = TextAlign::Center;
    c.bold = false;
    return true;
}

bool Text::WriteDrawCommand(const LayoutFrame& frame, const glm::vec4& tint, DrawCommand& c) const {
    if (_text.empty()) return false;
    WriteFrame(frame, color() * tint, DrawKind::Text, c);
    c.cornerRadius = 0.0f;
    c.sprite.clear();
    c.fill = FillMethod::None;
    c.fillAmount = 1.0f;
    c.text = _text;
    c.fontSize = _fontSize * frame.pixelsPerUnit.y;
    c.align = _alignment;
    c.bold = _bold;
    return true;
}

void Button::SetInteractable(bool interactable) {
    AssignNotingChange(_interactable, interactable);
    // Switching the button on again must not show an old press.
    if (!interactable) _pressed = false;
}

bool Button::Click() {
    if (!_interactable || !isActiveAndEnabled()) return false;
    OnClick.Raise();
    return true;
}

glm::vec4 Button::StateTint(bool groupInteractable) const {
    if (!_interactable || !groupInteractable) return disabledTint;
    return _pressed ? pressedTint : glm::vec4(1.0f);
}

}  // namespace platform::ui
