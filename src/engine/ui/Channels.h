#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

// Channels over the fields of a component.
namespace engine {

inline Channel ChannelOf(float& field) {
    return {[&field] { return Vec4(field); }, [&field](Vec4 value) { field = value.x; }};
}
inline Channel ChannelOf(Vec2& field) {
    return {[&field] { return Vec4(field, 0, 0); }, [&field](Vec4 value) { field = value; }};
}

// "color" and "alpha"; but a CanvasGroup on the same object has the first claim to "alpha".
inline Channel ColorChannel(const Object& owner, Color& field, std::string_view property) {
    if (property == "alpha" && !owner.Get<CanvasGroup>()) return ChannelOf(field.a);
    if (property == "color") return {[&field] { return field; }, [&field](Vec4 value) { field = value; }};
    return {};
}

}  // namespace engine
