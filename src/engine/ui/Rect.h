#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Affine.h"

namespace engine {

// Places an interface object within the nearest Rect above it, or within the screen. A new one fills its parent.
// Lengths are canvas units with y up; the interface's "world" is the screen, in pixels from the bottom left.
// Nothing is cached: change the fields freely. Channels: position, size, rotation, scale, move, turn, stretch.
class Rect final : public Component {
public:
    Vec2 anchorMin{0};  // shares of the parent
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};  // of the pivot, from the anchors
    Vec2 sizeDelta{0};         // added to the space between the anchors: with anchors together, the size
    float rotation = 0;        // degrees, anticlockwise
    Vec2 scale{1};
    // What animation lays over the placement, so that one clip fits any object.
    Vec2 move{0};
    float turn = 0;
    Vec2 stretch{1};

    bool blocksPointer = false;  // takes a press even without a handler, so nothing behind it does
    float touchMargin = 0;       // it is hit this far beyond its edges
    bool clipsChildren = false;
    bool ignoresLayout = false;
    float flexible = 0;  // its share of the room that a Layout has left

    Rect* ParentRect() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);  // whatever the anchors

    Vec2 WorldPosition() const { return ToWorld().origin; }  // of the pivot
    void SetWorldPosition(Vec2 pixels);
    Vec2 WorldScale() const { return ToWorld().Scale(); }  // pixels to a unit
    float WorldRotation() const;
    std::array<Vec2, 4> WorldCorners() const;
    Box WorldBox() const;  // upright, around the corners
    bool ContainsScreenPoint(Vec2 pixels) const;
    Vec2 ToLocal(Vec2 pixels) const { return ToWorld().Inverse(pixels); }  // units from the pivot

    // Its own space: a box around the pivot, and the way from there to the screen.
    struct Frame {
        Box box;
        Affine toWorld;
    };
    static Frame ScreenFrame();
    Frame FrameWithin(const Frame& parent) const;
    Frame WorldFrame() const { return FrameWithin(ParentFrame()); }

    Channel FindChannel(std::string_view property) override;

private:
    Frame ParentFrame() const;
    Affine ToWorld() const { return WorldFrame().toWorld; }
};

Rect& RectOf(Object& object);  // added when missing

}  // namespace engine
