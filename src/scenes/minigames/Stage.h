#pragma once

#include "engine/scene/Scene.h"
#include "scenes/kit/Kit.h"

namespace game {
class AdsPopupMenu;
}

// What the scenes of both minigames start from.
namespace scenes {

// Loads models/NAME/scene.json into the scene, and answers a new root "Canvas" that plays the music of that name.
Widget LoadStage(engine::Scene& scene, const std::string& name);
engine::Object& StageNode(const engine::Scene& scene, std::string_view path);  // throws AssetError without it

// The two claims. The menu stays when one is pressed, so that an abandoned video leaves the reward on screen.
void AddClaims(Widget parent, game::AdsPopupMenu& menu);

}  // namespace scenes
