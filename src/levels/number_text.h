#pragma once
// A number as level-file error messages quote it (shortest of fixed and exponent form, six
// significant digits: 0.5, 120, 1e+06).

#include <cstdio>
#include <string>

namespace Game::Content {

inline std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace Game::Content
