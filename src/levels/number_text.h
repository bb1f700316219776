#pragma once
// A number as level-file error messages quote it: whole numbers in full (120, 1000000), others
// in the shorter of fixed and exponent form with six significant digits (0.5, 1e+20).

#include <cmath>
#include <cstdio>
#include <string>

namespace Game::Content {

inline std::string NumberText(double value) {
    char text[32];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

}  // namespace Game::Content
