#pragma once

#include <vector>

#include "engine/graphics/shapes/Shape.h"

namespace engine {

// The triangles of one form, in its own space.
struct Patch {
    struct Point {
        Vec3 position{0};
        Vec3 normal{0, 0, 1};
        Vec2 wrap{0};     // metres over the surface
        float along = 0;  // on a tube: see CurvePoint. On a blob: 0 in the middle, 1 at the rim
    };

    // Joins the points from `first` on, in rows of that many, into triangles that face as their normals do.
    void JoinGrid(size_t first, size_t columns);

    std::vector<Point> points;
    std::vector<unsigned> indices;
    bool open = false;  // one can look inside, and sees the outline there as a lining
};

// The tolerance is how far, in the form's own units, the triangles may stray from the true surface.
Patch Tessellate(const Ball& ball, float tolerance);
Patch Tessellate(const RoundedBox& box, float tolerance);
Patch Tessellate(const Lathe& lathe, float tolerance);
Patch Tessellate(const Tube& tube, float tolerance);
Patch Tessellate(const Extrusion& extrusion, float tolerance);
Patch Tessellate(const Sheet& sheet, float tolerance);
Patch Tessellate(const Blob& blob, float tolerance);

inline float Share(size_t step, size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace engine
