#pragma once
// Screen rectangles and layout frames of the screen-space interface.
// Screen positions are pixels with the origin at the bottom-left corner of the screen.
// Layout values of elements (sizes, positions, corner radii, font sizes) are reference
// units: pixels of the canvas's reference resolution, turned into screen pixels by the
// canvas scale (see canvas.h).

#include <algorithm>

#include <glm/glm.hpp>

namespace platform::ui {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a point on the seam of two touching elements hits the upper one.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The overlap of the two rectangles (zero-sized, at this one's corner, when they do not meet).
    ScreenRect Intersect(const ScreenRect& other) const {
        ScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
};

// Where an element sits on screen: its rectangle, and how many screen pixels one reference
// unit spans inside it (the canvas scale times the local scales on the way down).
struct LayoutFrame {
    ScreenRect rect;
    glm::vec2 pixelsPerUnit{1.0f};
};

}  // namespace platform::ui
