#pragma once
// RaceCounter: the countdown between the race's ready button and the start. StartCounter
// (waitTime 0 counts as 0.75 s) resets the counter and runs the countdown routine on game time:
// each object of countsList in turn is shown and shrinks from its scale to 0 over waitTime
// (cubic ease in-out) while the routine waits waitTime; then startAlert shows and shrinks the
// same way and the player's ball starts (PlayerManager::StartMovement), which starts the racers.
// With three numbers and 0.75 s the ball starts 2.25 s after the button.
// ResetCounter stops a running countdown and hides every object at scale 1; it also runs when
// the counter is disabled.

#include <vector>

#include "platform/core/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "shell/ui/level_screen_parts.h"

namespace Game {

class RaceCounter : public platform::Component, public IRaceCounter {
public:
    static constexpr float kDefaultWaitTime = 0.75f;

    std::vector<platform::Ref<platform::GameObject>> countsList;
    platform::Ref<platform::GameObject> startAlert;
    float waitTime = 0.0f;

    void StartCounter() override;
    void ResetCounter();
    bool Counting() const { return _counting; }

    void OnDisable() override;

private:
    platform::Routine CounterTimerCoroutine();
    void ShowAndShrink(platform::GameObject& object);

    platform::RoutineId _counterTimerCoroutine = 0;
    bool _counting = false;
};

}  // namespace Game
