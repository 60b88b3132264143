/*
 * Scales the screen to a fixed width in units and keeps the run's canvases sorted from bottom to
 * top.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct RunningCanvases {
    std::vector<Handle<Canvas>> list;
};

}  // namespace

float Canvas::Scale() {
    // The minimum of one pixel keeps the scale above zero, as Size divides by it.
    return std::max(World::Current().ScreenSize().x, 1.0f) / Width;
}

Vec2 Canvas::Size() {
    return {Width, World::Current().ScreenSize().y / Scale()};
}

const std::vector<Handle<Canvas>>& Canvas::Running() {
    auto& list = RunState<RunningCanvases>().list;
    std::erase_if(list, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    return list;
}

void Canvas::Activated() {
    auto& list = RunState<RunningCanvases>().list;
    // Removing its own entry first means a reactivated canvas moves instead of appearing twice.
    std::erase_if(list, [this](const Canvas* canvas) { return !canvas || canvas == this; });
    // Goes before the first higher order, so among equals the latest activated lies on top.
    list.insert(std::ranges::find_if(list, [this](const Canvas* other) { return other->_sortOrder > _sortOrder; }),
                this);
}

void Canvas::InputStep() {
    RunState<EventSystem>().Step();
}

}  // namespace engine
