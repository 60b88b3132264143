#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/scene/World.h"
#include "engine/ui/Look.h"
#include "platform/Headless.h"
#include "platform/LocalDevice.h"

namespace platform {
class GlRenderer;
class GlWindow;
}  // namespace platform

namespace drive {

struct Options : app::Options {
    std::uint64_t seed = 1;
    double now = 1'800'000'000;  // Unix seconds
    std::string assetFolder;     // empty for the app's own
    bool waitForRequests = true;
};

// One run of the real game without a window, on a simulated clock. Destroying it is a kill: nothing is saved.
// Positions are pixels from the window's top left.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Driver(const Options& options);  // throws std::runtime_error
    ~Driver();

    void Frame();
    void Step(double seconds);
    bool StepUntil(const std::function<bool()>& done, double atMostSeconds);
    void Away(double seconds);
    void ReplaceStep(engine::Action step) { _step = std::move(step); }  // what a frame does once the clock has moved

    // A finger, by the same road as real input. One frame each, two for Tap.
    void Down(engine::Vec2 point) { Point(engine::InputEvent::Kind::Down, point); }
    void Move(engine::Vec2 point) { Point(engine::InputEvent::Kind::Move, point); }
    void Up(engine::Vec2 point) { Point(engine::InputEvent::Kind::Up, point); }
    void Tap(engine::Vec2 point);
    void Type(const std::string& text);
    void Back();
    void Touch(engine::InputEvent::Kind kind, engine::Vec2 point, int finger);  // queued for the next frame

    engine::Look Look() const;           // in the driver's positions
    void Shot(const std::string& path);  // starts the renderer; photos are only taken from then on
    platform::GlRenderer& Renderer();
    engine::Vec2 ToWindow(engine::Vec2 screenPoint) const;

    platform::Headless& Senses() { return _senses; }
    platform::LocalDevice& Device() { return _device; }
    engine::World& World() { return _world; }
    double Now() const;  // Unix seconds, for the next run to go on from

private:
    void Point(engine::InputEvent::Kind kind, engine::Vec2 point);
    engine::Box ToWindow(const engine::Box& box) const;

    Options _options;
    platform::Headless _senses;
    platform::LocalDevice _device;
    std::unique_ptr<platform::GlWindow> _window;
    engine::World _world;
    std::unique_ptr<platform::GlRenderer> _renderer;
    engine::Action _step;
};

}  // namespace drive
