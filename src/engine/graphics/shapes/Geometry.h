#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/shapes/Mesh.h"
#include "engine/graphics/shapes/Shape.h"

namespace engine {

// The shapes of a node, shared by all its copies. They become triangles only when somebody wants to draw them.
class Geometry {
public:
    Geometry(std::vector<Shape> shapes, std::optional<Squeeze> squeeze);

    const std::vector<std::string>& BoneNames() const { return _boneNames; }
    const Mesh& GetMesh() const;

private:
    Mesh Build() const;

    std::vector<Shape> _shapes;
    std::optional<Squeeze> _squeeze;
    std::vector<std::string> _boneNames;
    mutable std::optional<Mesh> _mesh;
};

}  // namespace engine
