#pragma once

#include <string_view>

namespace platform {

// A linked GL program. The sources come without the version line and the default precision (highp).
class Shader {
public:
    Shader(std::string_view vertexSource, std::string_view fragmentSource);  // throws std::runtime_error
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;
    int Uniform(const char* name) const;  // its location

private:
    unsigned _program;
};

}  // namespace platform
