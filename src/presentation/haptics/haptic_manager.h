#pragma once
// HapticManager: plays vibration presets unless switched off. The switch starts from the
// save record's hapticDisabled.

#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class ActiveSaveData;

class HapticManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsDisable = false;
    void SetButtonStatusOnInitialize(const ActiveSaveData& record);

private:
    bool _isInitialized = false;
};

}  // namespace Game
