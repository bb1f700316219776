#include "presentation/effects/fader.h"

#include <algorithm>

#include "platform/time/time.h"

namespace Game {

void Fader::FadeInOut() {
    if (_routine) StopRoutine(_routine);
    _routine = StartRoutine(Run());
}

platform::Routine Fader::Run() {
    _fading = true;
    const auto ramp = [this](float duration, float from, float to) -> platform::Routine {
        double elapsed = 0.0;
        while (elapsed < duration) {
            _alpha = from + (to - from) * static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
            co_await platform::NextFrame{};
            elapsed += platform::Time::unscaledDeltaTime();
        }
        _alpha = to;
    };
    co_await ramp(fadeInDuration, 0.0f, 1.0f);
    co_await platform::WaitForSecondsRealtime{waitDuration};
    co_await ramp(fadeOutDuration, 1.0f, 0.0f);
    _fading = false;
}

}  // namespace Game
