#pragma once
// CallAfterRealSeconds: runs `call` after `seconds` of unscaled time (it runs during pauses),
// as a delayed call of the runtime's TweenSystem, or a realtime routine of `owner` when the
// runtime has none. Either way it never runs once `owner` has been destroyed.

#include <functional>

#include "platform/scene/component.h"
#include "platform/tween/tween_system.h"

namespace Game {

inline void CallAfterRealSeconds(platform::Component& owner, float seconds, std::function<void()> call) {
    if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) {
        tweens->DelayedCall(seconds, std::move(call)).SetUpdate(platform::TweenClock::Unscaled).LinkTo(owner);
        return;
    }
    owner.Invoke(std::move(call), seconds, true);
}

}  // namespace Game
