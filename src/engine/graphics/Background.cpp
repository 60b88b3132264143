/*
 * Lists backgrounds while they are active and answers the last one's colour, or a fixed default
 * when there is none.
 */
#include "engine/graphics/Background.h"

#include "engine/graphics/Running.h"

namespace engine {

Color Background::Current() {
    const Background* last = Running<Background>::Last();
    return last ? last->_color : Rgb(0xfbe9f3);
}

void Background::Activated() {
    Running<Background>::Add(*this);
}

void Background::Deactivated() {
    Running<Background>::Remove(*this);
}

}  // namespace engine
