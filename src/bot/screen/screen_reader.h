#pragma once
// ScreenReader: the one way the bot reads a screen and presses its buttons, as a player does.
//
// A player sees a button when a finger going down at its centre would press that very button:
// it is shown, interactable and nothing (a popup, a fade, another panel) covers its centre.
// Only such buttons are read. Each is described by what a player can tell apart:
//   name     the button object's name ("NextButton", "RestartButton", "UpgradeLevel", ...)
//   screen   the panel it sits on: the name of its ancestor directly below its canvas
//            ("WinPanel", "GameOverPanel", "StartUpgrades", a popup's root, ...)
//   label    the texts written on it (every shown Text inside it, in hierarchy order,
//            joined by "|"), e.g. "120$|等级2"
//   layer    its canvas's sorting order (higher is drawn on top)
//   point    the screen point a tap goes to (its centre; pixels, origin bottom-left)
//
// Typical use in a bot part (read, decide, press), called from the bot's LateUpdate:
//   ScreenReader screen;                               // reads the screen as it stands now
//   if (auto next = screen.Find("NextButton")) Press(finger, *next);
//   for (const VisibleButton& b : screen.TopScreenButtons()) ...   // the popup on top
//   NumberIn(screen.TextNamed("Money").value_or(""))              // the money counter
// A reader is a snapshot: read again on a later frame. Press queues a tap on the bot's finger
// (BotFinger), which reaches the game next frame through the input system like any touch, so
// the UI system presses and clicks the button as it would for a finger.
// Reading is cheap: the reader reads when first asked, and the list of the interface's buttons
// is kept between reads while the UI revision (platform/ui/ui_revision.h) stands still.
// A reader given a ScreenMemory (the bot keeps one) answers from what an earlier reader read
// while nothing a player could see has changed since. Without a UI system every list is empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"

namespace platform::ui {
class Button;
}

namespace Game {

class BotFinger;

struct VisibleButton {
    std::string name;
    std::string screen;
    std::string label;
    int layer = 0;
    glm::vec2 point{0.0f};
    platform::Ref<platform::ui::Button> button;

    // Whether `text` appears in the label.
    bool Shows(std::string_view text) const { return label.find(text) != std::string::npos; }
};

// What readers read, kept from frame to frame. It stands while the interface stands: the UI
// revision, the text revision (platform/ui/ui_revision.h) and the UI system's record of its
// raycast targets (UiSystem::HitTargetsRecord) are as they were when it was read, so every
// button would be seen at the same point with the same label, and every label reads the same.
// Readers of one memory must be used one at a time on the main thread.
class ScreenMemory {
private:
    friend class ScreenReader;
    struct Stamp {
        const void* ui = nullptr;
        uint64_t uiRevision = 0;
        uint64_t textRevision = 0;
        uint64_t hitTargetsRecord = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct NamedText {
        std::string name;
        std::optional<std::string> text;
    };
    static Stamp StampNow();

    bool valid = false;
    Stamp stamp;
    bool buttonsRead = false;
    std::vector<VisibleButton> buttons;
    std::vector<NamedText> texts;
};

class ScreenReader {
public:
    // Reads the screen as it stands when first asked.
    ScreenReader() = default;
    // Answers from `memory` while it stands, and keeps what it reads there.
    explicit ScreenReader(ScreenMemory& memory) : _memory(&memory) {}
    // Every visible button, the top layer first (equal layers in hierarchy order).
    const std::vector<VisibleButton>& Buttons() const;
    // The screen on top: the screen of the first visible button; "" when none is visible.
    const std::string& TopScreen() const;
    // The visible buttons of the screen on top.
    std::vector<VisibleButton> TopScreenButtons() const;
    // The visible buttons on `screen`.
    std::vector<VisibleButton> ButtonsOn(std::string_view screen) const;
    // The first visible button named `name` (on `screen`, when given).
    std::optional<VisibleButton> Find(std::string_view name, std::string_view screen = {}) const;
    bool Shows(std::string_view name) const { return Find(name).has_value(); }
    // The text of the first shown label (Text) on an object named `name`, top layer first
    // (the money counter "Money", a title, ...); nothing when none is shown. Labels are read
    // where they are drawn, covered or not.
    std::optional<std::string> TextNamed(std::string_view name) const;

private:
    // The memory to answer from (brought up to date once per reader), or null.
    ScreenMemory* Memory() const;
    static std::vector<VisibleButton> ReadButtons();
    static std::optional<std::string> ReadTextNamed(std::string_view name);

    ScreenMemory* _memory = nullptr;
    mutable bool _memoryChecked = false;
    mutable std::vector<VisibleButton> _buttons;
    mutable bool _read = false;
};

// Taps `button` at its point with the bot's finger (lifting the finger first when down).
void Press(BotFinger& finger, const VisibleButton& button);

// The number in a money text such as "120$" (the first run of digits); nothing without digits.
std::optional<long long> NumberIn(std::string_view text);

// The price a button label shows: the number just before its "$" (within its "|"-separated
// part, so a level text such as "等级2" does not count); nothing without a "$".
std::optional<long long> PriceIn(std::string_view label);

}  // namespace Game
