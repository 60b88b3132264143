/*
 * Runs the game's loop: SDL events go in through Handle, then Frame steps the world, draws it and
 * waits for the next frame's turn. The display settings in _device are shared with the game, which
 * sets its wishes for keyboard, frame rate and vertical sync there; they are followed after each
 * step. In the background no frames run and the loop sleeps until an event arrives.
 */
#include "app/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "app/Launch.h"
#include "engine/scene/Assets.h"
#include "platform/gl/Pixels.h"

namespace app {
namespace {

constexpr const char* IconFile = "Sprites/Title/Icon.svg";
constexpr int IconSide = 128;

engine::SystemInfo SystemInfoFor(const Options& options) {
    engine::SystemInfo info = platform::DescribeThisDevice();
    info.contentUrl = options.ContentBase();
    return info;
}

}  // namespace

WindowedGame::WindowedGame(const Options& options)
    : _device({options.dataDir, options.configUrl, std::random_device()()}, _clock),
      _window("Makeover", options.size.x, options.size.y, platform::GlWindow::Mode::Visible),
      _system(SystemInfoFor(options)),
      _audio(_device.assets),
      _haptics(_clock),
      _world(_device.With(_system, _audio, _haptics)) {
    // The name can only be filled in here, since the window is constructed after the device.
    _device.display.graphicsDeviceName = _window.GraphicsDeviceName();
    _window.SetIcon(platform::Pixels::Decode(engine::ReadAsset(IconFile), IconFile, IconSide));
    Launch(_world);
}

void WindowedGame::Run(const std::function<bool()>& done) {
    while (!_closed && !(done && done())) {
        SDL_Event event;
        // Waiting blocks, so a hidden game uses no processor time. The event it returns must be
        // handled here, as the polling below won't see it again.
        if (_inBackground && SDL_WaitEvent(&event)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        // The events just handled may have hidden or closed the window.
        if (!_inBackground && !_closed) Frame();
    }
    _world.Pause();  // leaving for good is leaving too: the reminders are scheduled
}

void WindowedGame::Handle(const SDL_Event& event) {
    const int windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (event.type == SDL_QUIT) _closed = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
        windowEvent == SDL_WINDOWEVENT_HIDDEN)
        SetInBackground(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND || windowEvent == SDL_WINDOWEVENT_RESTORED ||
        windowEvent == SDL_WINDOWEVENT_MAXIMIZED || windowEvent == SDL_WINDOWEVENT_SHOWN)
        SetInBackground(false);

    const glm::ivec2 pixels = _window.PixelSize();
    // Input sees the event too, whatever was done with it above. It gets the viewport that Frame
    // draws in, so both agree on where the game lies in the window.
    if (auto input = _input.Translate(event, _window.Sdl(), pixels, FitViewport(pixels)))
        _world.Input().Push(std::move(*input));
}

void WindowedGame::SetInBackground(bool inBackground) {
    _inBackground = inBackground;
    _audio.SetInBackground(inBackground);
    inBackground ? _world.Pause() : _world.Resume();
    _device.analytics.Flush();
}

void WindowedGame::Frame() {
    const platform::Viewport viewport = FitViewport(_window.PixelSize());
    // The world is given the viewport's size rather than the window's, and before the step, so a
    // resize already counts in this frame.
    _world.SetScreenSize({viewport.width, viewport.height});
    _world.Step();
    FollowKeyboardWish();
    _renderer.Draw(_world, viewport);
    _window.SetVSync(_device.display.vSyncCount);
    _window.Swap();
    WaitForNextFrame();
}

void WindowedGame::FollowKeyboardWish() {
    engine::Display& display = _device.display;
    // SDL is called only when the wish and the present state differ, not once a frame.
    if (display.wantsKeyboard != (SDL_IsTextInputActive() == SDL_TRUE))
        display.wantsKeyboard ? SDL_StartTextInput() : SDL_StopTextInput();
    display.keyboardVisible = SDL_IsScreenKeyboardShown(_window.Sdl()) == SDL_TRUE;
}

// The rate comes from a server, so one that would freeze the game or spin a core is not taken at its word.
void WindowedGame::WaitForNextFrame() {
    const int wanted = _device.display.targetFrameRate;
    const double now = _clock.RealSeconds();
    // Counting from the last due time keeps the pace even: at 60 a second, a frame due at 10.000
    // and done at 10.005 sleeps about 11.7 ms. One that is late starts again from now, without a
    // burst to catch up. A rate of 0 or less means 60, 5 becomes 10 and 1000 becomes 240.
    _nextFrameAt = std::max(now, _nextFrameAt + 1.0 / (wanted > 0 ? std::clamp(wanted, 10, 240) : 60));
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
}

}  // namespace app
