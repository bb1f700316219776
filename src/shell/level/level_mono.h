#pragma once
// LevelMono: the root component of a loaded level. Initialize() runs on the level's
// first lookup through the locator; win and fail screens are shown through the UI manager.

#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class LevelMono : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override;
    bool isInitialized() const { return _isInitialized; }

    // Shows the win screen (UIManager::ShowWinCase).
    virtual void FireLevelWinCase();
    // Shows the fail screen; its reaction saves the record and reports the failure once.
    virtual void FireLevelFailCase();

protected:
    bool _isInitialized = false;
};

}  // namespace Game
