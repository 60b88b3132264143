#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/Ray.h"
#include "engine/graphics/Texture.h"

namespace engine {

// All the triangles of one node, in its space.
struct Mesh {
    // The part of a vertex that bones and the blend weight change.
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    // The part that never changes.
    struct Paint {
        Vec2 uv;
        glm::u8vec4 color;
        float outline;  // a factor for its width
    };
    struct Skin {
        std::uint16_t from = 0;  // 0 is the node itself, 1 its first bone
        std::uint16_t to = 0;
        float blend = 0;
    };
    // Triangles that are drawn together.
    struct Batch {
        TextureRef texture;
        bool repeats = false;
        bool wearsMaterial = false;
        bool translucent = false;
        float shading = 1;  // how much light and shadow show
        size_t first = 0;   // in `indices`
        size_t count = 0;
    };

    std::vector<Point> points;
    std::vector<Paint> paints;
    // How far a point may face away from the camera (a cosine) before the shape hides its outline there.
    std::vector<float> outlineDepths;
    std::vector<Skin> skins;      // empty without bones
    std::vector<Point> squeezed;  // empty without a blend shape
    std::vector<unsigned> indices;
    std::vector<Batch> batches;
    Batch outline;  // the triangles of the outlined shapes once more
    Bounds bounds;
    std::optional<std::uint16_t> rigidBone;  // when it all follows one, as in Skin

    size_t TriangleCount() const { return outline.first / 3; }
};

}  // namespace engine
