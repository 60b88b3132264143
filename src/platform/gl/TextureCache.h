#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlImage.h"

namespace platform {

// Its colours are premultiplied by alpha, and (0, 0) is its bottom left. Good until the end of the frame.
struct GlTexture {
    unsigned id = 0;       // 0: there is nothing to show (yet)
    engine::Vec2 size{0};  // pixels, in the picture's own proportions
};

Pixels Rasterise(const engine::Sprite& sprite, int side);  // a file or an emoji

// The GL textures of sprites and render textures. Asking may change the bound texture, and no other GL state.
class TextureCache {
public:
    // Sharp enough to be shown at that many pixels. The picture of a model is queued, and comes in a later frame.
    GlTexture Get(const engine::SpriteRef& sprite, engine::Vec2 pixels);
    GlTexture Get(const engine::RenderTextureRef& texture);

    // For whoever draws them. An image counts as drawn from when it is handed out.
    struct Job {
        const engine::Picture& picture;
        GlImage& image;
    };
    std::optional<Job> TakeQueuedPicture();
    GlImage& ImageOf(const engine::RenderTextureRef& texture);

    void EndFrame(double now);  // on the world's unscaled clock

private:
    using SizedSprite = std::pair<engine::SpriteRef, int>;  // with the pixels of its longer side

    FrameCache<SizedSprite, GlImage> _sprites{120};
    std::vector<SizedSprite> _queued;
    std::map<engine::RenderTextureRef, GlImage> _targets;
};

}  // namespace platform
