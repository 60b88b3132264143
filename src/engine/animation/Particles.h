#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace engine {

// Lengths are in the object's own space: canvas units on an interface object, else metres. A Vec2 is a range.
struct ParticleSettings {
    std::vector<std::string> sprites;  // each particle takes one of these, and one of the colours
    std::vector<Color> colors{Color(1)};
    int count = 16;
    float emitSeconds = 0;  // the births are spread over this time
    bool loop = false;
    Vec2 life{0.6f, 0.9f};
    Vec2 speed{200, 400};
    Vec2 size{30, 50};
    Vec3 area{0};          // half the size of the box in which they are born
    float direction = 90;  // degrees from +x towards +y
    float spread = 360;    // the width of the fan around that direction
    float gravity = 0;     // downwards
    float drag = 0;        // the share of speed lost in a second
    float spin = 0;        // up to this many degrees a second, either way
    float endScale = 1;    // of the size, at the end of a life
    bool playOnActivation = true;
};

// The keys are the fields' names; colours are texts.
ParticleSettings ReadParticleSettings(const Json& json);

struct Particle {
    const std::string& sprite;
    Vec3 position;
    float size;
    float rotation;
    Color color;
};

// A burst or stream of sprites. Each particle follows from its number and age, so an unseen effect costs nothing.
class Particles : public Component {
public:
    explicit Particles(ParticleSettings settings) : _settings(std::move(settings)) {}

    void Play();  // from time 0
    float Duration() const { return _settings.emitSeconds + _settings.life.y; }
    const ParticleSettings& Settings() const { return _settings; }
    void ForEach(const std::function<void(const Particle&)>& visit) const;

private:
    void Activated() override;
    void Deactivated() override { _playing = false; }

    ParticleSettings _settings;
    double _startedAt = 0;
    unsigned _seed = 0;
    bool _playing = false;
};

}  // namespace engine
