#pragma once
// The renderer's own framebuffers (internal): the 3D scene is drawn multisampled (when
// asked) and resolved into a plain colour texture, the UI is drawn on that, and the result
// is copied to the window (WindowCopyPass). The resolved target keeps the last frame for
// screenshots.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform::gl {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the targets for `size` pixels and `samples` (<= 1: no multisampling,
    // clamped to what the driver offers).
    void Ensure(glm::ivec2 size, int samples);
    glm::ivec2 size() const { return _size; }
    int samples() const { return _samples; }

    void BindScene() const;     // draw target of the 3D passes (with depth)
    void ResolveScene() const;  // multisampled scene -> resolved colour
    void BindResolved() const;  // draw target of the UI passes
    unsigned resolvedTexture() const { return _resolvedColor; }
    // The resolved colour, RGBA, top row first. False before the first Ensure.
    bool Read(std::vector<uint8_t>& rgba) const;

private:
    void Release();

    glm::ivec2 _size{0};
    int _samples = 0;
    unsigned _sceneFramebuffer = 0;  // multisampled; 0 when drawing straight into the resolved one
    unsigned _sceneColor = 0;
    unsigned _sceneDepth = 0;
    unsigned _resolvedFramebuffer = 0;
    unsigned _resolvedColor = 0;  // a texture
    unsigned _resolvedDepth = 0;
};

}  // namespace platform::gl
