/*
 * Copies the saved haptics switch from the save record into IsDisable.
 */
#include "presentation/haptics/haptic_manager.h"

#include "shell/save/active_save_data.h"

namespace Game {

void HapticManager::SetButtonStatusOnInitialize(const ActiveSaveData& record) { IsDisable = record.hapticDisabled; }

}  // namespace Game
