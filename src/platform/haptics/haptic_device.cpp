/*
 * Turns a haptic preset into a rumble on one SDL device. TryOpen starts the SDL subsystems, looks
 * for a controller and then for a haptic device, and publishes the result through _current, which
 * also blocks a second open until the destructor clears it. Play looks the preset up with PulseOf
 * and sends the pulse to whichever handle is set; a device handed out has exactly one.
 */
#include "platform/haptics/haptic_device.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

RumblePulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.0f, 0.35f, 20};
        case HapticPreset::Success: return {0.3f, 0.7f, 90};
        case HapticPreset::Warning: return {0.5f, 0.5f, 120};
        case HapticPreset::Failure: return {0.8f, 0.4f, 180};
        case HapticPreset::LightImpact: return {0.15f, 0.4f, 30};
        case HapticPreset::MediumImpact: return {0.4f, 0.5f, 45};
        case HapticPreset::HeavyImpact: return {0.8f, 0.6f, 60};
        case HapticPreset::RigidImpact: return {0.6f, 0.9f, 35};
        case HapticPreset::SoftImpact: return {0.25f, 0.15f, 40};
    }
    // Reached only by a value outside the enumerators, which yields a pulse of zero strength and
    // length.
    return {};
}

const char* ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    return "?";
}

HapticDevice::OpenResult HapticDevice::TryOpen() {
    OpenResult result;
    if (_current) {
        result.error = "the vibration device is already open";
        return result;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
        result.error = std::string("no vibration: ") + SDL_GetError();
        return result;
    }
    std::unique_ptr<HapticDevice> device(new HapticDevice());
    // The index counts joysticks, not all of which are game controllers. The search ends at the
    // first with rumble; one without it is closed again.
    for (int i = 0; i < SDL_NumJoysticks() && !device->_controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller)) {
            device->_controller = controller;
            const char* name = SDL_GameControllerName(controller);
            device->_name = name ? name : "game controller";
        } else {
            SDL_GameControllerClose(controller);
        }
    }
    // Skipped altogether once a controller was found, which is why a controller wins over a haptic
    // device.
    for (int i = 0; i < SDL_NumHaptics() && !device->_controller && !device->_haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        // SDL needs rumble initialised before SDL_HapticRumblePlay works, so a device that fails
        // this step is passed over.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device->_haptic = haptic;
            const char* name = SDL_HapticName(i);
            device->_name = name ? name : "haptic device";
        } else {
            SDL_HapticClose(haptic);
        }
    }
    if (!device->_controller && !device->_haptic) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
        result.error = "no controller or haptic device that can rumble";
        return result;
    }
    _current = device.get();
    result.device = std::move(device);
    return result;
}

HapticDevice::~HapticDevice() {
    if (_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    if (_haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    // Lets TryOpen open a device again and keeps Current from answering a dead pointer.
    if (_current == this) _current = nullptr;
}

void HapticDevice::Play(HapticPreset preset) {
    const RumblePulse pulse = PulseOf(preset);
    const auto motor = [](float strength) {
        // Scales 0..1 to SDL's 16-bit motor range: 0.35 becomes 22937. The clamp comes first
        // because a float beyond the range has no defined conversion to Uint16.
        return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    };
    if (_controller) {
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(_controller), motor(pulse.lowMotor),
                                 motor(pulse.highMotor), static_cast<Uint32>(pulse.milliseconds));
    } else if (_haptic) {
        // This call takes a single strength, so the stronger motor decides: Failure, with 0.8 and
        // 0.4, plays at 0.8 for 180 ms.
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), std::max(pulse.lowMotor, pulse.highMotor),
                             static_cast<Uint32>(pulse.milliseconds));
    }
}

}  // namespace platform
