#pragma once

#include "engine/animation/Particles.h"
#include "scenes/kit/Widget.h"

// Particle presets for the interface, in canvas units. Change what you like before handing one to Emitter.
namespace scenes {

namespace Effects {
engine::ParticleSettings Sparkle();                   // a small burst of stars
engine::ParticleSettings Twinkle(engine::Vec2 area);  // stars that come and go for ever in a box of that size
engine::ParticleSettings Confetti();                  // a big burst upwards
engine::ParticleSettings ConfettiRain();              // falls for ever; place it at the top edge of the screen
engine::ParticleSettings Coins();                     // a fountain
engine::ParticleSettings Hearts();                    // a few, rising
}  // namespace Effects

Widget Emitter(Widget parent, std::string name, engine::ParticleSettings settings);   // at the parent's centre
Widget Sunburst(Widget parent, std::string name, engine::Color color = Theme::Gold);  // turning rays behind a prize

}  // namespace scenes
