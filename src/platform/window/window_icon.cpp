/*
 * Paints a lit ball straight into an RGBA pixel buffer. For each pixel centre it takes the offset
 * from the middle in units of the radius, lifts it onto a unit sphere to get a normal, and shades
 * that with one diffuse and one mirror term. Pixels outside the disc keep the zero fill, so they
 * stay fully transparent.
 */
#include "platform/window/window_icon.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace platform {

WindowIcon DrawWindowIcon(int size) {
    WindowIcon icon;
    // Anything below 8, zero and negatives included, becomes 8, so callers must take the size from
    // the result.
    icon.size = std::max(size, 8);
    icon.rgba.assign(static_cast<size_t>(icon.size) * icon.size * 4, 0);
    const float radius = 0.46f * static_cast<float>(icon.size);
    const glm::vec2 centre(0.5f * static_cast<float>(icon.size));
    const glm::vec3 base(1.0f, 0.62f, 0.12f);  // the ball's orange
    const glm::vec3 rim(0.55f, 0.22f, 0.05f);
    const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.6f, 0.8f));
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            // Up is +y in the shading, rows run downwards.
            const glm::vec2 offset = (glm::vec2(x + 0.5f, y + 0.5f) - centre) * glm::vec2(1.0f, -1.0f) / radius;
            const float distance = glm::length(offset);
            // Multiplying by the radius turns the gap to the edge into pixels: at size 64 the
            // radius is 29.44, and a pixel centre half a pixel inside gets coverage 0.5.
            const float coverage = std::clamp((1.0f - distance) * radius, 0.0f, 1.0f);  // smooth edge
            if (coverage <= 0.0f) continue;
            const glm::vec3 normal(offset, std::sqrt(std::max(0.0f, 1.0f - distance * distance)));
            const float diffuse = std::max(0.0f, glm::dot(normal, light));
            const float highlight = std::pow(std::max(0.0f, glm::dot(glm::reflect(-light, normal), {0, 0, 1})), 24.0f);
            glm::vec3 colour = glm::mix(rim, base, 0.35f + 0.65f * diffuse) + glm::vec3(highlight);
            colour = glm::clamp(colour, 0.0f, 1.0f);
            uint8_t* pixel = &icon.rgba[(static_cast<size_t>(y) * icon.size + x) * 4];
            pixel[0] = static_cast<uint8_t>(std::lround(colour.r * 255.0f));
            pixel[1] = static_cast<uint8_t>(std::lround(colour.g * 255.0f));
            pixel[2] = static_cast<uint8_t>(std::lround(colour.b * 255.0f));
            pixel[3] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return icon;
}

}  // namespace platform
