#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

// Which clips an Animator plays for which parameters. Each layer shows the first of its states whose conditions hold,
// fading over from the one before; when none holds, the layer fades out. Later layers cover or add to earlier ones.
struct AnimatorController {
    struct State {
        ClipRef clip;                                     // the state is named as its clip
        std::vector<std::pair<std::string, float>> when;  // parameters and the values they must have (true is 1)
        std::string trigger;  // entered only by this trigger or by Play; left when its clip ends
        bool hold = false;    // such a state stays on its last frame instead
    };
    struct Layer {
        std::vector<State> states;
        std::string weight;  // a float parameter that scales the layer; full without one
        bool additive = false;
        float fade = 0.25f;
    };

    std::vector<Layer> layers;
};
using ControllerRef = std::shared_ptr<const AnimatorController>;

// {"clips": {"Idle": {clip}, ...}, "layers": [{"weight": "Bag", "additive": false, "fade": 0.25, "states": [
//     {"clip": "Press", "trigger": "Texting_Press"}, {"clip": "Sit", "when": {"isSitting": true}}, {"clip": "Idle"}]}]}
// Throws AssetError, naming `source`.
ControllerRef ReadController(const Json& json, std::string_view source);

}  // namespace engine
