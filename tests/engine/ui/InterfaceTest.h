/*
 * Gives interface tests a canvas, helpers to place objects on it, and a way to send pointer input
 * and record who hears it. A test places objects, calls Listen on those of interest, sends events,
 * and compares the text from Heard. Every event sent is followed by a frame, so its effects are
 * there when the call returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "support/TestWorld.h"

namespace test {

// A canvas on a screen of 1080 x 1920, where a unit is a pixel.
class InterfaceTest : public testing::Test, public TestWorld {
protected:
    using Kind = engine::InputEvent::Kind;

    InterfaceTest() : TestWorld(Assets::Shipped, {1080, 1920}) { canvas.Add<engine::Canvas>(); }

    // `corner` is from the parent's bottom left.
    static engine::Object& Place(engine::Object& parent, std::string name, engine::Vec2 corner, engine::Vec2 size) {
        engine::Object& object = parent.AddChild(std::move(name));
        auto& rect = object.Add<engine::Rect>();
        // With the upper anchor at the parent's bottom left as well, sizeDelta is the size itself
        // and not an addition to the parent's.
        rect.anchorMax = rect.pivot = engine::Vec2(0);
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return object;
    }

    // Writes what the object hears into `heard`.
    engine::EventTrigger& Listen(engine::Object& object) {
        auto& trigger = object.Add<engine::EventTrigger>();
        // The name is copied into the line when the listener is added, giving for example
        // "Offer:down ". The callbacks write to this fixture.
        const auto note = [&](const char* what) { return [this, line = object.Name() + what] { heard += line; }; };
        trigger.onPointerDown.Add(object, note(":down "));
        trigger.onPointerExit.Add(object, note(":exit "));
        trigger.onPointerUp.Add(object, note(":up "));
        trigger.onPointerClick.Add(object, note(":click "));
        return trigger;
    }
    // Empties the record as it is read, so each call returns only what was heard since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    void Send(Kind kind, engine::Vec2 position = {}, int finger = 0) {
        world.Input().Push({kind, position, finger});
        Frame();
    }
    // Down and up come in separate frames, as Send runs one for each.
    void Tap(engine::Vec2 position) {
        Send(Kind::Down, position);
        Send(Kind::Up, position);
    }

    engine::Object& canvas = AddRoot("Canvas");
    std::string heard;
};

}  // namespace test
