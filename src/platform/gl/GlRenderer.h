#pragma once

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "platform/gl/Viewport.h"

namespace platform {

// Draws whole frames. It needs a GlWindow that outlives it, and changes nothing in the world.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    // Cameras into their target textures, then the 3D picture and the interface into this part of the window.
    // The rest of the window becomes margin. Pictures of models appear over the next frames, a few in each.
    void Draw(engine::World& world, const Viewport& viewport);
    // Only the cameras that have a target texture: for frames that are stepped but not shown.
    void DrawTargets(engine::World& world);
    // The present frame at the world's screen size, with all its pictures. Throws std::runtime_error.
    void SavePng(engine::World& world, const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace platform
