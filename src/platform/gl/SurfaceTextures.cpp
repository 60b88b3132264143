#include "platform/gl/SurfaceTextures.h"

#include <fmt/core.h>

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int PatternSide = 256;
constexpr int PictureSide = 512;

int ScreenFactor() {
    return engine::World::Current().ScreenSize().x > 800 ? 2 : 1;
}

}  // namespace

SurfaceTextures::Binding SurfaceTextures::For(const engine::MeshRenderer& renderer, const engine::Mesh::Batch& batch) {
    if (batch.texture) {
        const engine::Material single{.layers = {{"", batch.texture}}, .tile = Vec2(batch.repeats ? 1 : 0)};
        return {Merged(single, renderer, batch.repeats ? PatternSide : PictureSide)};
    }
    if (!batch.wearsMaterial || !renderer.GetMaterial()) return {};
    const engine::Material& material = *renderer.GetMaterial();
    Binding binding{Merged(material, renderer, PictureSide)};
    if (material.front)
        binding.scaleAndOffset = {1.0f / material.front->Size(), -material.front->min / material.front->Size()};
    else if (material.tile != Vec2(0))
        binding.scaleAndOffset = {1.0f / material.tile, 0, 0};
    return binding;
}

unsigned SurfaceTextures::Merged(const engine::Material& material, const engine::MeshRenderer& renderer, int side) {
    side *= ScreenFactor();
    const engine::Texture::Frames frames = [&](std::string_view name) { return renderer.Frame(name); };
    const bool repeats = material.tile != Vec2(0);
    const engine::Color color = material.color;
    std::string key = fmt::format("{} {} {} {} {} {}", side, repeats, color.r, color.g, color.b, color.a);
    for (const auto& layer : material.layers)
        if (layer.texture) key.append("\n").append(layer.texture->Variant(frames));
    if (const GlImage* image = _merged.Find(key)) return image->Id();

    Pixels merged;
    for (const auto& layer : material.layers) {
        if (!layer.texture) continue;
        const Pixels& pixels = Layer(*layer.texture, frames, side);
        if (merged.data.empty()) merged = Pixels(pixels.size, color);
        pixels.size == merged.size ? merged.Cover(pixels) : merged.Cover(pixels.Stretched(merged.size));
    }
    if (merged.data.empty()) merged = Pixels(glm::ivec2(1), color);
    ++_mergedCount;
    return _merged.Add(key, merged, repeats).Id();
}

const Pixels& SurfaceTextures::Layer(const engine::Texture& texture, const engine::Texture::Frames& frames, int side) {
    const std::string key = fmt::format("{} {}", side, texture.Variant(frames));
    if (const Pixels* pixels = _layers.Find(key)) return *pixels;
    const std::string file = texture.File(frames);
    const std::string bytes = engine::ReadAsset(file);
    return _layers.Add(key, Pixels::Decode(file.ends_with(".svg") ? texture.Recolor(bytes) : bytes, file, side));
}

void SurfaceTextures::EndFrame(double now) {
    _layers.EndFrame(now);
    _merged.EndFrame(now);
}

}  // namespace platform
