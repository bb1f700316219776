#pragma once
// Fader: the full-screen fade between levels. It sits on a full-screen black Image with a
// CanvasGroup (on the same object, drawn on top of the interface); the group's alpha is the
// fade (0 clear .. 1 black). The game manager runs FadeInOut when a level restarts or the
// next level loads, and loads the level once fadeInDuration + waitDuration have passed.
//
// Durations are seconds of scaled game time. A fade eases in and out from the alpha it
// starts at to its end alpha over its own duration (fadeInDuration towards black,
// fadeOutDuration back). While a fade or a fade-in-out sequence runs, further Fade and
// FadeInOut requests are ignored.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Game {

class Fader : public platform::Component {
public:
    float fadeInDuration = 0.5f;
    float waitDuration = 0.1f;
    float fadeOutDuration = 0.5f;

    // Takes the image and the canvas group of this object (a missing one stops start-up
    // with "FadeImg not found! From Fader!" or "CanvasGroup not found! From Fader!") and
    // clears the screen (alpha 0).
    void Awake() override;

    // Alternates: fades to black, then on the next call back to clear. Enables the image.
    void Fade();
    // Enables the image, fades to black, holds until fadeInDuration + waitDuration after the
    // start, fades back to clear, then disables the image.
    void FadeInOut();

    float alpha() const;
    // True while a fade or a fade-in-out sequence runs.
    bool fading() const { return _isFading || _sequenceRunning; }
    bool isFadeIn() const { return _isFadeIn; }

    // Stopping the component (disable, destroy) stops a running fade where it stands.
    void OnDisable() override;

private:
    platform::Routine FadeRoutine(float endAlpha, float duration);
    platform::Routine FadeInOutRoutine();

    platform::Ref<platform::ui::Image> _fadeImg;
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
    bool _isFadeIn = false;
    bool _isFading = false;
    bool _sequenceRunning = false;
};

}  // namespace Game
