#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Text;

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Something that sizes or places rectangles: when it is shown, and after each frame's steps.
class Arranger : public Component {
public:
    void Arrange();  // now

private:
    virtual void Apply() = 0;
    void Activated() override { Arrange(); }
    void AfterFrame() override;

    std::int64_t _arrangedFrame = -1;
    friend class Layout;
};

// Lines up the active children, left to right or top down. A child keeps its `sizeDelta` along the line unless its
// Rect is `flexible`. Across the line it fills the room if its anchors are apart that way, and is aligned otherwise.
class Layout final : public Arranger {
public:
    enum class Axis { Row, Column };
    enum class Align { Start, Centre, End };

    explicit Layout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    Insets padding;
    Align align = Align::Start;
    Align alignAcross = Align::Centre;
    bool shareEqually = false;  // every child is flexible
    bool fitLength = false;     // its own Rect takes the length of the line
    bool fitAcross = false;     // and the breadth of the broadest child

private:
    struct Item {
        Handle<Rect> rect;
        Handle<Arranger> arranger;
    };

    void Created() override { _version.reset(); }
    void Apply() override;
    void CollectItems();
    void PlaceAcross(Rect& child) const;
    void PlaceAlong(float length);
    float Share(const Rect& child) const { return shareEqually ? 1 : child.flexible; }

    std::vector<Item> _items;
    std::optional<unsigned> _version;
};

// Puts the active children into rows of equal cells, from the top left. Its own Rect takes the height of the rows.
class GridLayout final : public Arranger {
public:
    int columns = 3;
    float rowHeight = 100;
    float spacing = 0;
    Insets padding;

private:
    void Created() override { _version.reset(); }
    void Apply() override;

    std::optional<unsigned> _version;
};

// Gives its Rect the size that a text asks for, and padding around it.
class FitToText final : public Arranger {
public:
    Handle<Text> text;
    Vec2 padding{0};     // on each side
    float maxWidth = 0;  // of the Rect; at 0 the width stays as it is
    bool fitHeight = true;

private:
    void Apply() override;
};

}  // namespace engine
