#pragma once
// HapticManager: plays the nine vibration presets, at most one in any 0.5 seconds of game
// time (requests inside the gate are dropped, not queued), unless switched off. The switch
// comes from the settings panel, or without one from the save record's hapticDisabled.
//
// The presets play on the open platform::HapticDevice; without one they are silent no-ops
// (still counted by givenCount()).

#include <optional>

#include "platform/haptics/haptic_device.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

struct ActiveSaveData;

class HapticManager : public platform::Component, public TavloCore::IInitializable {
public:
    static constexpr float kGateSeconds = 0.5f;

    void Initialize() override { _isInitialized = true; }
    // A gate closed when the manager stops (its reopening call stops with it) opens again.
    void OnDisable() override { _canGive = true; }
    bool IsDisable = false;
    void SetButtonStatusOnInitialize(const ActiveSaveData& record);

    void GiveSelectionHaptic() { Give(platform::HapticPreset::Selection); }
    void GiveSuccessHaptic() { Give(platform::HapticPreset::Success); }
    void GiveWarningHaptic() { Give(platform::HapticPreset::Warning); }
    void GiveFailureHaptic() { Give(platform::HapticPreset::Failure); }
    void GiveLightImpactHaptic() { Give(platform::HapticPreset::LightImpact); }
    void GiveMediumImpactHaptic() { Give(platform::HapticPreset::MediumImpact); }
    void GiveHeavyImpactHaptic() { Give(platform::HapticPreset::HeavyImpact); }
    void GiveRigidImpactHaptic() { Give(platform::HapticPreset::RigidImpact); }
    void GiveSoftImpactHaptic() { Give(platform::HapticPreset::SoftImpact); }

    // The rate gate: refuses while closed; otherwise closes it for kGateSeconds and allows.
    bool SetEnableHaptic();
    void SetCanGiveTrue() { _canGive = true; }

    // Vibrations that passed the switch and the gate, and the last of them.
    int givenCount() const { return _given; }
    std::optional<platform::HapticPreset> lastGiven() const { return _last; }
    bool isInitialized() const { return _isInitialized; }

private:
    void Give(platform::HapticPreset preset);

    bool _isInitialized = false;
    bool _canGive = true;
    int _given = 0;
    std::optional<platform::HapticPreset> _last;
};

}  // namespace Game
