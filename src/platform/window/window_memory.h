#pragma once
// Remembers the window's place, size and fullscreen switch in the settings store between runs.
// Keys: "WindowX", "WindowY", "WindowWidth", "WindowHeight" (desktop coordinates, window
// units) and "WindowFullscreen" (0 or 1). Remembered values that make no sense (a size outside
// kMinRememberedSide..kMaxRememberedSide, a place beyond ±kMaxRememberedCoordinate, a
// fullscreen value other than 0 or 1) are ignored: the window opens at its default there.

#include "platform/window/window.h"

namespace platform {

class SettingsStore;

inline constexpr int kMinRememberedSide = 200;
inline constexpr int kMaxRememberedSide = 16384;
inline constexpr int kMaxRememberedCoordinate = 65536;

// Sets `options`' size, position and fullscreen switch from what `settings` remembers.
void ApplyRememberedWindow(const SettingsStore& settings, WindowOptions& options);
// Stores `geometry` (written with the settings store's next save).
void RememberWindow(SettingsStore& settings, const WindowGeometry& geometry);

}  // namespace platform
