#pragma once

#include <span>
#include <vector>

#include "engine/graphics/shapes/Mesh.h"

namespace platform {

// Picks the triangles of a mesh that can show within an area. That is about a third of them, and a software driver
// spends far more on a triangle that it drops or hides than this does.
class TriangleSieve {
public:
    void Look(const engine::Mesh& mesh, std::span<const engine::Mesh::Point> points, const engine::Mat4& toView,
              const engine::Mat4& projection, const engine::Box& area);

    // Both append indices of the mesh last looked at.
    void PickSurface(const engine::Mesh::Batch& batch, std::vector<unsigned>& picked) const;
    void PickOutline(std::vector<unsigned>& picked) const;

private:
    struct Corner {
        engine::Vec2 onScreen;
        unsigned flags;
    };

    template <class Test>
    void Pick(const engine::Mesh::Batch& batch, std::vector<unsigned>& picked, Test shows) const;

    const engine::Mesh* _mesh = nullptr;
    std::vector<Corner> _corners;
    float _winding = 1;
};

}  // namespace platform
