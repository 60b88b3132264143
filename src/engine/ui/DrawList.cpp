/*
 * Flattens a drawing walk over the interface into a list of items. Each visited object adds its
 * running images, texts and particles in the order of its components, with the frame, clip and
 * alpha that the walk worked out. Images and texts are kept as plain pointers, so the items must
 * not outlive those components.
 */
#include "engine/ui/DrawList.h"

#include "engine/animation/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void AddParticles(const Particles& particles, const Visit& visit, std::vector<DrawItem>& items) {
    particles.ForEach([&](const Particle& particle) {
        const float angle = glm::radians(particle.rotation);
        const Vec2 x(std::cos(angle), std::sin(angle));
        const Vec2 half(particle.size / 2);
        // The box is centred on zero, so the sprite turns about its own middle before it is moved
        // to the particle's position in the visited frame.
        const Rect::Frame frame{{-half, half}, visit.frame.toWorld * Affine{x, {-x.y, x.x}, particle.position}};
        items.push_back({ParticleSprite{LoadSprite(particle.sprite), particle.color}, frame, visit.clip, visit.alpha});
    });
}

}  // namespace

void CollectDrawList(std::vector<DrawItem>& items) {
    items.clear();
    WalkInterface(WalkPurpose::Drawing, [&](const Visit& visit) {
        const bool seen = !IsEmpty(visit.ShownBox());
        for (const auto& component : visit.object->Components()) {
            if (component.get() == visit.rect || !component->IsRunning()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                // A Surround paints the screen outside its Rect, so it is drawn even when the Rect
                // itself is out of sight.
                if (seen || image->shape == Image::Shape::Surround)
                    items.push_back({image, visit.frame, visit.clip, visit.alpha});
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                if (seen && !text->GetText().empty()) items.push_back({text, visit.frame, visit.clip, visit.alpha});
            } else if (const auto* particles = dynamic_cast<const Particles*>(component.get())) {
                AddParticles(*particles, visit, items);
            }
        }
    });
}

}  // namespace engine
