#include "presentation/haptics/haptic_manager.h"

#include "shell/save/active_save_data.h"

namespace Game {

void HapticManager::SetButtonStatusOnInitialize(const ActiveSaveData& record) { IsDisable = record.hapticDisabled; }

bool HapticManager::SetEnableHaptic() {
    if (!_canGive) return false;
    _canGive = false;
    if (isActiveAndEnabled()) {
        Invoke([this] { SetCanGiveTrue(); }, kGateSeconds);
    } else {
        _canGive = true;  // no clock to reopen the gate on: never lock the vibrations for good
    }
    return true;
}

void HapticManager::Give(platform::HapticPreset preset) {
    if (IsDisable || !SetEnableHaptic()) return;
    ++_given;
    _last = preset;
    if (platform::HapticDevice* device = platform::HapticDevice::Current()) device->Play(preset);
}

}  // namespace Game
