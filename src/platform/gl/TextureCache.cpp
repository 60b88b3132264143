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
// Making a texture of a drawing, with its smaller sizes, is slow in the software driver: the drawings that are ready
// go up a few in each frame, the first whatever its size.
constexpr int UploadPixels = 250'000;

// Sizes come in steps, so that a box that grows does not ask for a new picture in each frame.
constexpr float StepsToDouble = 3;
constexpr float SmallestStep = 4 * StepsToDouble;  // 16 pixels
constexpr float LargestStep = 11 * StepsToDouble;  // 2048 pixels

int Side(float step) {
    return static_cast<int>(std::min(LargestSide, std::exp2(step / StepsToDouble)));
}

float StepOf(engine::Vec2 pixels) {
    return std::max(SmallestStep, std::ceil(std::log2(std::max(pixels.x, pixels.y)) * StepsToDouble));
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
    const SizedSprite key(engine::WithCurrentLook(sprite), sprite->file.ends_with(".png") ? 0 : Side(StepOf(pixels)));
    if (const GlImage* image = _sprites.Find(key); image && key != _painting) {
        if (key.first != sprite) _lastLook.insert_or_assign(sprite, key);
        return Describe(*image);
    }
    if (sprite->picture) {
        if (key != _painting && std::ranges::count(_queued, key) == 0) _queued.push_back(key);
        const GlTexture standIn = StandIn(key);
        return standIn.id != 0 ? standIn : EarlierLook(sprite);
    }
    // The fonts are for this thread only; an emoji is small.
    if (!sprite->emoji.empty()) return Describe(_sprites.Add(key, Rasterise(*sprite, key.second)));
    AskForDrawing(key);
    return StandIn(key);
}

// The nearest larger size that is at hand, else the nearest smaller one.
GlTexture TextureCache::StandIn(const SizedSprite& key) {
    if (key.second == 0) return {};
    const float wanted = StepOf(engine::Vec2(static_cast<float>(key.second)));
    std::optional<GlTexture> smaller;
    for (float step = SmallestStep; step <= LargestStep; ++step) {
        const SizedSprite other(key.first, Side(step));
        const GlImage* image = step == wanted || other == _painting ? nullptr : _sprites.Find(other);
        if (image && step > wanted) return Describe(*image);
        if (image) smaller = Describe(*image);
    }
    return smaller.value_or(GlTexture());
}

// While a picture of a model catches up with a new look, it shows the last one that it had.
GlTexture TextureCache::EarlierLook(const engine::SpriteRef& sprite) {
    const auto earlier = _lastLook.find(sprite);
    if (earlier == _lastLook.end()) return {};
    const GlImage* image = earlier->second == _painting ? nullptr : _sprites.Find(earlier->second);
    return image ? Describe(*image) : GlTexture();
}

void TextureCache::AskForDrawing(const SizedSprite& key) {
    if (std::ranges::count(_drawing, key, [](const auto& entry) { return entry.second; }) != 0) return;
    _drawing.emplace(++_lastTicket, key);
    _rasteriser.Ask(_lastTicket, engine::ReadAsset(key.first->file), key.first->file, key.second);
}

bool TextureCache::UploadDrawings(bool wait) {
    if (_drawing.empty()) return false;
    for (Rasteriser::Done& done : _rasteriser.Take(wait)) _drawn.push_back(std::move(done));
    for (int pixels = 0; !_drawn.empty() && (wait || pixels < UploadPixels);) {
        const Rasteriser::Done done = std::move(_drawn.front());
        _drawn.pop_front();
        const auto drawing = _drawing.extract(done.ticket);
        if (done.error) std::rethrow_exception(done.error);
        pixels += done.pixels.size.x * done.pixels.size.y;
        _sprites.Add(drawing.mapped(), done.pixels);
    }
    return true;
}

GlTexture TextureCache::Get(const engine::RenderTextureRef& texture) {
    const auto target = _targets.find(texture);
    return target != _targets.end() ? Describe(target->second.image) : GlTexture();
}

// A look that the scene has left is not painted: it is asked for again if it comes back.
std::optional<TextureCache::Job> TextureCache::TakeQueuedPicture() {
    std::erase_if(_queued, [](const SizedSprite& queued) { return !engine::IsCurrentLook(queued.first); });
    if (_queued.empty()) return std::nullopt;
    const SizedSprite key = _queued.front();
    _queued.erase(_queued.begin());
    _painting = key;
    const engine::Picture& picture = *key.first->picture;
    const engine::Vec2 size =
        engine::Vec2(picture.aspect, 1) / std::max(picture.aspect, 1.0f) * static_cast<float>(key.second);
    return Job{picture, _sprites.Add(key, glm::max(glm::ivec2(size), 1))};
}

void TextureCache::PictureDone() {
    _painting.reset();
}

TextureCache::Target& TextureCache::TargetOf(const engine::RenderTextureRef& texture) {
    const glm::ivec2 size = glm::clamp(glm::ivec2(texture->width, texture->height), 1, static_cast<int>(LargestSide));
    return _targets.try_emplace(texture, size).first->second;
}

void TextureCache::EndFrame(double now) {
    if (_painting) _sprites.Find(*_painting);  // it is needed until it is done
    _sprites.EndFrame(now);
    std::erase_if(_targets, [](const auto& target) { return target.first.use_count() == 1; });
}

}  // namespace platform
