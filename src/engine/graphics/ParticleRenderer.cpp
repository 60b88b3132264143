#include "engine/graphics/ParticleRenderer.h"

#include "engine/graphics/Running.h"

namespace engine {

void ParticleRenderer::Activated() {
    Running<ParticleRenderer>::Add(*this);
}

void ParticleRenderer::Deactivated() {
    Running<ParticleRenderer>::Remove(*this);
}

}  // namespace engine
