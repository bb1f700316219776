#pragma once
// UI revision: a counter that moves whenever an interface component changes something a hit
// test or a button press reads: a RectTransform's layout values, a graphic's raycast target,
// a canvas group's raycast settings, a canvas's scaler or order, a button's interactable
// switch, and any of these components (or a button, scroll view or layout group) being
// enabled or disabled (an object switched on or off enables or disables the components below
// it), and a RectTransform or canvas being destroyed. UiSystem keeps a hit test answer only
// while the revision stands still (ui_system.h says for how long). Main thread only.

#include <cstdint>

namespace platform::ui {

uint64_t UiRevision();
void NoteUiChanged();

// Text revision: a counter that moves whenever a Text's string changes (Text::SetText with a
// different string). Readers of the interface's words (the bot's screen reader) keep what they
// read while it and the UI revision stand still. Main thread only.
uint64_t TextRevision();
void NoteTextChanged();

// Assigns `value` to `field` and notes a UI change when that changes it.
template <class T>
void AssignNotingChange(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteUiChanged();
}

}  // namespace platform::ui
