#pragma once

#include <string>

#include "engine/device/Device.h"

namespace engine {

// What the game asks of the screen. The loop and the renderer read it each frame.
class Display {
public:
    int vSyncCount = 1;
    int targetFrameRate = 60;
    float resolutionScale = 1;   // of the 3D picture
    bool wantsKeyboard = false;  // a text field has the focus

    // What the platform reports back.
    bool keyboardVisible = false;  // an on-screen one
    std::string graphicsDeviceName;
};

}  // namespace engine
