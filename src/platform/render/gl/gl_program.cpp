/*
 * Turns a vertex and a fragment source into a linked program and reports failures as exceptions
 * carrying the GL log. Build compiles both stages through Compile, links them and keeps only the
 * program name, which Use and Location then work with and the destructor deletes. Build must come
 * first, with the GL context current.
 */
#include "platform/render/gl/gl_program.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform::gl {

namespace {

// A shader without a log reports length 0; the buffer still holds one zero character, so the
// result is an empty string and not a read past the end.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the two strings into one source. The preamble goes first because #version must
    // precede everything else in a shader.
    const char* texts[] = {kShaderPreamble, source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' (" +
                                 (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

}  // namespace

// The fog amount grows linearly with distance: with a range of 10 to 30, a point 20 away gets (20
// - 10) / 20 = 0.5, half its own colour and half fog. The 1e-3 floor avoids a division by zero
// when start and end are equal.
const char* const kFogGlsl = R"(
uniform int uFogEnabled;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end distance
uniform vec3 uCameraPosition;
vec3 ApplyFog(vec3 color, vec3 worldPosition) {
    if (uFogEnabled == 0) return color;
    float distanceToCamera = length(worldPosition - uCameraPosition);
    float amount = clamp((distanceToCamera - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    return mix(color, uFogColor, amount);
}
)";

Program::~Program() {
    if (_id) glDeleteProgram(_id);
}

void Program::Build(const std::string& name, const std::string& vertexSource,
                    const std::string& fragmentSource) {
    for (const std::string* source : {&vertexSource, &fragmentSource}) {
        if (source->find("#version") != std::string::npos) {
            throw std::runtime_error("shader program '" + name +
                                     "': sources carry no #version line (the build's preamble comes first)");
        }
    }
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = ProgramLog(_id);
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error("shader program '" + name + "' does not link: " + log);
    }
}

void Program::Use() const {
    glUseProgram(_id);
}

int Program::Location(const char* uniform) const {
    // Gives -1 for a name that is not an active uniform, and glUniform calls ignore that location.
    return glGetUniformLocation(_id, uniform);
}

}  // namespace platform::gl
