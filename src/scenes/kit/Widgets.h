#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Widget.h"

// Each adds a child of that name to `parent`. A `picture` is an emoji ("💰") or a sprite's path ("Sprites/...").
// Quoted names are the children that a widget comes with.
namespace scenes {

Widget Group(Widget parent, std::string name);                 // an empty Rect
Widget Layer(Widget parent, std::string name, int sortOrder);  // a Canvas

// Shapes. Card and Pill block the pointer; the others leave it alone.
Widget Panel(Widget parent, std::string name, engine::Color color, float radius = Theme::Radius);  // flat
Widget Disc(Widget parent, std::string name, engine::Color color);                                 // or a flat pill
Widget Card(Widget parent, std::string name, engine::Color color = Theme::White);   // with the thick lower edge
Widget Pill(Widget parent, std::string name, engine::Color color = Theme::White);   // a card with round ends
Widget Blocker(Widget parent, std::string name, engine::Color color = Theme::Dim);  // takes every press; may be clear
Widget Spotlight(Widget parent, std::string name);  // dims and blocks all of the screen but its own Rect

// Content.
Widget Label(Widget parent, std::string name, std::string text, float size = Theme::BodyText,
             engine::Color color = Theme::Ink);                                  // centred; wraps, then shrinks
Widget Picture(Widget parent, std::string name, std::string_view picture = {});  // keeps its aspect
Widget Tag(Widget parent, std::string name, std::string text, engine::Color color,
           float size = Theme::SmallText);                             // a flat pill with a "Text"
Widget Badge(Widget parent, std::string name, std::string text = {});  // a pulsing red dot on the top right corner
// Hidden; place it at a button's centre and show it: a red "Bubble" with a "Text" shakes above the button, moved
// `left` towards the middle for a button at the screen's right edge.
Widget RefusalHint(Widget parent, std::string name, std::string text, float width, float left = 0);
Widget IconLabel(Widget parent, std::string name, std::string_view picture, std::string text,
                 float size = Theme::BodyText, engine::Color color = Theme::Ink,
                 float maxTextWidth = 600);  // "Icon" and "Text", centred together

// Buttons, in Green, Pink, Violet, Gold or White; grey while not interactable. Any widget can be Clickable too.
Widget PlainButton(Widget parent, std::string name, engine::Color color);  // for content of your own
Widget TextButton(Widget parent, std::string name, std::string text, engine::Color color = Theme::Green,
                  float size = 46);  // "Text"
Widget IconButton(Widget parent, std::string name, std::string_view picture,
                  engine::Color color = Theme::White);  // "Icon"
Widget IconTextButton(Widget parent, std::string name, std::string_view picture, std::string text,
                      engine::Color color = Theme::Green, float size = 46);  // "Icon" at the left, "Text"
Widget CloseButton(Widget parent, std::string name = "Close");               // a round cross on the top right corner
engine::Color InkOn(engine::Color background);                               // white or ink, whichever reads

// Values.
Widget ProgressBar(Widget parent, std::string name, engine::Color color = Theme::Gold,
                   engine::Color track = Theme::Track);                // a Slider that only shows; "Fill"
Widget FillBar(Widget parent, std::string name, engine::Color color);  // an Image to set the fill amount of
Widget FillRing(Widget parent, std::string name, engine::Color color, float thickness);  // the same, clockwise
Widget Switch(Widget parent, std::string name);  // a Slider (0 off, 1 on) that shows and a Button to wire; 150 x 84
Widget TextField(Widget parent, std::string name, std::string placeholder, int characterLimit);  // an InputField

// Scroll views. Their items go into the child "Content".
Widget ScrollRow(Widget parent, std::string name, float spacing, float padding = 0);
Widget ScrollColumn(Widget parent, std::string name, float spacing, float padding = 0);
Widget ScrollGrid(Widget parent, std::string name, int columns, float rowHeight, float spacing, float padding = 0);
Widget Carousel(Widget parent, std::string name);  // a SnapCarousel

}  // namespace scenes
