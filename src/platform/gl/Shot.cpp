/*
 * Copies the lists of running renderers together with the viewpoint and background; the pointers
 * are not owned, so a shot must not outlive what they point to.
 */
#include "platform/gl/Shot.h"

#include "engine/graphics/Background.h"
#include "engine/graphics/Running.h"

namespace platform {

Shot Shot::OfWorld(const engine::Viewpoint& viewpoint) {
    const auto& renderers = engine::Running<engine::MeshRenderer>::All();
    const auto& particles = engine::Running<engine::ParticleRenderer>::All();
    return {viewpoint,
            {renderers.begin(), renderers.end()},
            {particles.begin(), particles.end()},
            engine::Background::Current()};
}

}  // namespace platform
