#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/device/Device.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

class StepLists;

// The clocks as they stood at the start of the frame, in seconds since the run began.
struct FrameTime {
    double game = 0;  // stands still in the background and under a full-screen ad
    float delta = 0;
    double unscaled = 0;  // goes on
    float unscaledDelta = 0;
    std::int64_t frame = 0;
};

// One run of the app: its scenes, clocks and everything reached through static names. One exists at a time.
class World {
public:
    explicit World(const Device& device, Vec2 screenSize = {540, 960});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();  // components get Destroyed and nothing else

    static World& Current() { return *_current; }

    void Step();  // one frame, without drawing
    void Pause();
    void Resume();

    const Device& GetDevice() const { return _device; }
    const FrameTime& Time() const { return _time; }
    InputState& Input() { return _input; }
    SceneList& Scenes() { return *_scenes; }
    Vec2 ScreenSize() const { return _screenSize; }  // pixels, without the side margins of a wide window
    void SetScreenSize(Vec2 size) { _screenSize = size; }
    bool IsQuitting() const { return _quitting; }

    // This run's one T, made on first use. What would be a static variable lives here, and so dies with the run.
    template <class T>
    T& State() {
        static const size_t slot = NextSlot();
        if (slot >= _state.size() || !_state[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(_state[slot]);
    }

private:
    friend class Object;
    friend class Component;
    static size_t NextSlot();
    void Keep(size_t slot, std::shared_ptr<void> state);
    void AdvanceClocks();

    static inline World* _current = nullptr;

    Device _device;
    Vec2 _screenSize;
    FrameTime _time;
    double _startedAt;
    double _gameClockRead = 0;
    InputState _input;
    std::vector<void*> _state;
    std::vector<std::shared_ptr<void>> _stateInOrder;
    std::unique_ptr<StepLists> _steps;
    std::unique_ptr<SceneList> _scenes;
    std::vector<std::unique_ptr<Object>> _destroyed;
    bool _paused = false;
    bool _quitting = false;
};

inline const Device& TheDevice() {
    return World::Current().GetDevice();
}
inline const FrameTime& Time() {
    return World::Current().Time();
}
template <class T>
T& RunState() {
    return World::Current().State<T>();
}

// Lookups over the loaded scenes, in load order. They see inactive objects too, and they walk the whole tree.
Object* Find(std::string_view path);  // "Player", or "Archive/Face/CamView" starting at any depth

template <class T>
T* FindComponent() {
    for (const auto& scene : World::Current().Scenes().All())
        if (T* found = scene->Top().GetBelow<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> all;
    for (const auto& scene : World::Current().Scenes().All())
        for (T* found : scene->Top().GetAllBelow<T>()) all.push_back(found);
    return all;
}

}  // namespace engine
