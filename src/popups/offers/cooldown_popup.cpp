/*
 * Shows a countdown and shrinks its panel away when time runs out. The chronometer's events drive
 * the text and start the shrink, and the frame update then carries the shrink to its end and
 * closes the popup. Closing by any route drops the event subscriptions and the hold on the
 * chronometer.
 */
#include "popups/offers/cooldown_popup.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "upgrades/timing/time_helper.h"

namespace Game {

namespace {

// Default close curve running from 0 to 1; since the scale is multiplied by one minus the curve,
// the panel goes from full size to nothing.
platform::FloatCurve Rising() {
    platform::FloatCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

}  // namespace

CooldownPopupBase::CooldownPopupBase() : closeCurveX(Rising()), closeCurveY(Rising()), closeCurveZ(Rising()) {
    popupType = PopupType::CooldownPopup;
}

void CooldownPopupBase::SetCard(ICooldownTarget* target, std::shared_ptr<Chronometer> chronometer) {
    _target = target;
    _chronometer = std::move(chronometer);
    _closing = false;
    if (target) {
        if (platform::ui::Text* name = cooldownName.get()) name->SetText(target->GetName());
        if (platform::ui::Image* image = cooldownImage.get(); image && !target->GetSprite().empty()) {
            image->SetSprite(target->GetSprite());
        }
    }
    // Without a chronometer the name and picture still appear, but nothing counts down or closes
    // the popup by itself.
    if (!_chronometer) return;
    ShowRemaining(_chronometer->CurrentTime());
    _changed = _chronometer->OnChangeTime().SubscribeScoped([this](float elapsed) { ShowRemaining(elapsed); });
    _ended = _chronometer->OnTickingEnd().SubscribeScoped([this] { BeginClose(); });
    // A chronometer that ended before the subscription may send no further end event, so the close
    // is started here.
    if (_chronometer->Ended()) BeginClose();
}

void CooldownPopupBase::ShowRemaining(float elapsed) {
    platform::ui::Text* counter = counterTextField.get();
    if (!counter) return;
    // The target's duration takes precedence over the chronometer's. The rest is rounded to the
    // nearest second: 90 less 30.4 is 59.6 and shows as 60 seconds.
    const float duration = _target ? static_cast<float>(_target->GetDuration())
                                   : (_chronometer ? _chronometer->TargetTime() : 0.0f);
    counter->SetText(TimeHelper::ConvertSecondsToTimerString(static_cast<int>(std::lround(duration - elapsed))));
}

void CooldownPopupBase::BeginClose() {
    // A second end signal must not restart the shrink from an already reduced scale.
    if (_closing || !IsOpen()) return;
    _closing = true;
    _closeElapsed = 0.0f;
    platform::GameObject* panel = midGroundImage.get();
    _closeFrom = panel ? panel->transform().localScale() : glm::vec3(1.0f);
}

void CooldownPopupBase::Update() {
    PopupBase::Update();
    if (!_closing) return;
    _closeElapsed += platform::Time::deltaTime();
    const float t = _closeElapsed / kCloseSeconds;
    if (platform::GameObject* panel = midGroundImage.get()) {
        // At 0.1 s, t is 0.4; an axis whose curve gives 0.4 there stands at 60% of its starting
        // scale. From t = 1 the scale is set to zero outright, whatever the curves end on.
        const glm::vec3 scale = t >= 1.0f ? glm::vec3(0.0f)
                                          : glm::vec3(_closeFrom.x * (1.0f - closeCurveX.Evaluate(t)),
                                                      _closeFrom.y * (1.0f - closeCurveY.Evaluate(t)),
                                                      _closeFrom.z * (1.0f - closeCurveZ.Evaluate(t)));
        panel->transform().SetLocalScale(scale);
    }
    if (t >= 1.0f) {
        _closing = false;
        OnPopupClosed();
    }
}

void CooldownPopupBase::OnPopupClosed() {
    if (!IsOpen()) return;
    _changed.Reset();
    _ended.Reset();
    // Stops a shrink in progress when the popup is closed early, so Update does not go on scaling
    // the panel.
    _closing = false;
    PopupBase::OnPopupClosed();
    _chronometer.reset();
}

}  // namespace Game
