/*
 * Compiles two shader stages, links them into one program and caches its uniform locations. Build
 * must succeed before Use or Uniform mean anything; each failing step deletes the GL objects made
 * so far and puts the stage and the driver's log in the error string.
 */
#include "engine/render/detail/GlProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine::detail {

namespace {
std::string shaderLog(GLuint shader) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // The length counts the terminating null and is 0 when there is no log; one zeroed char then
    // reads as an empty string.
    std::vector<char> buf(static_cast<size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(buf.size()), nullptr, buf.data());
    return buf.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
        glDeleteShader(shader);
        // GL never names a shader 0, so it can stand for failure.
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> buf(static_cast<size_t>(len > 0 ? len : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(buf.size()), nullptr, buf.data());
        error = std::string("link: ") + buf.data();
        glDeleteProgram(program);
        return false;
    }
    // Stored only after a successful link, so a failed Build leaves program_ untouched.
    program_ = program;
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, name);
    // A -1 is cached too, so an absent name asks the driver just once.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine::detail
