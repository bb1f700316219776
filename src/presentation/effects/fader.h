#pragma once
// Fader: the full-screen fade between levels. FadeInOut darkens the screen over
// fadeInDuration, holds it for waitDuration and clears it over fadeOutDuration, all in
// unscaled seconds. `alpha()` is what the renderer draws (0 clear .. 1 black).

#include "platform/scene/component.h"

namespace Game {

class Fader : public platform::Component {
public:
    float fadeInDuration = 0.25f;
    float waitDuration = 0.1f;
    float fadeOutDuration = 0.25f;

    void FadeInOut();
    float alpha() const { return _alpha; }
    bool fading() const { return _routine != 0 && _fading; }

private:
    platform::Routine Run();
    float _alpha = 0.0f;
    bool _fading = false;
    platform::RoutineId _routine = 0;
};

}  // namespace Game
