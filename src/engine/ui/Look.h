#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace engine {

// What a player sees of the interface and can reach now, from the bottom up. Screen pixels from the bottom left.
struct Look {
    struct Label {
        std::string path;
        std::string text;
        Box rect;
        bool shortened = false;  // it did not fit and ends in an ellipsis
    };
    struct Control {
        Handle<Object> object;
        std::string path;
        ControlKind kind = ControlKind::Button;
        Box rect;
        Vec2 at{0};  // a point that reaches it
        bool enabled = true;
    };

    static Look Take();

    std::vector<Label> texts;
    std::vector<Control> controls;
};

std::string_view NameOf(ControlKind kind);  // "button", "card", "input", "slider", "scroll"

}  // namespace engine
