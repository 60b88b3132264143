/*
 * Supplies ready-made particle settings and the widgets that show them. Each preset returns a
 * fresh value, so a caller can alter its copy without touching other users. Emitter then moves the
 * settings into a Particles component on a new child of the given parent. Sunburst needs no
 * particles: it is a picture with a looping spin.
 */
#include "scenes/kit/Effects.h"

#include "scenes/kit/Clips.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

namespace Effects {

engine::ParticleSettings Sparkle() {
    return {.sprites = {"Sprites/Effects/Sparkle", "Sprites/Effects/Star"},
            .colors = {Theme::Gold, Theme::White, engine::Rgb(0xffe58a), engine::Rgb(0xff9cc0)},
            .count = 14,
            .life = {0.45f, 0.8f},
            .speed = {350, 750},
            .size = {34, 68},
            .drag = 4,
            .spin = 160,
            .endScale = 0.4f};
}

// The emitter's area counts from its centre, so the box is halved: 400 by 200 becomes 200 and 100
// to either side. Speeds near zero let the stars glow almost where they appear.
engine::ParticleSettings Twinkle(engine::Vec2 area) {
    return {.sprites = {"Sprites/Effects/Sparkle"},
            .colors = {Theme::White, engine::Rgb(0xffe58a), Theme::Gold},
            .count = 10,
            .loop = true,
            .life = {0.8f, 1.4f},
            .speed = {0, 24},
            .size = {30, 70},
            .area = {area * 0.5f, 0},
            .spin = 30,
            .endScale = 0.3f};
}

engine::ParticleSettings Confetti() {
    return {.sprites = {"Sprites/Effects/Confetti", "Sprites/Effects/Streamer", "Sprites/Effects/Star"},
            .colors = {Theme::Pink, Theme::Gold, Theme::Green, Theme::Violet, Theme::Sky},
            .count = 60,
            .emitSeconds = 0.15f,
            .life = {1.6f, 2.4f},
            .speed = {900, 2600},
            .size = {30, 52},
            .spread = 120,
            .gravity = 520,
            .drag = 2.6f,
            .spin = 420};
}

// Starts from the burst and replaces what makes it a burst. Sprites, colours, count, emission time
// and sizes carry over, so changing those in Confetti changes the rain too.
engine::ParticleSettings ConfettiRain() {
    engine::ParticleSettings rain = Confetti();
    rain.loop = true;
    rain.life = {3.5f, 4.5f};
    rain.speed = {220, 420};
    // Reaches 540 to either side, 1080 in all, which is the width of the story's stage.
    rain.area = {540, 0, 0};
    rain.direction = -90;
    rain.spread = 30;
    rain.gravity = 50;
    rain.drag = 0;
    rain.spin = 240;
    return rain;
}

engine::ParticleSettings Coins() {
    return {.sprites = {"Sprites/Effects/Coin"},
            .count = 18,
            .emitSeconds = 0.3f,
            .life = {0.8f, 1.1f},
            .speed = {700, 1200},
            .size = {56, 80},
            .spread = 70,
            .gravity = 2400,
            .spin = 200};
}

// Sets drag but no gravity, so the hearts slow down as they rise instead of falling back.
engine::ParticleSettings Hearts() {
    return {.sprites = {"Sprites/Effects/Heart"},
            .colors = {Theme::Pink, Theme::Red, engine::Rgb(0xff9cc0)},
            .count = 8,
            .emitSeconds = 0.35f,
            .life = {0.8f, 1.2f},
            .speed = {260, 480},
            .size = {44, 76},
            .area = {40, 10, 0},
            .spread = 60,
            .drag = 1,
            .spin = 14};
}

}  // namespace Effects

// Left out of the parent's layout, so that adding an effect to a row doesn't take up a place or
// push its items aside.
Widget Emitter(Widget parent, std::string name, engine::ParticleSettings settings) {
    const Widget emitter = Group(parent, std::move(name)).Centre(0, 0).IgnoreLayout();
    emitter.Add<engine::Particles>(std::move(settings));
    return emitter;
}

// One turn takes 24 seconds, or 15 degrees a second, half the default speed of Spin.
Widget Sunburst(Widget parent, std::string name, engine::Color color) {
    return Picture(parent, std::move(name), "Sprites/Effects/Rays").Tint(color).Playing(Clips::Spin(24));
}

}  // namespace scenes
