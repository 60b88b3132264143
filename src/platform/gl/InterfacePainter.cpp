/*
 * Turns the interface's draw list into textured and flat quads and draws them in one batch. Paint
 * collects the items, and an overload of Add for each kind breaks them down: images into boxes,
 * surrounds or fitted pictures, texts into glyphs, particles into sprites. A Brush carries colour,
 * transform and limits down through these steps. Pictures come from the shared atlas or the
 * texture cache, and an atlas that overflows is emptied and the whole list added again.
 */
#include "platform/gl/InterfacePainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using engine::Box;
using engine::Color;
using engine::Image;
using engine::Vec2;

constexpr int LargestIcon = 136;  // the emoji font has no more detail than this
constexpr int LargestCorner = 192;
constexpr float SmallestFlatArea = 4000;  // pixels

int Round(float value) {
    return engine::TruncateToInt(std::round(value));
}

// Large sizes go in steps, so that something that grows does not fill the atlas with every size on the way.
int Stepped(float pixels, int largest) {
    constexpr int Step = 8;
    const int exact = std::clamp(Round(pixels), 1, largest);
    // Up to 64 each size is kept; beyond that it is rounded up, so 65 becomes 72. Both limits
    // passed in are multiples of 8, so the rounding cannot exceed them.
    return exact <= 8 * Step ? exact : (exact + Step - 1) / Step * Step;
}

Brush BrushFor(const engine::DrawItem& item, Color color) {
    color.a *= item.alpha;
    return {item.frame.toWorld, item.clip, color, color, item.frame.box};
}

// Shortens what is drawn to the image's fill, from the minimum end. A bar of 200 by 20 filled to a
// half gets a shape 100 long, with its own round end; filled to 0.05 it would be 10 long, less
// than its thickness, so the shape stays and `keep` crops it at 10.
void CutToFill(Brush& brush, const Image& image) {
    const float fill = image.FillAmount();
    if (fill >= 1) return;
    if (image.fillMethod == Image::FillMethod::Radial) {
        brush.sweep = fill;
        return;
    }
    const int axis = image.fillMethod == Image::FillMethod::Vertical ? 1 : 0;
    const Vec2 size = brush.shape.Size();
    // A bar keeps its round end once it is long enough to have one.
    const bool isBar =
        image.shape == Image::Shape::Box && size[axis] > 2 * size[1 - axis] && size[axis] * fill >= size[1 - axis];
    (isBar ? brush.shape : brush.keep).max[axis] = brush.shape.min[axis] + size[axis] * fill;
}

}  // namespace

// The scale must be read first, as the sizes of all glyphs, corners and pictures derive from it.
void InterfacePainter::Paint(engine::World& world, const Viewport& viewport) {
    _pixelsPerUnit = engine::Canvas::Scale();
    engine::CollectDrawList(_items);
    AddItems();
    // The atlas may be full of entries from earlier frames, so the list gets a second try with an
    // empty one. AddItems clears the batch, so no quad keeps coordinates from before. If the list
    // alone is too much for the atlas, the flag stays set and the next Paint tries again.
    if (_atlas.HasOverflowed()) {
        _atlas.Clear();
        AddItems();
    }
    _batch.Draw(world.ScreenSize(), viewport);
}

void InterfacePainter::AddItems() {
    _batch.Clear();
    for (const engine::DrawItem& item : _items) std::visit([&](const auto& what) { Add(what, item); }, item.what);
}

void InterfacePainter::Add(const Image* image, const engine::DrawItem& item) {
    if (image->FillAmount() <= 0) return;
    Brush brush = BrushFor(item, image->ShownColor());
    CutToFill(brush, *image);
    // The alpha goes along separately because the border has a colour of its own, which BrushFor
    // has not faded.
    if (image->shape == Image::Shape::Box) return AddBox(brush, image->box, item.alpha);
    if (image->shape == Image::Shape::Surround) return AddSurround(brush, image->box.radius);
    if (!image->Texture()) return AddSprite(brush, image->GetSprite(), image->fit, brush.shape.Size() * _pixelsPerUnit);
    const GlTexture texture = _textures.Get(image->Texture());
    AddFitted(brush, texture.id, texture.size, {Vec2(0), Vec2(1)}, image->fit);
}

void InterfacePainter::Add(const engine::ParticleSprite& particle, const engine::DrawItem& item) {
    constexpr float ParticleUnits = 96;  // one picture serves all sizes
    AddSprite(BrushFor(item, particle.color), particle.sprite, Image::Fit::Contain,
              Vec2(ParticleUnits * _pixelsPerUnit));
}

void InterfacePainter::Add(const engine::Text* text, const engine::DrawItem& item) {
    // The outline is added before the letters, so that they come on top of it, and it fades with
    // the text's own alpha.
    if (text->outline > 0)
        AddGlyphs(*text, item, text->outlineColor * Color(1, 1, 1, text->GetColor().a), text->outline);
    AddGlyphs(*text, item, text->GetColor(), 0);
}

// A text at rest is set on the screen's own pixels; one that is scaled or turned is filtered.
void InterfacePainter::AddGlyphs(const engine::Text& text, const engine::DrawItem& item, Color color, float outline) {
    constexpr int Subpixels = InterfaceAtlas::Subpixels;
    const engine::Affine& toWorld = item.frame.toWorld;
    const bool atRest =
        toWorld.IsUpright() && glm::distance(Vec2(toWorld.x.x, toWorld.y.y), Vec2(_pixelsPerUnit)) < 1e-4f;
    // Text shown clearly larger than the canvas scale is rasterised at double detail. Size 20 at a
    // scale of 1 is 60 subpixels; enlarged 1.5 times it becomes 120.
    const float detail = _pixelsPerUnit * (toWorld.Scale().y > 1.4f * _pixelsPerUnit ? 2.0f : 1.0f);
    const engine::TextLayout& layout = text.LayoutIn(item.frame.box.Size());
    const int size = Round(layout.size * detail * Subpixels);
    // The outline shrinks with the text when the layout chose a smaller size than the style's: 2
    // units at 20 instead of 40 count as 1.
    const int thickness = Round(outline * layout.size / text.style.size * detail * Subpixels);

    Brush letters = BrushFor(item, color);
    // At rest the pens are already in screen pixels; otherwise they are in units times `detail`,
    // which this transform divides out again.
    letters.toScreen = atRest ? engine::Affine{} : toWorld * engine::Affine{{1 / detail, 0}, {0, 1 / detail}};
    Brush emoji = letters;
    // White leaves a coloured glyph its own colours, while the alpha still fades it.
    emoji.top = emoji.bottom = Color(1, 1, 1, letters.top.a);
    for (const engine::PlacedGlyph& placed : layout.glyphs) {
        Vec2 pen = item.frame.box.min + placed.pen;
        pen = atRest ? toWorld(pen) : pen * detail;
        // A pen at 10.7 gets shift 2 and is floored to 10, so the glyph stands at 10 2/3. Filtered
        // text keeps shift 0, which needs just one atlas entry for each glyph and size.
        const int shift = atRest ? static_cast<int>(glm::fract(pen.x) * Subpixels) : 0;
        if (atRest) pen = {std::floor(pen.x), std::round(pen.y)};
        const auto& glyph = _atlas.Glyph(engine::TheDevice().fonts, placed.glyph, size, shift, thickness);
        _batch.Add(glyph.coloured ? emoji : letters, {pen + glyph.box.min, pen + glyph.box.max}, _atlas.Texture(),
                   glyph.uv);
    }
}

void InterfacePainter::AddSprite(const Brush& brush, const engine::SpriteRef& sprite, Image::Fit fit, Vec2 pixels) {
    if (!sprite) return;
    if (sprite->emoji.empty()) {
        const GlTexture texture = _textures.Get(sprite, pixels);
        return AddFitted(brush, texture.id, texture.size, {Vec2(0), Vec2(1)}, fit);
    }
    const int size = Stepped(std::min(pixels.x, pixels.y) * 1.3f, LargestIcon);  // to spare, as it is filtered again
    const auto& icon = _atlas.Icon(engine::TheDevice().fonts, sprite->emoji, size);
    AddFitted(brush, _atlas.Texture(), icon.box.Size(), icon.uv, fit);
}

void InterfacePainter::AddFitted(Brush brush, unsigned texture, Vec2 size, const Box& uv, Image::Fit fit) {
    // An atlas entry that is empty or did not fit has size 0, which would otherwise be divided by
    // below.
    if (texture == 0 || size.x <= 0 || size.y <= 0) return;
    Vec2 factor = brush.shape.Size() / size;
    // A picture of 50 by 50 in a shape of 100 by 50 has factors 2 and 1: Contain shows it at 50 by
    // 50, Cover at 100 by 100, cropped to the shape by `keep`. Any other fit stretches each axis
    // on its own.
    if (fit == Image::Fit::Contain) factor = Vec2(std::min(factor.x, factor.y));
    if (fit == Image::Fit::Cover) factor = Vec2(std::max(factor.x, factor.y));
    const Vec2 half = size * factor * 0.5f;
    brush.keep = engine::Intersection(brush.keep, brush.shape);
    _batch.Add(brush, {brush.shape.Centre() - half, brush.shape.Centre() + half}, texture, uv);
}

void InterfacePainter::AddBox(Brush brush, const engine::BoxStyle& style, float alpha) {
    Box face = brush.shape;
    face.min.y = std::min(face.min.y + style.edge, face.max.y);
    const float radius = std::min({style.radius, face.Size().x / 2, face.Size().y / 2});
    if (style.edge > 0) {
        Brush edge = brush;
        edge.top = edge.bottom = brush.top * style.edgeShade;
        // Higher up the face covers the edge, so only its lower part and the rounded corners are
        // drawn.
        edge.keep.max.y = std::min(edge.keep.max.y, face.min.y + radius + 1);
        AddRounded(edge, brush.shape, radius, 0);
    }
    brush.bottom *= style.bottomShade;
    const float hidden = style.borderColor.a >= 1 ? style.border / 2 : 0;  // or the face would tinge the border's rim
    AddRounded(brush, engine::Grown(face, -hidden), radius - hidden, 0);
    if (style.border <= 0) return;
    brush.top = brush.bottom = style.borderColor * Color(1, 1, 1, alpha);
    // The ring lies wholly within the outer slices, so they must be wider than the border. The two
    // extra pixels also keep AddRounded from dropping the ring as too small.
    AddRounded(brush, face, std::max(radius, style.border + 2 / _pixelsPerUnit),
               std::max(Round(style.border * _pixelsPerUnit), 1));
}

void InterfacePainter::AddSurround(const Brush& brush, float radius) {
    constexpr float Far = 6000;
    const Box hole = brush.shape;
    radius = std::min({radius, hole.Size().x / 2, hole.Size().y / 2});
    Brush corners = brush;
    // The corner pictures reach a little beyond the hole, where the flat areas already are; a
    // translucent colour would be blended twice there. The four areas do not overlap each other
    // for the same reason.
    corners.keep = hole;
    AddRounded(corners, hole, radius, InterfaceAtlas::Outside);
    _batch.AddFlat(brush, {{-Far, -Far}, {Far, hole.min.y}});
    _batch.AddFlat(brush, {{-Far, hole.max.y}, {Far, Far}});
    _batch.AddFlat(brush, {{-Far, hole.min.y}, {hole.min.x, hole.max.y}});
    _batch.AddFlat(brush, {{hole.max.x, hole.min.y}, {Far, hole.max.y}});
}

// Nine slices over one corner of the atlas, mirrored. `thickness` is that of InterfaceAtlas::Corner.
void InterfacePainter::AddRounded(const Brush& brush, const Box& box, float radius, int thickness) {
    if (engine::IsEmpty(box) || brush.top.a <= 0) return;
    const float exact = radius * _pixelsPerUnit;
    if (exact < 2) {
        if (thickness == 0) AddSolid(brush, box);
        return;
    }
    const int pixels = Stepped(exact, LargestCorner);
    // The ring is scaled with its corner: at radius 400, drawn from a picture of 192, a thickness
    // of 20 becomes 9.6 and so 10 atlas pixels.
    if (thickness > 0) thickness = std::max(Round(static_cast<float>(thickness * pixels) / exact), 1);
    const Box uv = _atlas.Corner(pixels, thickness).uv;
    // One atlas pixel in units, since uv.max lies one pixel beyond the radius.
    const float fringe = radius / static_cast<float>(pixels);
    const std::array lines{box.min - fringe, box.min + radius, box.max - radius, box.max + fringe};
    // Running from the maximum to the minimum and back mirrors the corner; between the two
    // minimums the centre line of the picture is stretched along the side.
    const std::array texels{uv.max, uv.min, uv.min, uv.max};
    // Only a disc has a filled middle; that of a ring or a surround stays clear.
    if (thickness == 0) AddSolid(brush, {lines[1], lines[2]});
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (x == 1 && y == 1) continue;
            _batch.Add(brush, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, _atlas.Texture(),
                       {{texels[x].x, texels[y].y}, {texels[x + 1].x, texels[y + 1].y}});
        }
    }
}

void InterfacePainter::AddSolid(const Brush& brush, const Box& box) {
    // Only the part within `keep` counts. At a scale of 2, 50 by 40 units are 8000 pixels and go
    // flat; at a scale of 1 they are 2000 and use a white spot of the atlas, the texture that the
    // rounded slices use too.
    const Vec2 pixels = engine::Intersection(box, brush.keep).Size() * _pixelsPerUnit;
    if (pixels.x * pixels.y >= SmallestFlatArea)
        _batch.AddFlat(brush, box);
    else
        _batch.Add(brush, box, _atlas.Texture(), _atlas.WhiteUv());
}

}  // namespace platform
