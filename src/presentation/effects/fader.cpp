/*
 * Fades a canvas group's alpha over several frames. Awake finds the image and the group; Fade and
 * FadeInOut then start routines that share the per-frame FadeRoutine. Two flags block overlapping
 * requests: _isFading covers a single fade, _sequenceRunning the whole sequence including its
 * hold.
 */
#include "presentation/effects/fader.h"

#include "platform/core/errors.h"
#include "platform/time/time.h"

namespace Game {

namespace {

// Ease-in-out from `from` to `to` at time fraction t (0..1): flat at both ends.
float EaseInOut(float from, float to, float t) {
    // For a fade from 0 to 1, t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5 gives 0.5.
    const float s = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * s;
}

}  // namespace

void Fader::Awake() {
    _fadeImg.Reset(GetComponent<platform::ui::Image>());
    if (!_fadeImg) throw platform::FatalError("FadeImg not found! From Fader!");
    _canvasGroup.Reset(GetComponent<platform::ui::CanvasGroup>());
    if (!_canvasGroup) throw platform::FatalError("CanvasGroup not found! From Fader!");
    _canvasGroup->SetAlpha(0.0f);
}

float Fader::alpha() const {
    const platform::ui::CanvasGroup* group = _canvasGroup.get();
    return group ? group->alpha() : 0.0f;
}

void Fader::Fade() {
    if (fading() || !_fadeImg || !_canvasGroup) return;
    _isFadeIn = !_isFadeIn;
    _fadeImg->SetEnabled(true);
    StartRoutine(FadeRoutine(_isFadeIn ? 1.0f : 0.0f, _isFadeIn ? fadeInDuration : fadeOutDuration));
}

void Fader::FadeInOut() {
    if (fading() || !_fadeImg || !_canvasGroup) return;
    StartRoutine(FadeInOutRoutine());
}

void Fader::OnDisable() {
    // A stopped routine never reaches the lines that clear these flags; left set, they would block
    // later fade requests.
    _isFading = false;
    _sequenceRunning = false;
}

platform::Routine Fader::FadeRoutine(float endAlpha, float duration) {
    _isFading = true;
    const float startAlpha = alpha();
    double counter = 0.0;
    while (counter < duration) {
        _canvasGroup->SetAlpha(EaseInOut(startAlpha, endAlpha, static_cast<float>(counter / duration)));
        co_await platform::NextFrame{};
        counter += platform::Time::deltaTime();
    }
    // The loop stops before sampling a fraction of 1, so the exact end value is set here. A zero
    // duration skips the loop and comes straight here.
    _canvasGroup->SetAlpha(endAlpha);
    _isFading = false;
}

platform::Routine Fader::FadeInOutRoutine() {
    _sequenceRunning = true;
    const double start = platform::Time::time();
    _fadeImg->SetEnabled(true);
    _isFadeIn = true;
    co_await FadeRoutine(1.0f, fadeInDuration);
    // The hold is measured from the start to absorb frame overrun: with 0.5 and 0.1, a fade ending
    // at 0.52 leaves 0.08 to wait.
    const double holdLeft = start + fadeInDuration + waitDuration - platform::Time::time();
    if (holdLeft > 1e-6) co_await platform::WaitForSeconds{static_cast<float>(holdLeft)};
    _isFadeIn = false;
    co_await FadeRoutine(0.0f, fadeOutDuration);
    _fadeImg->SetEnabled(false);
    _sequenceRunning = false;
}

}  // namespace Game
