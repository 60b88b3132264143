#pragma once

namespace engine {

enum class Ease {
    Linear,
    Smooth,   // slow at both ends
    In,       // starts slowly
    Out,      // ends slowly
    OutBack,  // overshoots and springs back
    Step,     // jumps at the end
};

float Eased(Ease ease, float t);

}  // namespace engine
