#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/pictures/Picture.h"

// A picture with `live` nodes shows them as they are in the loaded scene. While none is loaded they wear what the game
// says its customer has chosen, and without that the picture's own fixed look.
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

void SetSavedLook(const std::string& customer, SavedLook look);  // cheap when it has not changed
const SavedLook* SavedLookOf(const Picture& picture);            // null for a picture that does not follow her

}  // namespace engine
