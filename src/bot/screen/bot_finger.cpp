#include "bot/screen/bot_finger.h"

#include <utility>

#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/input/touch_source.h"

namespace Game {

namespace {

// The input system owns its sources for its whole life; this one only forwards to the
// script it shares with the finger.
class SharedScriptSource final : public platform::TouchSource {
public:
    explicit SharedScriptSource(std::shared_ptr<platform::ScriptedTouchSource> script)
        : _script(std::move(script)) {}
    void Pump(platform::InputSystem& input) override { _script->Pump(input); }

private:
    std::shared_ptr<platform::ScriptedTouchSource> _script;
};

}  // namespace

BotFinger::BotFinger() : _script(std::make_shared<platform::ScriptedTouchSource>()) {}

BotFinger::~BotFinger() {
    Lift();
}

void BotFinger::Attach(platform::InputSystem& input) {
    if (_input == &input) return;
    if (_input) {
        // The old input system keeps its source: let the finger go up there, then start over.
        Lift();
        _script = std::make_shared<platform::ScriptedTouchSource>();
    }
    input.AddSource<SharedScriptSource>(_script);
    _input = &input;
}

size_t BotFinger::pendingFrames() const {
    return _script->pendingFrames();
}

void BotFinger::Press(glm::vec2 screenPosition) {
    if (_down) return;
    _script->Press(screenPosition, kTouchId);
    _down = true;
    _position = screenPosition;
}

void BotFinger::MoveTo(glm::vec2 screenPosition) {
    if (!_down || screenPosition == _position) return;
    _script->MoveTo(screenPosition, 1, kTouchId);
    _position = screenPosition;
}

void BotFinger::Lift() {
    if (!_down) return;
    _script->Release(kTouchId);
    _down = false;
}

void BotFinger::Tap(glm::vec2 screenPosition) {
    Lift();
    Press(screenPosition);
    Lift();
}

}  // namespace Game
