#pragma once

namespace platform {

// A part of a framebuffer, in pixels from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform
