#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/shapes/Mesh.h"

namespace engine {

// Where a renderer's mesh is now.
struct Pose {
    Mat4 toWorld{1};
    std::vector<Mesh::Point> bent;  // in place of the mesh's points when bones or the blend weight bend it, else empty

    void Take(const MeshRenderer& renderer);
    const std::vector<Mesh::Point>& Points(const Mesh& mesh) const { return bent.empty() ? mesh.points : bent; }
};

// Finds the bones that a renderer's shapes name, and takes the present placements for the rest pose.
// Answers the name of one that is missing, or "".
std::string BindBones(MeshRenderer& renderer);

}  // namespace engine
