#pragma once

#include "engine/scene/Scene.h"

namespace scenes {

inline constexpr engine::Vec2 TaskCardSize{320, 390};

// Templates that carry a game::EconomyItem. A card may be made lower: its picture gives way.
engine::Object& AddTaskCardTemplate(engine::Scene& scene);
engine::Object& AddPreviewCardTemplate(engine::Scene& scene);  // picture and name only

}  // namespace scenes
