/*
 * Plays a vibration as a queue of timed pulses. A preset is first turned into a pattern, a new
 * pattern replaces what is still queued, and a poll starts at most one pulse once the time of the
 * one before is over. Without regular polls a pattern ends after its first pulse.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

// Seconds, then strength; strength 0 makes a pause. Success rumbles for 0.04 s, rests for 0.05 s
// and rumbles harder for 0.06 s.
std::vector<engine::HapticPulse> PatternOf(engine::HapticType type) {
    using enum engine::HapticType;
    switch (type) {
        case Selection: return {{0.015f, 0.3f}};
        case Success: return {{0.04f, 0.4f}, {0.05f, 0}, {0.06f, 0.9f}};
        case Warning: return {{0.06f, 0.9f}, {0.08f, 0}, {0.04f, 0.5f}};
        case Failure: return {{0.05f, 0.7f}, {0.04f, 0}, {0.05f, 0.7f}, {0.04f, 0}, {0.09f, 1}};
        case LightImpact: return {{0.02f, 0.4f}};
        case MediumImpact: return {{0.04f, 0.65f}};
        case HeavyImpact: return {{0.08f, 1}};
        case RigidImpact: return {{0.02f, 1}};
        case SoftImpact: return {{0.08f, 0.3f}};
        case None: break;
    }
    return {};
}

}  // namespace

SdlHaptics::SdlHaptics(const engine::Clock& clock) : _clock(clock) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) _motor = SDL_HapticOpen(0);
    if (_motor) SDL_HapticRumbleInit(_motor);
}

SdlHaptics::~SdlHaptics() {
    if (_motor) SDL_HapticClose(_motor);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::PlayPreset(engine::HapticType type) {
    PlayPattern(PatternOf(type));
}

void SdlHaptics::PlayPattern(const std::vector<engine::HapticPulse>& pattern) {
    if (!_motor) return;
    _pulses.assign(pattern.begin(), pattern.end());
    // Makes the first pulse due at once, even in the middle of an earlier pattern.
    _nextPulseAt = 0;
    Poll();
}

void SdlHaptics::Poll() {
    // Without a motor the queue stays empty, so the rumble below is not reached with a null motor.
    if (_pulses.empty() || _clock.RealSeconds() < _nextPulseAt) return;
    const engine::HapticPulse pulse = _pulses.front();
    _pulses.pop_front();
    _nextPulseAt = _clock.RealSeconds() + pulse.seconds;
    // The simple rumble takes one strength, hence the stronger of the two, and whole milliseconds:
    // 0.04 s becomes 40.
    SDL_HapticRumblePlay(_motor, std::max(pulse.low, pulse.high), static_cast<Uint32>(pulse.seconds * 1000));
}

}  // namespace platform
