#pragma once

#include "engine/base/Math.h"

// The colours and sizes of the interface. Sizes are canvas units: the screen is 1080 wide.
namespace scenes::Theme {

inline constexpr engine::Color Ink = engine::Rgb(0x4a2545);
inline constexpr engine::Color SoftInk = engine::Rgb(0x8f7190);   // hints and second lines
inline constexpr engine::Color Pink = engine::Rgb(0xff5c93);      // selected
inline constexpr engine::Color Green = engine::Rgb(0x35c980);     // buy
inline constexpr engine::Color GreenInk = engine::Rgb(0x1fa463);  // income, as text on white
inline constexpr engine::Color Gold = engine::Rgb(0xffc53d);      // money
inline constexpr engine::Color Violet = engine::Rgb(0x8e6be8);    // a second action
inline constexpr engine::Color Red = engine::Rgb(0xff3b5c);       // badges, warnings
inline constexpr engine::Color Sky = engine::Rgb(0x4db8f5);       // gems
inline constexpr engine::Color Disabled = engine::Rgb(0xc9c0d0);
inline constexpr engine::Color Tray = engine::Rgb(0xfbe9f3);
inline constexpr engine::Color Blush = engine::Rgb(0xfff0f6);  // behind a picture on a card
inline constexpr engine::Color Track = engine::Rgb(0xece2f1);  // the empty part of a bar
inline constexpr engine::Color White = engine::Rgb(0xffffff);
inline constexpr engine::Color Glass = engine::Rgb(0x4a2545, 0.62f);  // a plate over the room, for white text
inline constexpr engine::Color Dim = engine::Rgb(0x2b1230, 0.66f);    // behind a popup

inline constexpr float SmallText = 30;
inline constexpr float BodyText = 40;
inline constexpr float LargeText = 52;
inline constexpr float TitleText = 62;
inline constexpr float SmallestText = 28;  // how far a text that does not fit shrinks

inline constexpr float Margin = 30;  // from the edge of the screen
inline constexpr float Radius = 36;
inline constexpr float Round = 10000;  // as a radius: a pill or a disc
inline constexpr float Edge = 9;       // the lower edge of cards and buttons
inline constexpr float ButtonHeight = 130;
inline constexpr float TouchTarget = 100;

}  // namespace scenes::Theme
