/*
 * Subscribes to the down, move and up events of an input system and keeps the resulting lines in
 * order of arrival. Taking the lines empties the list, so each comparison covers only what
 * happened since the last one.
 */
#pragma once
// Records every finger notification of an InputSystem as one line
// "<down|move|up> <slot> <phase> <x>,<y>", so tests can compare whole sequences.

#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/input/input_system.h"

namespace testing_support {

class FingerJournal {
public:
    explicit FingerJournal(platform::InputSystem& input) {
        _subscriptions.push_back(
            input.OnFingerDown.SubscribeScoped([this](const platform::Finger& f) { Log("down", f); }));
        _subscriptions.push_back(
            input.OnFingerMove.SubscribeScoped([this](const platform::Finger& f) { Log("move", f); }));
        _subscriptions.push_back(
            input.OnFingerUp.SubscribeScoped([this](const platform::Finger& f) { Log("up", f); }));
    }

    std::vector<std::string> lines;

    // Lines since the previous call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

private:
    void Log(const char* what, const platform::Finger& finger) {
        const auto& p = finger.currentTouch.screenPosition;
        lines.push_back(std::string(what) + " " + std::to_string(finger.index) + " " +
                        platform::ToString(finger.currentTouch.phase) + " " + Number(p.x) + "," +
                        Number(p.y));
    }
    // std::to_string writes six decimals. Trailing zeros go first, then a bare point, so 12.500000
    // becomes 12.5 and 10.000000 becomes 10; the point shields the zeros of the whole part.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    // The handlers capture this, so they must end with the journal. Declared last, they are
    // destroyed before the lines they write to.
    std::vector<platform::ScopedSubscription> _subscriptions;
};

}  // namespace testing_support
