#pragma once
// Chronometer: a pausable countdown clock on game time that ticks at a fixed rate (the timed
// popup buttons and cooldowns use it).
//
// Constructing it starts its ticking routine on `host` (it stops with the host):
//   start    startTime = now, CurrentTime = 0, OnTickingStart
//   tick     every TickRate seconds while CurrentTime < TargetTime: CurrentTime = now -
//            startTime (capped at TargetTime) and OnChangeTime(CurrentTime); while paused the
//            clock stands (a resumed clock goes on from the time it showed)
//   end      one tick after CurrentTime reached TargetTime: OnTickingEnd
// A target of 0 or less starts and ends at once. It cannot be restarted. The routine runs its
// first step inside the constructor: pass the handlers to catch OnTickingStart (and the end of a
// zero target); the events serve later listeners. Destroying the chronometer stops its ticking.

#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace Game {

class Chronometer {
public:
    struct Handlers {
        std::function<void()> onTickingStart;
        std::function<void(float)> onChangeTime;
        std::function<void()> onTickingEnd;
    };
    static constexpr float kDefaultTickRate = 0.1f;

    Chronometer(platform::Component& host, float targetTime, float tickRate = kDefaultTickRate,
                Handlers handlers = {});
    ~Chronometer();
    Chronometer(const Chronometer&) = delete;
    Chronometer& operator=(const Chronometer&) = delete;

    float CurrentTime() const { return _state->currentTime; }
    float TargetTime() const { return _state->targetTime; }
    float TickRate() const { return _state->tickRate; }
    bool IsPaused() const { return _state->isPaused; }
    bool Ended() const { return _state->ended; }
    void Pause(bool status) { _state->isPaused = status; }

    // (max - min) * CurrentTime / TargetTime + min.
    double GetMappedTime(double min, double max) const;
    static double Map(double x, double inMin, double inMax, double outMin, double outMax);

    platform::Event<float>& OnChangeTime() { return _state->onChangeTime; }
    platform::Event<>& OnTickingStart() { return _state->onTickingStart; }
    platform::Event<>& OnTickingEnd() { return _state->onTickingEnd; }

private:
    struct State {
        float currentTime = 0.0f;
        float targetTime = 0.0f;
        float tickRate = kDefaultTickRate;
        bool isPaused = false;
        bool ended = false;
        double startTime = 0.0;
        Handlers handlers;
        platform::Event<float> onChangeTime;
        platform::Event<> onTickingStart;
        platform::Event<> onTickingEnd;
    };
    static platform::Routine Tick(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
    platform::Ref<platform::Component> _host;
    platform::RoutineId _routine = 0;
};

}  // namespace Game
