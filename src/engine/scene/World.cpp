/*
 * Drives one run of the app. Step advances the clocks, then takes input, services, scenes, first
 * frames, frame steps, routines, tweens, animation and after-steps in that fixed order, and last
 * frees destroyed objects. Pause and Resume stop and restart this and keep time away out of the
 * game clock. Per-run state is made on demand and torn down with the World.
 */
#include "engine/scene/World.h"

#include "engine/animation/TweenRunner.h"
#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsService.h"
#include "engine/device/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/device/Http.h"
#include "engine/device/NotificationService.h"
#include "engine/device/Preferences.h"
#include "engine/device/RemoteConfigService.h"
#include "engine/device/ReviewService.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/StepLists.h"

namespace engine {
namespace {

// A longer gap between two frames is a sleep that nobody announced, such as a closed laptop.
constexpr double LongestFrameSeconds = 10;

void PollServices(const Device& device) {
    for (Service* service :
         std::initializer_list<Service*>{&device.http, &device.remoteConfig, &device.ads, &device.review,
                                         &device.analytics, &device.preferences, &device.haptics})
        service->Poll();
}

}  // namespace

World::World(const Device& device, Vec2 screenSize)
    : _device(device),
      _screenSize(screenSize),
      _startedAt(device.clock.RealSeconds()),
      _steps(std::make_unique<StepLists>()) {
    // Set first, so Current() already answers while the scene list is built.
    _current = this;
    _scenes = std::make_unique<SceneList>();
}

World::~World() {
    _quitting = true;
    _scenes->RetireAll();
    // Retired objects are freed while the scenes and the per-run state still exist.
    _destroyed.clear();
    _scenes.reset();
    while (!_stateInOrder.empty()) _stateInOrder.pop_back();
    // Cleared last, since destructors above may still reach the run through Current().
    _current = nullptr;
}

void World::Step() {
    if (_paused) return;
    AdvanceClocks();
    _input.BeginFrame();
    _steps->Run(Component::Input);
    PollServices(_device);
    _scenes->Step();
    _steps->RunFirstFrames();
    _steps->Run(Component::Frame);
    State<RoutineRunner>().Step(false);
    State<TweenRunner>().Step(_time.delta);
    _steps->Run(Component::Animation);
    _steps->Run(Component::After);
    State<RoutineRunner>().Step(true);
    // Freed only after the last step, so an object destroyed mid-frame stays valid for code still
    // using it.
    _destroyed.clear();
}

void World::AdvanceClocks() {
    const double now = _device.clock.RealSeconds() - _startedAt;
    if (now - _gameClockRead > LongestFrameSeconds) {
        Pause();
        Resume();
    }
    // Resume has just read the clock a little later than `now`, so the difference can be slightly
    // negative. After a gap of 3600 seconds, game time gains 0 and unscaled time 3600.
    const double played = _device.ads.Screen() ? 0 : std::max(0.0, now - _gameClockRead);
    // Moved on under an ad too, or the ad's length would count as played once it closes.
    _gameClockRead = now;
    _time = {_time.game + played, static_cast<float>(played), now, static_cast<float>(now - _time.unscaled),
             _time.frame + 1};
}

void World::Pause() {
    if (std::exchange(_paused, true)) return;
    _input.CancelTouches();
    for (Component* component : FindComponents<Component>())
        if (component->_running) component->Paused();
}

void World::Resume() {
    if (!std::exchange(_paused, false)) return;
    // Skips the time away for the game clock; unscaled time still includes it.
    _gameClockRead = _device.clock.RealSeconds() - _startedAt;
    _device.notifications.Clear();
    for (Component* component : FindComponents<Component>())
        if (component->_running) component->Resumed();
}

size_t World::NextSlot() {
    // Slot numbers outlive a run: each type keeps its number, while every World fills its own
    // table.
    static size_t next = 0;
    return next++;
}

void World::Keep(size_t slot, std::shared_ptr<void> state) {
    // Types not yet used in this run leave null gaps: slot 5 in an empty table makes six entries,
    // five of them null.
    if (slot >= _state.size()) _state.resize(slot + 1);
    _state[slot] = state.get();
    // A state whose constructor asks for another is stored after it, so releasing from the back
    // destroys the dependent one first.
    _stateInOrder.push_back(std::move(state));
}

Object* Find(std::string_view path) {
    for (const auto& scene : World::Current().Scenes().All())
        if (Object* found = scene->Top().FindBelow(path)) return found;
    return nullptr;
}

}  // namespace engine
