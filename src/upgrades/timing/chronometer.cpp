/*
 * Drives a clock from a coroutine on the host component. The object and the coroutine share one
 * state block: Tick writes the times, the accessors read them, and Pause sets a flag that Tick
 * looks at when it next wakes. At each stage the handler runs before the matching event.
 */
#include "upgrades/timing/chronometer.h"

#include <algorithm>

#include "platform/routines/routine.h"
#include "platform/time/time.h"
#include "upgrades/formula/formula.h"

namespace Game {

Chronometer::Chronometer(platform::Component& host, float targetTime, float tickRate, Handlers handlers)
    : _state(std::make_shared<State>()), _host(&host) {
    _state->targetTime = targetTime;
    _state->tickRate = tickRate;
    _state->handlers = std::move(handlers);
    _routine = host.StartRoutine(Tick(_state));
}

Chronometer::~Chronometer() {
    if (platform::Component* host = _host.get()) host->StopRoutine(_routine);
}

// Takes the shared pointer by value, so the coroutine frame itself keeps the state alive.
platform::Routine Chronometer::Tick(std::shared_ptr<State> state) {
    state->startTime = platform::Time::time();
    state->currentTime = 0.0f;
    if (state->handlers.onTickingStart) state->handlers.onTickingStart();
    state->onTickingStart.Raise();
    while (state->currentTime < state->targetTime) {
        const double now = platform::Time::time();
        if (state->isPaused) {
            // Moves the start along with the clock: with 2 s shown at time 10 it becomes 8, so
            // resuming at 10.5 shows 2.5.
            state->startTime = now - state->currentTime;
            co_await platform::NextFrame{};
            continue;
        }
        state->currentTime = std::min(static_cast<float>(now - state->startTime), state->targetTime);
        if (state->handlers.onChangeTime) state->handlers.onChangeTime(state->currentTime);
        state->onChangeTime.Raise(state->currentTime);
        co_await platform::WaitForSeconds{state->tickRate};
    }
    // Set before the callbacks so that they already see Ended() as true.
    state->ended = true;
    if (state->handlers.onTickingEnd) state->handlers.onTickingEnd();
    state->onTickingEnd.Raise();
}

double Chronometer::GetMappedTime(double min, double max) const {
    return (max - min) * _state->currentTime / _state->targetTime + min;
}

double Chronometer::Map(double x, double inMin, double inMax, double outMin, double outMax) {
    return Tavlo::Formula::Formula1::Map(x, inMin, inMax, outMin, outMax);
}

}  // namespace Game
