#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What several menus do to their parts. Each skips a part that the scene has left out.
namespace game::MenuParts {

void ShowText(engine::Text* text, std::string_view value);
void ShowMoney(engine::Text* text, double amount);
void ShowSprite(engine::Image* image, std::string_view path);  // a missing sprite keeps the picture
void ShowAvatar(engine::Image* image, std::string_view name);
void PlayClip(engine::Object* object);

// A running boost's time left: as a fill when `gauge` is an image, else as a text of at least a second.
void ShowRemaining(engine::Object* gauge, float share, float seconds);
bool IsLeaving(const engine::Object* offer);    // it is fading out
void UpdateOfflineMark(engine::Object* offer);  // its child "Offline" shows while no video is ready
void FlashNoVideoMark(engine::Object* offer);   // its child "NoAds" shows for a moment

}  // namespace game::MenuParts
