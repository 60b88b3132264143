/*
 * Copies the nodes a picture shows into the owner, dressed in the current look. An activation that
 * finds the same look as before leaves the existing copies alone; otherwise it destroys them and
 * clones new ones from a temporary stage.
 */
#include "engine/graphics/pictures/Figure.h"

#include "engine/device/System.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/graphics/pictures/Stage.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void Figure::Activated() {
    const SpriteRef sprite = LoadSprite(_picture);
    if (!sprite || !sprite->picture) return TheDevice().system.Log("a figure has no picture of a model: " + _picture);
    const SpriteRef look = WithCurrentLook(sprite);
    // A pointer comparison is enough, since WithCurrentLook returns the same sprite for an
    // unchanged look.
    if (look == _madeIn) return;
    _madeIn = look;
    for (const Handle<Object>& made : _made)
        if (made) made->Destroy();
    _made.clear();
    const Stage stage(*sprite->picture);
    for (const std::string& path : sprite->picture->only) _made.emplace_back(&stage.Node(path).Copy(Owner()));
}

}  // namespace engine
