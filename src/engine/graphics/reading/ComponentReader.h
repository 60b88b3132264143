#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/graphics/reading/Definitions.h"
#include "engine/scene/Object.h"

namespace engine {

// Adds what a node asks for under "camera", "realCamera", "timeline", "clip", "particles", "collider", "background".
void ReadComponents(const Value& node, Object& object, Definitions& definitions, std::string_view source);

// Adds the clips and layers of one more controller to `merged`.
void MergeController(nlohmann::ordered_json& merged, const Value& controller);

}  // namespace engine
