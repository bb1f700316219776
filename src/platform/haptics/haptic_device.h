#pragma once
// HapticDevice: vibration through a game controller's rumble or SDL's haptic (force
// feedback) API, opened once by the program for a windowed run. Without such a device the
// presets play nothing (TryOpen returns null with the reason). Main thread only.

#include <memory>
#include <string>

namespace platform {

// The nine vibration patterns of a phone's haptic engine, as pulses of the two rumble motors.
enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
                          SoftImpact };

struct RumblePulse {
    float lowMotor = 0.0f;   // 0..1, the heavy motor
    float highMotor = 0.0f;  // 0..1, the light motor
    int milliseconds = 0;
};

// The pulse each preset plays.
RumblePulse PulseOf(HapticPreset preset);
const char* ToString(HapticPreset preset);

class HapticDevice {
public:
    struct OpenResult {
        std::unique_ptr<HapticDevice> device;
        std::string error;
    };
    // The first game controller that can rumble, else the first haptic device with rumble.
    static OpenResult TryOpen();
    // The open device, or null.
    static HapticDevice* Current() { return _current; }

    ~HapticDevice();
    HapticDevice(const HapticDevice&) = delete;
    HapticDevice& operator=(const HapticDevice&) = delete;

    const std::string& name() const { return _name; }
    void Play(HapticPreset preset);

private:
    HapticDevice() = default;
    static inline HapticDevice* _current = nullptr;
    void* _controller = nullptr;  // SDL_GameController*
    void* _haptic = nullptr;      // SDL_Haptic*
    std::string _name;
};

}  // namespace platform
