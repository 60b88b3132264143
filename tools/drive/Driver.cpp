/*
 * Plays the game without a player, on a simulated clock that moves only through Frame and Away.
 * Input is queued in the world, and the methods that play a whole action then run a frame so that
 * it is taken in. Callers give and get points in window pixels with y downwards, while the world
 * has y upwards from the corner of its viewport; Touch converts one way and ToWindow the other.
 * The window and renderer are made when first asked for.
 */
#include "drive/Driver.h"

#include <cmath>

#include "app/Launch.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/sdl/SystemClock.h"

namespace drive {

using engine::InputEvent;
using engine::Vec2;

Driver::Driver(const Options& options)
    : _options(options),
      _senses{engine::SimulatedClock(platform::SecondsFromYear1To1970 + options.now)},
      _device({options.dataDir, options.configUrl, options.seed, options.assetFolder}, _senses.clock),
      _world(_device.With(_senses.system, _senses.audio, _senses.haptics)) {
    // The screen size and the content address are set before Launch, so the game starts with both
    // in place.
    const platform::Viewport viewport = app::FitViewport(options.size);
    _world.SetScreenSize({viewport.width, viewport.height});
    _senses.system.info.contentUrl = options.ContentBase();
    app::Launch(_world);
}

Driver::~Driver() = default;

void Driver::Frame() {
    // Waiting before the clock moves keeps the real speed of the network from deciding in which
    // frame an answer arrives.
    if (_options.waitForRequests) _device.http.WaitForAll();
    _senses.clock.Advance(FrameSeconds);
    // A step set from outside takes the place of both the world's step and the drawing; the
    // waiting and the clock stay as they are.
    if (_step) return _step();
    _world.Step();
    if (_renderer) _renderer->DrawTargets(_world);
}

void Driver::Step(double seconds) {
    // Rounds to whole frames: at 1/60 s a frame, 0.5 s is 30 frames, and less than half a frame is
    // none.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::StepUntil(const std::function<bool()>& done, double atMostSeconds) {
    // Asks done before each frame and once more after the last, so a limit of 0 still checks it
    // without running a frame.
    for (auto frames = std::llround(atMostSeconds / FrameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Away(double seconds) {
    _world.Pause();
    _device.analytics.Flush();
    // The clock jumps in one go with no frames between, so the world meets the whole absence when
    // it resumes.
    _senses.clock.Advance(seconds);
    _world.Resume();
}

void Driver::Touch(InputEvent::Kind kind, Vec2 point, int finger) {
    const platform::Viewport viewport = app::FitViewport(_options.size);
    // In a window 960 high with the viewport at its corner, y 100 becomes 860.
    _world.Input().Push(
        {kind, Vec2(point.x, static_cast<float>(_options.size.y) - point.y) - Vec2(viewport.x, viewport.y), finger});
}

void Driver::Point(InputEvent::Kind kind, Vec2 point) {
    Touch(kind, point, 0);
    Frame();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void Driver::Type(const std::string& text) {
    _world.Input().Push({.kind = InputEvent::Kind::Text, .text = text});
    Frame();
}

void Driver::Back() {
    _world.Input().Push({InputEvent::Kind::Back});
    Frame();
}

Vec2 Driver::ToWindow(Vec2 screenPoint) const {
    const platform::Viewport viewport = app::FitViewport(_options.size);
    const Vec2 point = screenPoint + Vec2(viewport.x, viewport.y);
    return {point.x, static_cast<float>(_options.size.y) - point.y};
}

engine::Box Driver::ToWindow(const engine::Box& box) const {
    // Turning y over swaps top and bottom, so the new minimum comes from the old maximum: 800 to
    // 900 becomes 60 to 160 in a window 960 high.
    return {ToWindow(Vec2(box.min.x, box.max.y)), ToWindow(Vec2(box.max.x, box.min.y))};
}

engine::Look Driver::Look() const {
    engine::Look look = engine::Look::Take();
    for (auto& label : look.texts) label.rect = ToWindow(label.rect);
    for (auto& control : look.controls) {
        control.rect = ToWindow(control.rect);
        control.at = ToWindow(control.at);
    }
    return look;
}

platform::GlRenderer& Driver::Renderer() {
    // The window comes first, because the renderer needs its GL context. Once the renderer exists,
    // Frame also draws the targets.
    if (!_window)
        _window = std::make_unique<platform::GlWindow>("Makeover", _options.size.x, _options.size.y,
                                                       platform::GlWindow::Mode::Hidden);
    if (!_renderer) _renderer = std::make_unique<platform::GlRenderer>();
    return *_renderer;
}

void Driver::Shot(const std::string& path) {
    Renderer().SavePng(_world, path);
}

double Driver::Now() const {
    // Takes off the offset that the constructor added, so the result counts from 1970 as
    // options.now does.
    return _senses.clock.LocalSeconds() - platform::SecondsFromYear1To1970;
}

}  // namespace drive
