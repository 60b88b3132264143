#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;

// A value that clips can drive. Numbers use x, vectors x to z, colours all four.
struct Channel {
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    bool stepped = false;  // jumps from key to key, as a switch or a frame number does
};

// A piece of behaviour on an object. The callbacks below come in this order within a frame:
// InputStep, FirstFrame, FrameStep, (routines, tweens), AnimationStep, AfterFrame.
// They are private so that nobody calls the empty defaults, which take the component off that step's list.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& source) : Entity(source), _enabled(source._enabled) {}

    Object& Owner() const { return *_owner; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }  // enabled, on an object that is active in the scene

    // The first step runs inside this call. Ends when the object is deactivated; does nothing while it is inactive.
    RoutineHandle StartRoutine(Routine routine);

    // The value that a clip's track of this name drives here; one without `set` when there is none.
    virtual Channel FindChannel(std::string_view /*property*/) { return {}; }
    // An event marker of a clip that plays on this object or below it.
    virtual void AnimationEvent(std::string_view /*name*/, std::string_view /*argument*/) {}

private:
    friend class Object;
    friend class World;
    friend class StepLists;
    friend class RoutineRunner;
    enum Step : std::uint8_t { Input, Frame, Animation, After, StepCount };

    virtual void Created() {}      // once its scene is live or its copy is made, whether it is active or not
    virtual void Activated() {}    // each time it starts running
    virtual void Deactivated() {}  // each time it stops running
    virtual void Destroyed() {}
    virtual void Paused() {}  // the app goes to the background; running components only
    virtual void Resumed() {}
    virtual void FirstFrame() {}  // once, in the first frame that finds it running
    virtual void InputStep() { Decline(Input); }
    virtual void FrameStep() { Decline(Frame); }
    virtual void AnimationStep() { Decline(Animation); }
    virtual void AfterFrame() { Decline(After); }
    virtual int StepOrder() const { return 0; }  // lower steps first; equals go in order of creation

    void Decline(Step step) { _declinedSteps |= 1U << step; }
    void Create();
    void RefreshRunning();

    Object* _owner = nullptr;
    std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
    std::uint64_t _serial = 0;
    std::uint8_t _declinedSteps = 0;
    std::uint8_t _listedSteps = 0;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
};

}  // namespace engine
