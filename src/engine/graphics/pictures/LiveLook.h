#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/pictures/Picture.h"

// A picture with `live` nodes shows them as they are in the loaded scene. While none is loaded they wear what the game
// says its customer has chosen, and without that the picture's own fixed look. A copy of her that the game dresses on
// its own (a minigame's) stands in for her while it lives, and a picture that names an outfit kept for her wears that.
namespace engine {

class Object;

// What a customer wears as her game is saved.
struct SavedLook {
    Picture::Wear chosen;   // the options of her finished tasks
    bool finished = false;  // all her tasks are: a picture starts from its own finished look, else from her model
};

// The same sprite for as long as that look stays the same, so that the renderer can keep its pixels.
SpriteRef WithCurrentLook(const SpriteRef& sprite);
// False for the sprite of a look that the scene has left since: a picture is painted from the scene as it is when the
// painting begins, so a look asked for a moment before (as she was hidden for a scene change) would be kept with
// another look's pixels.
bool IsCurrentLook(const SpriteRef& sprite);
// Gives the model's copy below `top` what is shown and worn in the loaded scene; false when there is none to follow.
bool CopyCurrentLook(const Picture& picture, Object& top);

// While both live, her pictures follow `standIn` wherever they would follow `original`: a minigame dresses a copy of
// her, and what it shows on its option buttons is to be on that copy, not on her as the room keeps her.
void LendLook(const Object& original, const Object& standIn);
// Keeps a copy of what `figure` wears now, which the customer's pictures that name the outfit wear in place of the node
// of the figure's name: the story of a date shows her as she was dressed for it, after that scene is gone.
void KeepOutfit(const std::string& customer, const std::string& outfit, const Object& figure);

void SetSavedLook(const std::string& customer, SavedLook look);  // cheap when it has not changed
const SavedLook* SavedLookOf(const Picture& picture);            // null for a picture that does not follow her

}  // namespace engine
