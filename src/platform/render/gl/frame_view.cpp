/*
 * Copies a frame's fog settings and camera position into a shader program; glUniform writes to the
 * program in use, so that must be `program`, and names the program lacks are ignored.
 */
#include "platform/render/gl/frame_view.h"

#include "platform/render/gl/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {

void SetFogUniforms(unsigned program, const FrameView& view, bool enabled) {
    glUniform1i(glGetUniformLocation(program, "uFogEnabled"), enabled && view.fog ? 1 : 0);
    glUniform3fv(glGetUniformLocation(program, "uFogColor"), 1, glm::value_ptr(view.fogColor));
    glUniform2f(glGetUniformLocation(program, "uFogRange"), view.fogStart, view.fogEnd);
    glUniform3fv(glGetUniformLocation(program, "uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
}

}  // namespace platform::gl
