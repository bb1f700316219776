#pragma once
// The program's window icon, drawn in code: the game's rolling ball (a shaded disc with a
// highlight and a rim) on a transparent square.

#include <cstdint>
#include <vector>

namespace platform {

struct WindowIcon {
    int size = 0;               // width and height in pixels
    std::vector<uint8_t> rgba;  // size * size pixels, rows from the top, 4 bytes each
};

WindowIcon DrawWindowIcon(int size = 64);

}  // namespace platform
