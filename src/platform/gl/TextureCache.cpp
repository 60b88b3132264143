#include "platform/gl/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/graphics/pictures/Picture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace platform {
namespace {

constexpr float LargestSide = 2048;  // what every OpenGL ES 3 device can do

// Sizes come in steps, so that a box that grows does not ask for a new picture in each frame.
int SteppedSide(engine::Vec2 pixels) {
    constexpr float StepsToDouble = 3;
    const float longer = std::max({16.0f, pixels.x, pixels.y});
    return static_cast<int>(
        std::min(LargestSide, std::exp2(std::ceil(std::log2(longer) * StepsToDouble) / StepsToDouble)));
}

GlTexture Describe(const GlImage& image) {
    return {image.Id(), image.Size()};
}

}  // namespace

Pixels Rasterise(const engine::Sprite& sprite, int side) {
    if (sprite.emoji.empty()) return Pixels::Decode(engine::ReadAsset(sprite.file), sprite.file, side);
    return Pixels(engine::TheDevice().fonts.RasteriseIcon(engine::DecodeUtf8(sprite.emoji), side));
}

GlTexture TextureCache::Get(const engine::SpriteRef& sprite, engine::Vec2 pixels) {
    if (!sprite) return {};
    const SizedSprite key(engine::WithCurrentLook(sprite), sprite->file.ends_with(".png") ? 0 : SteppedSide(pixels));
    if (const GlImage* image = _sprites.Find(key)) return Describe(*image);
    if (!sprite->picture) return Describe(_sprites.Add(key, Rasterise(*sprite, key.second)));
    if (std::ranges::count(_queued, key) == 0) _queued.push_back(key);
    return {};
}

GlTexture TextureCache::Get(const engine::RenderTextureRef& texture) {
    const auto target = _targets.find(texture);
    return target != _targets.end() ? Describe(target->second) : GlTexture();
}

std::optional<TextureCache::Job> TextureCache::TakeQueuedPicture() {
    if (_queued.empty()) return std::nullopt;
    const SizedSprite key = _queued.front();
    _queued.erase(_queued.begin());
    const engine::Picture& picture = *key.first->picture;
    const engine::Vec2 size =
        engine::Vec2(picture.aspect, 1) / std::max(picture.aspect, 1.0f) * static_cast<float>(key.second);
    return Job{picture, _sprites.Add(key, glm::max(glm::ivec2(size), 1))};
}

GlImage& TextureCache::ImageOf(const engine::RenderTextureRef& texture) {
    const glm::ivec2 size = glm::clamp(glm::ivec2(texture->width, texture->height), 1, static_cast<int>(LargestSide));
    return _targets.try_emplace(texture, size).first->second;
}

void TextureCache::EndFrame(double now) {
    _sprites.EndFrame(now);
    std::erase_if(_targets, [](const auto& target) { return target.first.use_count() == 1; });
}

}  // namespace platform
