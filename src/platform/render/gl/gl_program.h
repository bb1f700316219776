#pragma once
// A linked GLSL program (internal to the renderer). GL names are plain unsigned ints here so
// that this header stays free of GL. Sources carry no #version line: Build puts this build's
// (kShaderPreamble in gl_api.h) in front of each, so one source serves GL 3.3 core and GLSL ES
// 3.00 alike.

#include <string>

namespace platform::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Compiles (after the preamble) and links; throws std::runtime_error naming the program and the GL log.
    void Build(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    void Use() const;
    int Location(const char* uniform) const;
    unsigned id() const { return _id; }

private:
    unsigned _id = 0;
};

// GLSL shared by the world-space programs: linear distance fog.
extern const char* const kFogGlsl;

}  // namespace platform::gl
