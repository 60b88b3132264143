#pragma once

#include <string>
#include <type_traits>

#include "engine/animation/Clip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "scenes/kit/Theme.h"

namespace scenes {

// An interface object being built. Each call answers the widget again, and it converts to its object and to a handle
// of any of its components:
//     menu.m_title = Label(card, "Title", "Missions", Theme::LargeText).Top(30, 70, 40).Tint(Theme::Pink);
// A new widget fills its parent. Distances go inwards from the edges named; the pivot stays in the middle.
class Widget {
public:
    Widget(engine::Object& object) : _object(&object) {}

    engine::Object& Object() const { return *_object; }
    engine::Rect& Rect() const { return engine::RectOf(*_object); }
    Widget Child(std::string_view path) const { return *_object->Child(path); }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return _object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {  // added when missing
        T* present = _object->Get<T>();
        return present ? *present : _object->Add<T>();
    }
    operator engine::Object&() const { return *_object; }
    template <class T>
    operator engine::Handle<T>() const {
        if constexpr (std::is_same_v<T, engine::Object>)
            return _object;
        else
            return _object->Get<T>();
    }

    // Stretched with the parent.
    Widget Fill(float inset = 0) const { return Fill(inset, inset, inset, inset); }
    Widget Fill(float left, float top, float right, float bottom) const;
    Widget Top(float y, float height, float sides = 0) const;  // a band across
    Widget Bottom(float y, float height, float sides = 0) const;
    Widget Middle(float height, float sides = 0, float up = 0) const;
    Widget Left(float x, float width, float ends = 0) const;  // a band down
    Widget Right(float x, float width, float ends = 0) const;
    Widget Sides(float left, float right) const;  // stretches it across anew, and leaves its height and y alone

    // Of a fixed size.
    Widget TopLeft(float x, float y, float width, float height) const { return Pin({0, 1}, {x, y}, {width, height}); }
    Widget TopRight(float x, float y, float width, float height) const { return Pin({1, 1}, {x, y}, {width, height}); }
    Widget TopCentre(float y, float width, float height) const { return Pin({0.5f, 1}, {0, y}, {width, height}); }
    Widget BottomLeft(float x, float y, float width, float height) const {
        return Pin({0, 0}, {x, y}, {width, height});
    }
    Widget BottomRight(float x, float y, float width, float height) const {
        return Pin({1, 0}, {x, y}, {width, height});
    }
    Widget BottomCentre(float y, float width, float height) const { return Pin({0.5f, 0}, {0, y}, {width, height}); }
    Widget MidLeft(float x, float width, float height) const { return Pin({0, 0.5f}, {x, 0}, {width, height}); }
    Widget MidRight(float x, float width, float height) const { return Pin({1, 0.5f}, {x, 0}, {width, height}); }
    Widget Centre(float width, float height) const { return Pin({0.5f, 0.5f}, {0, 0}, {width, height}); }
    Widget Shift(float right, float up) const;
    Widget Pivot(float x, float y) const;  // it stays in place; a fitted size grows away from the pivot
    Widget Rotate(float degrees) const;

    // As a parent that lines its children up, and as such a child (sized by Centre, or by Width or Height).
    Widget Row(float spacing, engine::Layout::Align align = engine::Layout::Align::Centre) const;
    Widget Column(float spacing, engine::Layout::Align align = engine::Layout::Align::Start) const;
    Widget Padding(float left, float top, float right, float bottom) const;
    Widget FitContent() const;                                    // along the line
    Widget ShareEqually() const;                                  // all children are flexible
    Widget Width(float width) const { return Left(0, width); }    // and the whole height of the row
    Widget Height(float height) const { return Top(0, height); }  // and the whole width of the column
    Widget Flexible(float share = 1) const;
    Widget IgnoreLayout() const;

    // Looks.
    Widget Tint(engine::Color color) const;  // of its text or image
    Widget Radius(float radius) const;
    Widget Border(float width, engine::Color color) const;
    Widget Gradient(engine::Color bottom) const;  // from its colour down to this darker one
    Widget Cover() const;                         // the picture fills the Rect and is cropped
    Widget AlignLeft() const;
    Widget AlignRight() const;
    Widget AlignTop() const;
    Widget OneLine() const;  // shrinks rather than wraps
    Widget Outline(float width = 5, engine::Color color = Theme::Ink) const;
    Widget FitWidth(float maxWidth) const;  // a label as wide as its text, for a row
    Widget FitHeight() const;               // a label as high as its lines, for a column
    Widget ClipChildren() const;
    Widget Hidden() const;

    // Motion; see Clips.h. Each adds the ClipPlayer and the CanvasGroup that it needs.
    Widget WithClip(engine::ClipRef clip) const;  // for the game to play; the first is the default
    Widget Playing(engine::ClipRef clip) const;   // whenever it is shown
    Widget ShowsWith(engine::ClipRef in, engine::ClipRef out,
                     engine::ClipRef idle = nullptr) const;  // AnimationHandler

    // Input.
    Widget Blocking(bool blocks = true) const;          // a press on it reaches nothing behind
    Widget Clickable(std::string sound = "tap") const;  // a Button that squashes, sounds and vibrates; "" for silence
    Widget AsBack() const;                              // the back key clicks it too
    template <class Owner, class Listener>
    Widget OnClick(Owner& owner, Listener listener) const {  // a method of `owner`, or a closure that ends with it
        if (!_object->Get<engine::Button>()) Clickable();
        Get<engine::Button>().onClick.Add(owner, std::move(listener));
        return *this;
    }

private:
    Widget Pin(engine::Vec2 anchor, engine::Vec2 distance, engine::Vec2 size) const;

    engine::Object* _object;
};

}  // namespace scenes
