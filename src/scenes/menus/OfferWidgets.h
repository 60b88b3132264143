#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Widget.h"

namespace scenes {

inline constexpr float OfferSize = 160;

// A rewarded offer's button, hidden at first: "Glow" behind its picture, a "Caption", and the marks "Offline" and
// "NoAds" for when no video is ready.
Widget OfferButton(Widget parent, std::string name, std::string_view picture, std::string caption, engine::Color color);
// A running boost, hidden at first: its picture beside the text "Time".
Widget BoostTimer(Widget parent, std::string name, std::string_view picture);

}  // namespace scenes
