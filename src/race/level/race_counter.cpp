/*
 * Runs the race countdown as a single routine, tracked by its id and the _counting flag.
 * StartCounter goes through ResetCounter first, so a second start replaces a running countdown
 * instead of adding one beside it.
 */
#include "race/level/race_counter.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"
#include "player/player_manager.h"

namespace Game {

void RaceCounter::StartCounter() {
    if (waitTime == 0.0f) waitTime = kDefaultWaitTime;
    ResetCounter();
    _counting = true;
    _counterTimerCoroutine = StartRoutine(CounterTimerCoroutine());
}

void RaceCounter::ResetCounter() {
    // Id 0 stands for no routine.
    if (_counterTimerCoroutine != 0) StopRoutine(_counterTimerCoroutine);
    _counterTimerCoroutine = 0;
    _counting = false;
    const auto reset = [](platform::GameObject* object) {
        if (!object) return;
        // The tween goes before the scale is restored; a shrink still running would overwrite
        // scale 1.
        if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) tweens->KillTarget(&object->transform());
        object->SetActive(false);
        object->transform().SetLocalScale(glm::vec3(1.0f));
    };
    for (const auto& count : countsList) reset(count.get());
    reset(startAlert.get());
}

void RaceCounter::OnDisable() {
    ResetCounter();
}

void RaceCounter::ShowAndShrink(platform::GameObject& object) {
    object.SetActive(true);
    if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) {
        tweens->Scale(object.transform(), 0.0f, waitTime).SetEase(platform::Ease::InOutCubic).LinkTo(object);
    }
}

platform::Routine RaceCounter::CounterTimerCoroutine() {
    for (const auto& count : countsList) {
        if (platform::GameObject* object = count.get()) ShowAndShrink(*object);
        // An empty reference still takes its wait, so the countdown's length depends on the list's
        // size alone.
        co_await platform::WaitForSeconds{waitTime};
    }
    if (platform::GameObject* alert = startAlert.get()) ShowAndShrink(*alert);
    // Cleared before StartMovement, so a reset called from there does not try to stop the routine
    // it runs in.
    _counting = false;
    _counterTimerCoroutine = 0;
    if (PlayerManager* player = PlayerManager::Instance()) player->StartMovement();
}

}  // namespace Game
