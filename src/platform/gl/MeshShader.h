#pragma once

#include "platform/gl/Shader.h"

namespace platform {

// The game's look. The inputs are position (0), normal (1), uv (2), colour (3) and the outline's factor (4).
struct MeshShader : Shader {
    enum class Kind { Plain, Textured, Outline };

    explicit MeshShader(Kind kind);

    int projection = Uniform("projection");
    int toView = Uniform("toView");
    int normalToView = Uniform("normalToView");
    int uvTransform = Uniform("uvTransform");
    int lit = Uniform("lit");
    int opacity = Uniform("opacity");
    int thinnestLine = Uniform("thinnestLine");  // metres at a distance of 1
};

}  // namespace platform
