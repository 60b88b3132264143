#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"

namespace platform {

// Its colours are premultiplied by alpha, and (0, 0) is its bottom left. Good until the end of the frame.
struct GlTexture {
    unsigned id = 0;       // 0: there is nothing to show (yet)
    engine::Vec2 size{0};  // pixels, in the picture's own proportions
};

// The GL textures of sprites and render textures. Asking may change the bound texture, and no other GL state.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Sharp enough to be shown at that many pixels. The picture of a model is queued, and comes in a later frame.
    GlTexture Get(const engine::SpriteRef& sprite, engine::Vec2 pixels);
    GlTexture Get(const engine::RenderTextureRef& texture);

private:
    struct Entries;
    std::unique_ptr<Entries> _entries;
};

}  // namespace platform
