#pragma once
// CameraManager: the camera rig that follows the ball through the game states.

#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class CameraManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override { _isInitialized = true; }
    bool isInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Game
