/*
 * Turns a sprite name into a picture through the ResourceManager: an avatar is a resource of its
 * own, a reaction a named sprite within one shared atlas.
 */
#include "game/activities/live/LiveSprites.h"

#include "engine/ui/Image.h"
#include "engine/ui/ResourceManager.h"
#include "game/core/GameManager.h"

namespace game {

void ShowViewerAvatar(engine::Image& image, std::string_view sprite) {
    image.SetSprite(Hub().ResourceManager().LoadSprite("Sprites/Live/Avatars/" + std::string(sprite)));
}

void ShowReaction(engine::Image& image, std::string_view reaction) {
    image.SetSprite(Hub().ResourceManager().LoadSprites("Sprites/Live/Reactions/emoAtlas", reaction));
}

}  // namespace game
