#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Affine.h"
#include "platform/gl/Shader.h"
#include "platform/gl/Viewport.h"

namespace platform {

// How quads are put on the screen. All but `toScreen` and `clip` is in the quads' own space.
struct Brush {
    engine::Affine toScreen;
    engine::Box clip;
    engine::Color top{1};  // a gradient over the height of `shape`
    engine::Color bottom{1};
    engine::Box shape;
    engine::Box keep{engine::Vec2(-1e6f), engine::Vec2(1e6f)};  // the rest is cut away
    float sweep = 1;  // the share that is kept of a turn around the shape's centre, clockwise from the top
};

// Gathers a frame's quads into as few draw calls as their order allows.
class QuadBatch {
public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    void Clear();
    void Add(const Brush& brush, const engine::Box& quad, unsigned texture, const engine::Box& uv);
    // Without a texture. A software driver fills it several times faster, but it costs a draw call of its own.
    void AddFlat(const Brush& brush, const engine::Box& quad) { Add(brush, quad, 0, {}); }
    void Draw(engine::Vec2 screenSize, const Viewport& viewport);

private:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        glm::u8vec4 color;
    };
    struct Run {
        unsigned texture = 0;
        bool opaque = false;
        engine::Box clip;
        int first = 0;
    };

    void Continue(const Run& wanted);
    void DrawRun(const Run& run, int end, engine::Vec2 zoom, const Viewport& viewport) const;

    Shader _textured;
    Shader _flat;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace platform
