#pragma once
// The OpenGL API of this build, the only GL header the engine includes: desktop OpenGL 3.3
// core through libepoxy, or OpenGL ES 3.0 (WebGL 2) in the browser. Code written against it
// uses only what both offer (no glClearDepth, glPolygonMode, unsized texture formats, ...).

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

// The first lines of every shader of this build, prepended by Program::Build: the GLSL version
// and, for GLSL ES, the default precisions. Shader sources themselves carry no #version line.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
#endif

// The depth a depth-buffer clear writes (glClearDepth on the desktop, glClearDepthf on ES).
inline void SetClearDepth(float depth) {
#ifdef __EMSCRIPTEN__
    glClearDepthf(depth);
#else
    glClearDepth(depth);
#endif
}

}  // namespace platform::gl
