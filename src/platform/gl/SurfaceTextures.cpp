/*
 * Gives each batch of a 3D surface its texture by painting the layers of a material over its
 * colour. A request goes from For to Merged, which first looks for a finished image with the same
 * look, then makes sure through HasLayers that the layers are decoded, and merges them. Without a
 * deadline the decoding happens on the spot; with one it goes to the rasteriser under a ticket,
 * and later calls collect the result. EndFrame closes the frame for both caches and frees the next
 * frame's first merge from the deadline.
 */
#include "platform/gl/SurfaceTextures.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace platform {
namespace {

using engine::Vec2;

// Both sides are doubled on a wide screen by ScreenFactor, so a repeating pattern is asked for at
// 256 or 512 pixels and other surfaces at 512 or 1024.
constexpr int PatternSide = 256;
constexpr int PictureSide = 512;

// Rounds each side up on its own: 300 x 256 becomes 512 x 256, and a side that is a power of two
// already stays.
glm::ivec2 PowerOfTwo(glm::ivec2 size) {
    return {std::bit_ceil(static_cast<unsigned>(size.x)), std::bit_ceil(static_cast<unsigned>(size.y))};
}

int ScreenFactor() {
    return engine::World::Current().ScreenSize().x > 800 ? 2 : 1;
}

std::string LayerKey(const engine::Texture& texture, const engine::Texture::Frames& frames, int side) {
    return fmt::format("{} {}", side, texture.Variant(frames));
}

std::string LayerBytes(const engine::Texture& texture, const std::string& file) {
    std::string bytes = engine::ReadAsset(file);
    return file.ends_with(".svg") ? texture.Recolor(std::move(bytes)) : bytes;
}

}  // namespace

std::optional<SurfaceTextures::Binding> SurfaceTextures::For(const engine::MeshRenderer& renderer,
                                                             const engine::Mesh::Batch& batch, Deadline mergeUntil) {
    // A batch's own texture goes before the renderer's material. It is wrapped in a material of
    // one layer to share the path below; the tile of 1 only marks it as repeating, as the binding
    // keeps its default scale.
    if (batch.texture) {
        const engine::Material single{.layers = {{"", batch.texture}}, .tile = Vec2(batch.repeats ? 1 : 0)};
        const auto texture = Merged(single, renderer, batch.repeats ? PatternSide : PictureSide, mergeUntil);
        return texture ? std::optional(Binding{*texture}) : std::nullopt;
    }
    // An empty binding means that the surface has only its colours, while nullopt means that the
    // texture is not ready.
    if (!batch.wearsMaterial || !renderer.GetMaterial()) return Binding{};
    const engine::Material& material = *renderer.GetMaterial();
    const auto texture = Merged(material, renderer, PictureSide, mergeUntil);
    if (!texture) return std::nullopt;
    Binding binding{*texture};
    // Maps the front box to 0..1. With a min of -2 and a size of 4, the scale is 0.25 and the
    // offset 0.5, so -2 lands on 0 and 2 on 1. The box wins over the tile.
    if (material.front)
        binding.scaleAndOffset = {1.0f / material.front->Size(), -material.front->min / material.front->Size()};
    else if (material.tile != Vec2(0))
        binding.scaleAndOffset = {1.0f / material.tile, 0, 0};
    return binding;
}

std::optional<unsigned> SurfaceTextures::Merged(const engine::Material& material, const engine::MeshRenderer& renderer,
                                                int side, Deadline mergeUntil) {
    side *= ScreenFactor();
    const engine::Texture::Frames frames = [&](std::string_view name) { return renderer.Frame(name); };
    const bool repeats = material.tile != Vec2(0);
    const engine::Color color = material.color;
    // The key must hold whatever changes the merged image, or two looks would share one texture.
    std::string key = fmt::format("{} {} {} {} {} {}", side, repeats, color.r, color.g, color.b, color.a);
    for (const auto& layer : material.layers)
        if (layer.texture) key.append("\n").append(layer.texture->Variant(frames));
    if (const GlImage* image = _merged.Find(key)) return image->Id();

    // Comes before HasLayers, so that layers decoded since the last call count in this one.
    if (mergeUntil) TakeDecodedLayers();
    if (!HasLayers(material, frames, side, !mergeUntil)) return std::nullopt;
    if (mergeUntil && _mergedInFrame && std::chrono::steady_clock::now() >= *mergeUntil) return std::nullopt;

    Pixels merged;
    for (const auto& layer : material.layers) {
        if (!layer.texture) continue;
        // Find is dereferenced unchecked because HasLayers has just found or added each of these
        // layers.
        const Pixels& pixels = *_layers.Find(LayerKey(*layer.texture, frames, side));
        // The first textured layer sets the size, and later ones are stretched to it.
        if (merged.data.empty()) merged = Pixels(pixels.size, color);
        pixels.size == merged.size ? merged.Cover(pixels) : merged.Cover(pixels.Stretched(merged.size));
    }
    // A material without textured layers becomes a single pixel of its colour.
    if (merged.data.empty()) merged = Pixels(glm::ivec2(1), color);
    // A software driver compiles a shader for each kind of texture that it samples, and a side that is no power of two
    // makes another kind.
    if (const glm::ivec2 even = PowerOfTwo(merged.size); even != merged.size) merged = merged.Resized(even);
    _mergedInFrame = true;
    return _merged.Add(key, merged, repeats).Id();
}

// With `wait`, decodes here what is missing; else asks for it.
bool SurfaceTextures::HasLayers(const engine::Material& material, const engine::Texture::Frames& frames, int side,
                                bool wait) {
    bool all = true;
    for (const auto& layer : material.layers) {
        if (!layer.texture) continue;
        const std::string key = LayerKey(*layer.texture, frames, side);
        if (_layers.Find(key)) continue;
        if (wait) {
            const std::string file = layer.texture->File(frames);
            _layers.Add(key, Pixels::Decode(LayerBytes(*layer.texture, file), file, side));
            continue;
        }
        // The loop goes on after a missing layer, so that one call asks for all of them.
        all = false;
        AskForLayer(key, *layer.texture, frames, side);
    }
    return all;
}

void SurfaceTextures::AskForLayer(const std::string& key, const engine::Texture& texture,
                                  const engine::Texture::Frames& frames, int side) {
    // HasLayers comes here again on later calls until the layer arrives; a key that is under way
    // must not be asked for twice.
    if (std::ranges::count(_decoding, key, [](const auto& entry) { return entry.second; }) != 0) return;
    const std::string file = texture.File(frames);
    _decoding.emplace(++_lastTicket, key);
    _rasteriser.Ask(_lastTicket, LayerBytes(texture, file), file, side);
}

void SurfaceTextures::TakeDecodedLayers() {
    if (_decoding.empty()) return;
    for (Rasteriser::Done& done : _rasteriser.Take(false)) {
        const auto decoded = _decoding.extract(done.ticket);
        if (done.error) std::rethrow_exception(done.error);
        _layers.Add(decoded.mapped(), std::move(done.pixels));
    }
}

void SurfaceTextures::EndFrame(double now) {
    _layers.EndFrame(now);
    _merged.EndFrame(now);
    _mergedInFrame = false;
}

}  // namespace platform
