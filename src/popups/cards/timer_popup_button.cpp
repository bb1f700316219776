/*
 * Runs a countdown on a card button and shows it as text and a fill. StartTimer sets the state and
 * creates a chronometer whose changes reach CountTimerWithChronometer; CountTimer does the same
 * from frame time. Both end in OnTimerFinished, and _enableTimer makes whatever arrives after that
 * do nothing.
 */
#include "popups/cards/timer_popup_button.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "popups/framework/popup_manager.h"
#include "upgrades/timing/time_helper.h"

namespace Game {

void TimerPopupButtonBase::StartTimer(int duration) {
    _finishedChronometer.reset();
    _targetDuration = duration;
    _remainingDuration = static_cast<float>(duration);
    _startTime = static_cast<int>(platform::Time::time());
    _enableTimer = true;
    // Runs once the new durations are set but before the new chronometer exists, so the action
    // must not expect CurrentChronometer to return it.
    if (OnTimerStartedAction) OnTimerStartedAction();
    Show(_remainingDuration);
    platform::Component& host = PopupManager::Instance() ? static_cast<platform::Component&>(*PopupManager::Instance())
                                                         : static_cast<platform::Component&>(*this);
    // The countdown reaches this button only while it exists.
    platform::Ref<TimerPopupButtonBase> self(this);
    Chronometer::Handlers handlers;
    handlers.onChangeTime = [self](float current) {
        if (TimerPopupButtonBase* button = self.get()) button->CountTimerWithChronometer(current);
    };
    _chronometer = std::make_unique<Chronometer>(host, static_cast<float>(duration), Chronometer::kDefaultTickRate,
                                                 std::move(handlers));
    // A duration of 0 or less finishes right away; the flag test skips this if the countdown has
    // already finished.
    if (_enableTimer && duration <= 0) OnTimerFinished();
}

void TimerPopupButtonBase::Show(float remaining) {
    if (platform::ui::Text* counter = timerCounterTextField.get()) {
        counter->SetText(TimeHelper::ConvertSecondsToTimerString(static_cast<int>(std::lround(remaining))));
    }
    // With 3 of 12 seconds left the fill is 0.25. A target of 0 gives 0 instead of dividing by it,
    // and a negative remainder is raised to 0.
    _fill = _targetDuration > 0 ? std::max(0.0f, remaining) / static_cast<float>(_targetDuration) : 0.0f;
    if (platform::GameObject* fill = timerFillImage.get()) {
        glm::vec3 scale = fill->transform().localScale();
        scale.x = _fill;
        fill->transform().SetLocalScale(scale);
    }
}

void TimerPopupButtonBase::CountTimerWithChronometer(float currentTime) {
    if (!_enableTimer) return;
    // Computed from the target each time, so 4 seconds into 10 gives 6; this overwrites whatever
    // CountTimer had subtracted.
    _remainingDuration = static_cast<float>(_targetDuration) - currentTime;
    Show(_remainingDuration);
    if (_remainingDuration <= 0.0f) OnTimerFinished();
}

void TimerPopupButtonBase::CountTimer() {
    if (!_enableTimer) return;
    _remainingDuration -= platform::Time::deltaTime();
    Show(_remainingDuration);
    if (_remainingDuration <= 0.0f) OnTimerFinished();
}

void TimerPopupButtonBase::OnTimerFinished() {
    if (!_enableTimer) return;
    // Cleared before the action runs, so a nested or late call returns at the guard and the action
    // fires once per start.
    _enableTimer = false;
    _targetDuration = 0;
    Show(0.0f);
    // Dropped from the countdown; freed at the next start (this call may come from its tick).
    _finishedChronometer = std::move(_chronometer);
    if (OnTimerFinishedAction) OnTimerFinishedAction();
}

}  // namespace Game
