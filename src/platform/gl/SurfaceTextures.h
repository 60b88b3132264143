#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/shapes/Mesh.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlImage.h"
#include "platform/gl/Rasteriser.h"

namespace platform {

// The textures of 3D surfaces. A material's layers are merged into one, once for each look that it takes. The layers
// are decoded on a thread of their own: a face of several drawn layers takes longer than a frame.
class SurfaceTextures {
public:
    struct Binding {
        unsigned texture = 0;                     // 0 for a surface that has only its colours
        engine::Vec4 scaleAndOffset{1, 1, 0, 0};  // from the mesh's coordinates to the texture's
    };
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    // Without a deadline, whatever is missing is made first. With one, what is missing is asked for and none is
    // returned; once its layers are decoded, it is merged here, the first in a frame at any time and more until the
    // deadline. Throws AssetError for a file that cannot be read.
    std::optional<Binding> For(const engine::MeshRenderer& renderer, const engine::Mesh::Batch& batch,
                               Deadline mergeUntil = {});
    void EndFrame(double now);  // on the world's unscaled clock

private:
    std::optional<unsigned> Merged(const engine::Material& material, const engine::MeshRenderer& renderer, int side,
                                   Deadline mergeUntil);
    bool HasLayers(const engine::Material& material, const engine::Texture::Frames& frames, int side, bool wait);
    void AskForLayer(const std::string& key, const engine::Texture& texture, const engine::Texture::Frames& frames,
                     int side);
    void TakeDecodedLayers();

    FrameCache<std::string, Pixels> _layers{5};
    FrameCache<std::string, GlImage> _merged{30};
    std::map<int, std::string> _decoding;  // the layers' keys, by ticket
    int _lastTicket = 0;
    bool _mergedInFrame = false;
    Rasteriser _rasteriser;  // last, so that it stops before the rest goes
};

}  // namespace platform
