/*
 * Carries window geometry between a settings store and the window options, with the same range
 * checks in both directions. Width and height form one pair and the two coordinates another: if
 * either half fails its check, or is absent on reading, the whole pair is skipped. Skipping keeps
 * what was there before, the caller's option on reading and the earlier stored value on writing.
 */
#include "platform/window/window_memory.h"

#include <cstdlib>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace platform {

namespace {

constexpr std::string_view kX = "WindowX";
constexpr std::string_view kY = "WindowY";
constexpr std::string_view kWidth = "WindowWidth";
constexpr std::string_view kHeight = "WindowHeight";
constexpr std::string_view kFullscreen = "WindowFullscreen";

bool SideMakesSense(int side) {
    return side >= kMinRememberedSide && side <= kMaxRememberedSide;
}

bool CoordinateMakesSense(int coordinate) {
    return std::abs(coordinate) <= kMaxRememberedCoordinate;
}

}  // namespace

void ApplyRememberedWindow(const SettingsStore& settings, WindowOptions& options) {
    if (settings.HasKey(kWidth) && settings.HasKey(kHeight)) {
        const glm::ivec2 size{settings.GetInt(kWidth), settings.GetInt(kHeight)};
        if (SideMakesSense(size.x) && SideMakesSense(size.y)) options.size = size;
    }
    if (settings.HasKey(kX) && settings.HasKey(kY)) {
        const glm::ivec2 position{settings.GetInt(kX), settings.GetInt(kY)};
        if (CoordinateMakesSense(position.x) && CoordinateMakesSense(position.y)) options.position = position;
    }
    if (settings.HasKey(kFullscreen)) {
        const int fullscreen = settings.GetInt(kFullscreen);
        // Any other number leaves the option as the caller set it.
        if (fullscreen == 0 || fullscreen == 1) options.fullscreen = fullscreen == 1;
    }
}

void RememberWindow(SettingsStore& settings, const WindowGeometry& geometry) {
    // A size of 1600 by 150 fails on the height, so neither side is written and a stored pair
    // never mixes two sizes.
    if (SideMakesSense(geometry.size.x) && SideMakesSense(geometry.size.y)) {
        settings.SetInt(kWidth, geometry.size.x);
        settings.SetInt(kHeight, geometry.size.y);
    }
    if (CoordinateMakesSense(geometry.position.x) && CoordinateMakesSense(geometry.position.y)) {
        settings.SetInt(kX, geometry.position.x);
        settings.SetInt(kY, geometry.position.y);
    }
    settings.SetInt(kFullscreen, geometry.fullscreen ? 1 : 0);
}

}  // namespace platform
