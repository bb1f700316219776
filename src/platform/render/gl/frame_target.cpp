/*
 * Keeps one or two framebuffers the size of the frame and carries the picture between them. With
 * multisampling the scene goes into multisampled renderbuffers and ResolveScene blits it into the
 * resolved texture; without it the scene is drawn straight into the resolved framebuffer, which
 * then has its own depth buffer. The order within a frame is Ensure, BindScene, ResolveScene,
 * BindResolved, because UI drawn before the resolve would be overwritten by the blit. The GL
 * context must be current for these calls and for the destructor.
 */
#include "platform/render/gl/frame_target.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform::gl {

namespace {
// Checks whatever is bound to GL_FRAMEBUFFER, so it must run before the binding changes.
void CheckComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("the renderer's ") + what + " framebuffer is incomplete");
    }
}
}  // namespace

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Ensure(glm::ivec2 size, int samples) {
    // A minimised window can report a zero size, which no complete framebuffer can have, so each
    // side is at least one pixel.
    size = glm::max(size, glm::ivec2(1));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Brings the count to a form where 0 alone means no multisampling: a request for 4 with a
    // driver limit of 8 stays 4, with a limit of 1 it becomes 1 and then 0. The comparison below
    // needs this form, or a request above the limit would rebuild the targets on every call.
    samples = samples <= 1 ? 0 : std::min(samples, static_cast<int>(maxSamples));
    if (samples == 1) samples = 0;
    if (size == _size && samples == _samples && _resolvedFramebuffer != 0) return;
    Release();
    _size = size;
    _samples = samples;

    glGenFramebuffers(1, &_resolvedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer);
    // A texture, so that the window copy can sample it.
    glGenTextures(1, &_resolvedColor);
    glBindTexture(GL_TEXTURE_2D, _resolvedColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolvedColor, 0);
    // With multisampling the depth test happens in the scene framebuffer, so the resolved one
    // needs depth only when the scene is drawn into it directly.
    if (_samples == 0) {
        glGenRenderbuffers(1, &_resolvedDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _resolvedDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _resolvedDepth);
    }
    CheckComplete("resolved");

    if (_samples > 0) {
        glGenFramebuffers(1, &_sceneFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
        glGenRenderbuffers(1, &_sceneColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _sceneColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sceneColor);
        glGenRenderbuffers(1, &_sceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _sceneDepth);
        CheckComplete("multisampled scene");
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer ? _sceneFramebuffer : _resolvedFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTarget::ResolveScene() const {
    if (!_sceneFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFramebuffer);
    // OpenGL ES accepts a multisample resolve only between equal rectangles and matching formats,
    // hence the same corners and RGBA8 on both sides. Depth is not copied.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

bool FrameTarget::Read(std::vector<uint8_t>& rgba) const {
    if (!_resolvedFramebuffer) return false;
    const size_t rowBytes = static_cast<size_t>(_size.x) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(_size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolvedFramebuffer);
    // GL pads each row to the pack alignment; 1 keeps rows at exactly rowBytes, which is how the
    // buffer is sized.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    // GL returns the bottom row first, so the rows swap ends: with a height of 3, output row 0
    // comes from row 2 and row 2 from row 0.
    for (int y = 0; y < _size.y; ++y) {
        std::memcpy(&rgba[static_cast<size_t>(y) * rowBytes],
                    &bottomUp[static_cast<size_t>(_size.y - 1 - y) * rowBytes], rowBytes);
    }
    return true;
}

// Zeroes the names it deletes, so a second call deletes nothing and Ensure can tell that it has to
// build again.
void FrameTarget::Release() {
    if (_sceneFramebuffer) glDeleteFramebuffers(1, &_sceneFramebuffer);
    if (_resolvedFramebuffer) glDeleteFramebuffers(1, &_resolvedFramebuffer);
    if (_resolvedColor) glDeleteTextures(1, &_resolvedColor);
    _resolvedColor = 0;
    for (unsigned* rb : {&_sceneColor, &_sceneDepth, &_resolvedDepth}) {
        if (*rb) glDeleteRenderbuffers(1, rb);
        *rb = 0;
    }
    _sceneFramebuffer = 0;
    _resolvedFramebuffer = 0;
    _size = glm::ivec2(0);
}

}  // namespace platform::gl
