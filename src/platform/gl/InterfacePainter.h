/*
 * Declares the painter that turns a draw list into quads, with the atlas and batch it fills on the
 * way. Each Paint rebuilds the list and the batch, while the atlas keeps its pictures from one
 * frame to the next.
 */
#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "platform/gl/InterfaceAtlas.h"
#include "platform/gl/QuadBatch.h"
#include "platform/gl/TextureCache.h"

namespace platform {

// Draws the running canvases over what the bound framebuffer holds.
class InterfacePainter {
public:
    // The cache is held by reference and must outlive the painter. A context must be current here,
    // as the atlas creates its texture at once.
    explicit InterfacePainter(TextureCache& textures) : _textures(textures) {}

    void Paint(engine::World& world, const Viewport& viewport);

private:
    void AddItems();
    void Add(const engine::Image* image, const engine::DrawItem& item);
    void Add(const engine::Text* text, const engine::DrawItem& item);
    void Add(const engine::ParticleSprite& particle, const engine::DrawItem& item);
    void AddGlyphs(const engine::Text& text, const engine::DrawItem& item, engine::Color color, float outline);
    void AddSprite(const Brush& brush, const engine::SpriteRef& sprite, engine::Image::Fit fit, engine::Vec2 pixels);
    void AddFitted(Brush brush, unsigned texture, engine::Vec2 size, const engine::Box& uv, engine::Image::Fit fit);
    void AddBox(Brush brush, const engine::BoxStyle& style, float alpha);
    void AddSurround(const Brush& brush, float radius);
    void AddRounded(const Brush& brush, const engine::Box& box, float radius, int thickness);
    void AddSolid(const Brush& brush, const engine::Box& box);

    TextureCache& _textures;
    InterfaceAtlas _atlas;
    QuadBatch _batch;
    // A member so that AddItems can run twice over the same list.
    std::vector<engine::DrawItem> _items;
    // Screen pixels for one canvas unit, set anew by each Paint.
    float _pixelsPerUnit = 1;
};

}  // namespace platform
