// A linked GLSL ES 3.00 program and its uniform locations by name.
#pragma once

#include <string>
#include <unordered_map>

namespace engine::detail {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    // -1 when the program has no such active uniform.
    int Uniform(const char* name);
    unsigned int id() const { return program_; }

private:
    unsigned int program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::detail
