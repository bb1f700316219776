/*
 * Computes a whole-number camera size from the screen's proportions and recognises tablet models
 * by their name prefix.
 */
#include "presentation/camera/orthographic_size.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace Game {

int OrthographicSizeFor(int baseOrthographicSizeValue, float zoomFactor, int screenWidthPixels,
                        int screenHeightPixels) {
    // At least 1, so a zero width cannot divide by zero.
    const double width = std::max(1, screenWidthPixels);
    const double height = std::max(1, screenHeightPixels);
    const double a = std::tan(glm::radians(baseOrthographicSizeValue * 0.5));
    const double b = glm::degrees(std::atan(a * height / width)) * zoomFactor;
    // Checked before the cast, because converting NaN or infinity to int is undefined.
    if (!std::isfinite(b)) return kMinOrthographicSize;
    return std::clamp(static_cast<int>(b), kMinOrthographicSize, kMaxOrthographicSize);
}

bool IsTabletModel(std::string_view deviceModel) {
    return !deviceModel.starts_with("iPhone") && deviceModel.starts_with("iPad");
}

}  // namespace Game
