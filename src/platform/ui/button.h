#pragma once
// Button: makes its element clickable. The UI system presses a button when finger 0 goes
// down on it (the topmost raycast target under the finger is the button's graphic or one of
// its children) and clicks it when the finger lifts still over the same button; a cancelled
// touch, a release elsewhere, or a drag that a scroll view takes over does not click.
// While pressed or not interactable, the button's graphic and everything inside it (face,
// label, icon children) is drawn tinted.
// A button that is not interactable (itself or through a canvas group) still blocks touches.

#include <glm/glm.hpp>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class Button : public Component {
public:
    bool interactable() const { return _interactable; }
    // Switching it off also releases a press in progress. A switch, like enabling or
    // disabling the button, notes a UI change (ui_revision.h).
    void SetInteractable(bool interactable);
    bool pressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }

    // Raises OnClick when the button is interactable, enabled and its object is active;
    // returns whether it did. Handlers' exceptions propagate to the caller.
    bool Click();

    // Colour multiplier of the button's graphic in its current state.
    glm::vec4 StateTint(bool groupInteractable) const;
    glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.6f};

    Event<> OnClick;

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace platform::ui
