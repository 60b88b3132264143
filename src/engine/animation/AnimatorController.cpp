/*
 * Builds a controller from JSON, layer by layer and state by state, reading each clip when the
 * first state names it. The order of the entries is kept, as it decides which state wins and which
 * layer covers which.
 */
#include "engine/animation/AnimatorController.h"

#include <map>

namespace engine {

ControllerRef ReadController(const Json& json, std::string_view source) {
    std::map<std::string, ClipRef> clips;
    const auto clipNamed = [&](const std::string& name) {
        // States that name the same clip share one object. A new name starts as a null entry,
        // which is filled right away.
        ClipRef& clip = clips[name];
        if (!clip) clip = ReadClip(name, json["clips"][name], source);
        return clip;
    };

    auto controller = std::make_shared<AnimatorController>();
    for (const Json& entry : json["layers"].Items()) {
        AnimatorController::Layer layer{.weight = entry["weight"].Text(), .additive = entry["additive"].Bool()};
        // Without an entry the layer keeps the default it was constructed with.
        layer.fade = entry["fade"].Float(layer.fade);
        for (const Json& item : entry["states"].Items()) {
            AnimatorController::State state{
                clipNamed(item["clip"].Text()), {}, item["trigger"].Text(), item["hold"].Bool()};
            for (const auto& [parameter, value] : item["when"].Members())
                state.when.emplace_back(parameter, value.Float());
            layer.states.push_back(std::move(state));
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace engine
