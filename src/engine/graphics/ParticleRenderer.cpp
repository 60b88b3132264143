/*
 * Turns a particle's name into a sprite and registers the component while it is active.
 */
#include "engine/graphics/ParticleRenderer.h"

#include "engine/graphics/Running.h"

namespace engine {

SpriteRef ParticleRenderer::SpriteFor(std::string_view name) {
    // In UTF-8 such a byte belongs to a non-ASCII character; the cast matters where char is
    // signed.
    if (!name.empty() && static_cast<unsigned char>(name[0]) >= 0x80) return EmojiSprite(name);
    return LoadSprite(name.ends_with(".svg") ? name.substr(0, name.rfind('.')) : name);
}

void ParticleRenderer::Activated() {
    Running<ParticleRenderer>::Add(*this);
}

void ParticleRenderer::Deactivated() {
    Running<ParticleRenderer>::Remove(*this);
}

}  // namespace engine
