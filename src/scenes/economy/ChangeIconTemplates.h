#pragma once

#include "engine/scene/Scene.h"

namespace game {
class EconomyDatabase;
}

namespace scenes {

engine::Object& AddChangeIconTemplate(engine::Scene& scene);
engine::Object& AddGroupIconTemplate(engine::Scene& scene);

// Icons stand where a still camera sees their objects: `layer` fades away while the room is seen from elsewhere.
void FadeIconsWithView(engine::Object& layer, game::EconomyDatabase& tab);

}  // namespace scenes
