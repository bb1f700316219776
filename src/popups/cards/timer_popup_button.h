#pragma once
// TimerPopupButtonBase: a card button with a countdown on the game's clock (DefaultTimerButton
// is the concrete one).
//   StartTimer(d)   target = remaining = d seconds, StartTime = the game time in whole seconds,
//                   EnableTimer, OnTimerStartedAction, then a chronometer of d seconds owned by
//                   the popup manager (by the button without one) drives the countdown
//   each change     remaining = target - elapsed; the counter shows the remaining seconds
//                   rounded, as "m:ss"; the fill shows remaining / target (0 for a target of 0);
//                   at remaining <= 0 the timer finishes
//   CountTimer()    the same from a per-frame decrease by the frame time
//   finished        EnableTimer off, target 0, the chronometer dropped, OnTimerFinishedAction
//                   (once per started timer)
// The fill is drawn as the fill image's horizontal scale.

#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "popups/cards/popup_button.h"
#include "upgrades/timing/chronometer.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

namespace Game {

class TimerPopupButtonBase : public PopupButtonBase {
public:
    platform::Ref<platform::GameObject> timerFillImage;
    platform::Ref<platform::ui::Text> timerCounterTextField;
    std::function<void()> OnTimerStartedAction;
    std::function<void()> OnTimerFinishedAction;

    void StartTimer(int duration);
    void CountTimerWithChronometer(float currentTime);
    void CountTimer();
    void OnTimerFinished();

    bool EnableTimer() const { return _enableTimer; }
    int TargetDuration() const { return _targetDuration; }
    int StartTime() const { return _startTime; }
    float RemainingDuration() const { return _remainingDuration; }
    Chronometer* CurrentChronometer() const { return _chronometer.get(); }
    float FillAmount() const { return _fill; }

private:
    void Show(float remaining);

    int _targetDuration = 0;
    int _startTime = 0;
    float _remainingDuration = 0.0f;
    bool _enableTimer = false;
    float _fill = 0.0f;
    std::unique_ptr<Chronometer> _chronometer;
    std::unique_ptr<Chronometer> _finishedChronometer;
};

class DefaultTimerButton final : public TimerPopupButtonBase {};

}  // namespace Game
