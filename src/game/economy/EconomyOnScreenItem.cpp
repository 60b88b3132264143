/*
 * Gives an on-screen icon its click action and its sprite, and turns the sprite upright.
 */
#include "game/economy/EconomyOnScreenItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ResourceManager.h"
#include "game/core/GameManager.h"

namespace game {

void EconomyOnScreenItem::Set(const std::string& icon, engine::Action click) {
    Owner().Get<engine::Button>()->onClick.Add(*this, std::move(click));
    ShowIcon(m_Icon, icon);
}

void EconomyOnScreenItem::ShowIcon(engine::Image* image, const std::string& icon) {
    if (!image) return;
    image->SetSprite(Hub().ResourceManager().LoadSprite("Sprites/Tasks/_Mini/" + icon));
    engine::Rect& rect = RectOf(image->Owner());
    // Takes the world angle off the local one. In a frame turned by 30 degrees, a local 0 becomes
    // -30 and the icon stands at 0; a further call then changes nothing.
    rect.rotation -= rect.WorldRotation();
}

}  // namespace game
