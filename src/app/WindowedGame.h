/*
 * Declares the windowed game, which owns the clock, device, window, sound, input, world and
 * renderer, and drives them from one loop in Run.
 */
#pragma once

#include "app/Options.h"
#include "engine/scene/World.h"
#include "platform/LocalDevice.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SystemClock.h"

namespace app {

// The game in its window, on the real clock.
class WindowedGame {
public:
    explicit WindowedGame(const Options& options);  // throws std::runtime_error

    void Run(const std::function<bool()>& done = {});  // until then, or until the window is closed

private:
    void Handle(const SDL_Event& event);
    void SetInBackground(bool inBackground);
    void Frame();
    void FollowKeyboardWish();
    void WaitForNextFrame();

    // The order of these members is the order of construction: the device takes the clock, and the
    // world takes services made from the device, system, audio and haptics. Destruction runs
    // backwards, so the world goes before what it was given.
    platform::SystemClock _clock;
    platform::LocalDevice _device;
    platform::GlWindow _window;
    platform::SdlSystem _system;
    platform::SdlAudio _audio;
    platform::SdlHaptics _haptics;
    platform::SdlInput _input;
    engine::World _world;
    platform::GlRenderer _renderer;
    // In seconds of _clock.RealSeconds().
    double _nextFrameAt = 0;
    bool _inBackground = false;
    bool _closed = false;
};

}  // namespace app
