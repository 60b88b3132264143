#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

// The root of a tree of interface objects, covering the screen. Later siblings lie on top of earlier ones.
// Canvas positions are units from its centre. A canvas within another one is a layer of its own: it is
// placed by the objects above it, but neither faded nor clipped by them.
class Canvas : public Component {
public:
    static constexpr float Width = 1080;

    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}  // a higher order lies on top

    static float Scale();  // pixels to a unit
    static Vec2 Size();    // 1920 high at 9:16, 2520 at 9:21
    static Vec2 ToLocal(Vec2 pixels) { return pixels / Scale() - Size() * 0.5f; }
    static Vec2 ToScreen(Vec2 position) { return (position + Size() * 0.5f) * Scale(); }

    static const std::vector<Handle<Canvas>>& Running();  // from the bottom up

private:
    void Activated() override;
    void InputStep() override;

    int _sortOrder;
};

}  // namespace engine
