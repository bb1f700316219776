#pragma once
// UiHit: what a hit test of the interface found (ui_system.h).

namespace platform::ui {

class Graphic;

// The topmost raycast target, and whether buttons may be pressed there (no canvas group
// above it switches interaction off).
struct UiHit {
    Graphic* graphic = nullptr;
    bool interactable = false;
    explicit operator bool() const { return graphic != nullptr; }
};

}  // namespace platform::ui
