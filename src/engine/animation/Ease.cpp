/*
 * Maps linear progress to eased progress, one formula per curve.
 */
#include "engine/animation/Ease.h"

namespace engine {

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - rest * rest;
        // At t = 0.5 this gives 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the target.
        case Ease::OutBack: return 1 - rest * rest * (2.7f * rest - 1.7f);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace engine
