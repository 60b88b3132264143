#pragma once

#include <SDL_events.h>

#include <optional>
#include <vector>

#include "engine/scene/Input.h"
#include "platform/gl/Viewport.h"

namespace platform {

// Turns the window's touch, mouse and key events into the engine's.
class SdlInput {
public:
    // `viewport` is the game's part of a window of `pixels` pixels.
    std::optional<engine::InputEvent> Translate(const SDL_Event& event, SDL_Window* window, glm::ivec2 pixels,
                                                const Viewport& viewport);

private:
    int NumberOf(const SDL_TouchFingerEvent& event);

    std::vector<std::optional<SDL_FingerID>> _fingers;
};

}  // namespace platform
