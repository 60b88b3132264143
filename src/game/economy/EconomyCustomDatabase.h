#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Object.h"

namespace game {

// What a task does to the character besides showing a model or a texture. All four can always be called.
struct EconomyCustomAction {
    std::function<void(int)> SelectedEvent;  // an option is shown
    std::function<void(int)> RejectedEvent;  // with the saved option
    std::function<void(int)> AcceptedEvent;
    engine::Action MaxUpgradeEvent;  // a removal's texture has been applied
};

// The character hooks: shoes lift her, a bag bends her arm, a clean face smiles, a hat presses her hair down.
namespace EconomyCustomDatabase {

void Init();  // the hooks act on the loaded scenes' "Player", "Character" and "FaceRoot"
void Set(engine::Object* player, engine::Object* character, engine::Object* faceRoot);
const EconomyCustomAction* Find(std::string_view customer, std::string_view map);  // none for most tasks

void ShoesChanging(int index);
void BagChanging(int index);
void HatChanging(int index);

}  // namespace EconomyCustomDatabase
}  // namespace game
