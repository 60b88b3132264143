/*
 * Computes an effect from the clock instead of simulating it. Play stores a start time and a seed;
 * ForEach derives each particle's round and age from the time elapsed and seeds a generator for
 * it, and ParticleAt turns these into position, size, rotation and colour. No state is kept per
 * particle, so the same moment gives the same picture.
 */
#include "engine/animation/Particles.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vec2 ReadRange(const Json& json, Vec2 fallback) {
    if (json.IsNothing()) return fallback;
    // A single number serves as both ends, so 5 reads as the range 5 to 5.
    return json.IsArray() ? Vec2(json.At(0).Float(), json.At(1).Float()) : Vec2(json.Float());
}

template <class T>
const T& AnyOf(const std::vector<T>& choices, Random& random) {
    // The list must not be empty; ForEach returns before this when there are no sprites.
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

// The generator is seeded afresh for each visit, so the draws here must keep their number and
// order at every age. A draw that depended on age would make the particle jump between frames.
Particle ParticleAt(const ParticleSettings& settings, Random& random, float age, float life) {
    const auto either = [&random](float limit) { return random.Range(-limit, limit); };
    const float angle = glm::radians(settings.direction + either(settings.spread / 2));
    const float speed = random.Range(settings.speed.x, settings.speed.y);
    // The integral of a speed that decays as exp(-drag * age): with drag 2 and age 1 it is about
    // 0.43 instead of 1, and it approaches 1 / drag.
    const float travelled = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    Vec3 position{either(settings.area.x), either(settings.area.y), either(settings.area.z)};
    position += Vec3(std::cos(angle), std::sin(angle), 0) * speed * travelled;
    position.y -= settings.gravity * age * age / 2;

    // It pops in, and fades over the last third of its life.
    const float share = age / life;
    // Starts at 0.3 of the size and is full after 0.07 time units, while endScale takes effect
    // over the whole life.
    const float growth = std::min(1.0f, 0.3f + age * 10) * glm::mix(1.0f, settings.endScale, share);
    const float size = random.Range(settings.size.x, settings.size.y) * growth;
    // The added 1 gives a turned start: at age 0 the particle already stands at its drawn spin
    // times one.
    const float rotation = either(settings.spin) * (age + 1);
    const Color color = AnyOf(settings.colors, random) * Color(1, 1, 1, std::min(1.0f, (1 - share) * 3));
    return {AnyOf(settings.sprites, random), position, size, rotation, color};
}

}  // namespace

ParticleSettings ReadParticleSettings(const Json& json) {
    ParticleSettings settings;
    for (const Json& sprite : json["sprites"].Items()) settings.sprites.push_back(sprite.Text());
    // Given colours replace the default white instead of joining it.
    if (json["colors"].Size() > 0) settings.colors.clear();
    for (const Json& color : json["colors"].Items())
        settings.colors.push_back(ParseColor(color.Text()).value_or(Color(1)));
    settings.count = json["count"].Int(settings.count);
    settings.emitSeconds = json["emitSeconds"].Float();
    settings.loop = json["loop"].Bool();
    settings.life = ReadRange(json["life"], settings.life);
    settings.speed = ReadRange(json["speed"], settings.speed);
    settings.size = ReadRange(json["size"], settings.size);
    settings.area = {json["area"].At(0).Float(), json["area"].At(1).Float(), json["area"].At(2).Float()};
    settings.direction = json["direction"].Float(settings.direction);
    settings.spread = json["spread"].Float(settings.spread);
    settings.gravity = json["gravity"].Float();
    settings.drag = json["drag"].Float();
    settings.spin = json["spin"].Float();
    settings.endScale = json["endScale"].Float(settings.endScale);
    settings.playOnActivation = json["playOnActivation"].Bool(true);
    return settings;
}

void Particles::Play() {
    _startedAt = Time().game;
    _seed = static_cast<unsigned>(Time().frame);  // not the game's random numbers: what is seen must not steer play
    _playing = true;
}

void Particles::Activated() {
    if (_settings.playOnActivation) Play();
}

void Particles::ForEach(const std::function<void(const Particle&)>& visit) const {
    const double elapsed = Time().game - _startedAt;
    // By Duration() even the last-born particle with the longest life has died, so a burst can
    // stop being drawn.
    if (!_playing || _settings.sprites.empty() || (!_settings.loop && elapsed > Duration())) return;

    // No shorter than the longest life, so a particle is dead before its number is born again. The
    // 0.01 keeps the divisor above zero.
    const double period = std::max({_settings.emitSeconds, _settings.life.y, 0.01f});
    const double births = _settings.loop ? period : _settings.emitSeconds;
    for (int i = 0; i < _settings.count; ++i) {
        // Births are evenly staggered: with 4 particles over 2 seconds they fall at 0, 0.5, 1 and
        // 1.5.
        const double sinceBirth = elapsed - births * i / _settings.count;
        if (sinceBirth < 0) continue;
        const auto round = static_cast<std::uint64_t>(_settings.loop ? sinceBirth / period : 0);
        // With a period of 2, a particle first born 5 seconds ago is in round 2 at age 1.
        const auto age = static_cast<float>(sinceBirth - static_cast<double>(round) * period);
        // The play's seed fills the high half, the round starts at bit 12 and the particle number
        // lies below it, so each rebirth draws new values.
        Random random((std::uint64_t{_seed} << 32) + (round << 12) + i);
        const float life = random.Range(_settings.life.x, _settings.life.y);
        if (age < life) visit(ParticleAt(_settings, random, age, life));
    }
}

}  // namespace engine
