#pragma once
// LogoScreen: the component of the logo scene. When the scene starts it waits delayTime
// seconds of game time, then loads the next scene of the build list (the loading scene).

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Game {

class LogoScreen : public platform::Component {
public:
    float delayTime = 2.0f;

    void Start() override;

private:
    platform::Routine LoadNextScene();
};

}  // namespace Game
