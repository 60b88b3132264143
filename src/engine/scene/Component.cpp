/*
 * Keeps a component's state in step with its object and calls the matching callbacks. Nothing runs
 * before Create, which acts only once; RefreshRunning then compares the wanted state with the
 * present one.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/StepLists.h"
#include "engine/scene/World.h"

namespace engine {

// If a twin was prepared, the copy takes it over, so handles that were already pointed at the twin
// find this entity.
Entity::Entity(const Entity& source)
    : _anchor(source._anchor->twin ? source._anchor->twin : std::make_shared<Anchor>()) {
    _anchor->entity = this;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInScene()) return {};
    return RunState<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::Create() {
    if (_created || IsDestroyed()) return;
    _serial = World::Current()._steps->NextSerial();
    _created = true;
    Created();
}

// Compares instead of being told, so that callbacks which switch objects again still alternate properly.
void Component::RefreshRunning() {
    const bool running = _created && _enabled && _owner->ActiveInScene();
    if (running == _running) return;
    // Set before the callbacks, so that a nested call compares with the new state.
    _running = running;
    if (running) {
        World::Current()._steps->Enlist(*this);
        Activated();
    } else {
        Deactivated();
    }
}

}  // namespace engine
