#pragma once
// BreakableFeedback: the glass-break moment of a breakable, for the sound and vibration
// service to react to (it subscribes at start-up). Raised once per break, after the whole
// model was hidden.

#include "platform/events/event.h"

namespace Game {

struct BreakableFeedback {
    static platform::Event<>& OnGlassBreak() {
        static platform::Event<> event;
        return event;
    }
};

}  // namespace Game
