/*
 * Finds an Image's channels by name; "fill" writes through SetFillAmount, which keeps it within 0
 * and 1.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Channels.h"

namespace engine {

Channel Image::FindChannel(std::string_view property) {
    if (property == "fill") return {[this] { return Vec4(_fill); }, [this](Vec4 value) { SetFillAmount(value.x); }};
    return ColorChannel(Owner(), _color, property);
}

}  // namespace engine
