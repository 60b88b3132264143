/*
 * Turns one SDL event into at most one engine event and gives nothing for those the game has no
 * use for. Touch and mouse positions both become shares of the window first, and then pixels
 * counted from the viewport's lower left corner. Fingers keep a small number from touch to
 * release, held in a list of slots that lasts between calls.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

using engine::InputEvent;
using Kind = InputEvent::Kind;

namespace {

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
    // Comes after the backspace test, so that a held backspace goes on deleting while a held Back
    // or Enter counts once.
    if (key.repeat) return std::nullopt;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return InputEvent{Kind::Back};
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return InputEvent{Kind::Submit};
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, SDL_Window* window, glm::ivec2 pixels,
                                              const Viewport& viewport) {
    const auto fromShare = [&](engine::Vec2 share) {
        // SDL counts y downwards from the top, the engine upwards. In a window of 1000 x 2000
        // pixels with the viewport at (0, 100), the share (0.25, 0.25) becomes (250, 0.75 * 2000 -
        // 100) = (250, 1400).
        return engine::Vec2(share.x, 1 - share.y) * engine::Vec2(pixels) - engine::Vec2(viewport.x, viewport.y);
    };
    const auto fromMouse = [&](glm::ivec2 point) {
        // Mouse points are in window units, which on a dense display are not pixels; dividing by
        // the window's size in the same units gives a share as touches have.
        glm::ivec2 size(1);
        SDL_GetWindowSize(window, &size.x, &size.y);
        return fromShare(engine::Vec2(point) / engine::Vec2(size));
    };
    const auto finger = [&](Kind kind) {
        return InputEvent{kind, fromShare({event.tfinger.x, event.tfinger.y}), NumberOf(event.tfinger)};
    };

    // SDL repeats each touch as a mouse event; those copies are left out.
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                              fromMouse({event.button.x, event.button.y})};
        case SDL_MOUSEMOTION:
            // Without the left button held, the mouse only hovers, which a finger cannot do.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            return InputEvent{Kind::Move, fromMouse({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::Wheel, fromMouse({event.wheel.mouseX, event.wheel.mouseY}), 0,
                              event.wheel.preciseY};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = &event.text.text[0]};
        case SDL_KEYDOWN: return TranslateKey(event.key);
        default: break;
    }
    return std::nullopt;
}

// The lowest free number, so that a lone finger is 0 as the mouse is.
int SdlInput::NumberOf(const SDL_TouchFingerEvent& event) {
    // A finger already down must be found before a free slot is looked for, or its moves would get
    // a new number.
    auto place = std::find(_fingers.begin(), _fingers.end(), event.fingerId);
    if (place == _fingers.end()) place = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (place == _fingers.end()) place = _fingers.emplace(place);
    *place = event.fingerId;
    // The slot is emptied but not erased, so the other fingers keep their numbers: when finger 0
    // lifts, finger 1 stays 1 and the next touch becomes 0.
    if (event.type == SDL_FINGERUP) place->reset();
    return static_cast<int>(place - _fingers.begin());
}

}  // namespace platform
