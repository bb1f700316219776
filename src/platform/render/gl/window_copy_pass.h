#pragma once
// Puts the finished frame (a colour texture) on the window (internal to the renderer): the
// window filled with the bar colour where the frame does not cover it, and one triangle over
// the frame's place that samples it pixel for pixel. Drawn with a
// shader of our own rather than a framebuffer blit, which a software renderer serves with
// helper shaders of its own that it builds on the first frame.

#include <glm/glm.hpp>

#include "platform/render/gl/gl_program.h"

namespace platform::gl {

class WindowCopyPass {
public:
    WindowCopyPass();
    ~WindowCopyPass();
    WindowCopyPass(const WindowCopyPass&) = delete;
    WindowCopyPass& operator=(const WindowCopyPass&) = delete;

    // Draws `texture` (`framePixels` in size) into the default framebuffer of `windowPixels`
    // at `offsetPixels` (from the bottom-left), the rest filled with `barColor`.
    void Draw(unsigned texture, glm::ivec2 framePixels, glm::ivec2 windowPixels, glm::ivec2 offsetPixels,
              glm::vec3 barColor);

private:
    Program _program;
    unsigned _vertexArray = 0;
    int _frame = -1;
};

}  // namespace platform::gl
