/*
 * Small stateless helpers through which menus fill texts and pictures, play clips and switch
 * marks. They test for null before touching a part, so a menu can pass on a handle or a child that
 * its scene lacks. The video marks go further: they ask the ads manager for its state and leave
 * the timed hiding to MenuManager.
 */
#include "game/ui/MenuParts.h"

#include <algorithm>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Currency.h"
#include "engine/base/TimeUtils.h"
#include "engine/ui/AnimationHandler.h"
#include "engine/ui/ResourceManager.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuManager.h"

namespace game::MenuParts {

void ShowText(engine::Text* text, std::string_view value) {
    if (text) text->SetText(value);
}

void ShowMoney(engine::Text* text, double amount) {
    if (text) text->SetText(engine::Currency::KiloFormat(amount));
}

void ShowSprite(engine::Image* image, std::string_view path) {
    if (!image) return;
    // A failed load leaves the image alone, so an earlier picture stays rather than a blank.
    if (auto sprite = Hub().ResourceManager().LoadSprite(path)) image->SetSprite(std::move(sprite));
}

void ShowAvatar(engine::Image* image, std::string_view name) {
    ShowSprite(image, std::string("Sprites/Avatars/").append(name));
}

// Does nothing for a null object or for one without a clip player.
void PlayClip(engine::Object* object) {
    if (auto* player = object ? object->Get<engine::ClipPlayer>() : nullptr) player->Play();
}

// The time is written in whole seconds, and under one it would be an empty text; a boost that runs shows 01 to its end.
void ShowRemaining(engine::Object* gauge, float share, float seconds) {
    // An image takes `share` and ignores `seconds`; a text does the reverse, and 0.4 seconds left
    // is written as 1.
    if (!gauge) return;
    if (auto* image = gauge->Get<engine::Image>())
        image->SetFillAmount(share);
    else
        ShowText(gauge->Get<engine::Text>(), engine::TimeUtils::ToSimpleString(std::max(seconds, 1.0f)));
}

// An offer without an animation handler counts as not leaving.
bool IsLeaving(const engine::Object* offer) {
    const auto* handler = offer ? offer->Get<engine::AnimationHandler>() : nullptr;
    return handler && handler->IsMovingOff();
}

void UpdateOfflineMark(engine::Object* offer) {
    // The mark is set once per call and doesn't follow later changes, so callers must repeat the
    // call to keep it current.
    if (offer) engine::SetActive(offer->Child("Offline"), !Hub().GameAdsManager().IsRewardedReady());
}

void FlashNoVideoMark(engine::Object* offer) {
    constexpr float Seconds = 2;
    if (offer) Hub().MenuManager().SwitchStatus(offer->Child("NoAds"), true, Seconds);
}

}  // namespace game::MenuParts
