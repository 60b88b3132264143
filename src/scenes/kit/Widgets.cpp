/*
 * Builds the ready-made widgets by stacking small builders, all of which start from Group, a named
 * child with a Rect. Panel adds an Image to it, Disc, Card and Blocker vary the Panel, and the
 * buttons grow from Card through PlainButton. The scroll views share Scroller and differ in the
 * layout put on its "Content". Brightness decides how a colour is treated: its ink, its lower edge
 * and whether a button is shaded. A few builders place themselves, such as Badge and CloseButton;
 * the others leave that to the caller, whose later placement replaces the earlier one in any case.
 */
#include "scenes/kit/Widgets.h"

#include "engine/ui/SnapCarousel.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Image;

constexpr Color PaleEdge{0.89f, 0.79f, 0.87f, 1};
constexpr Color DeepEdge{0.76f, 0.76f, 0.78f, 1};

// The weights add up to 1, so white gives 1, pure green 0.59 and black 0. Alpha is left out: a
// clear colour is judged by its other channels.
float Brightness(Color color) {
    return glm::dot(engine::Vec3(color), {0.3f, 0.59f, 0.11f});
}

// Without a picture there is no sprite, so Picture still makes its Image and one can be set later.
// Anything that does not start with "Sprites/" is looked up as an emoji, a path typed differently
// included.
engine::SpriteRef SpriteOf(std::string_view picture) {
    if (picture.empty()) return nullptr;
    return picture.starts_with("Sprites/") ? engine::LoadSprite(picture) : engine::EmojiSprite(picture);
}

// Over the face of a button, which lies above its lower edge.
Widget ButtonLabel(Widget button, std::string text, float size, Color face) {
    // The bottom inset is 13 against 4 at the top, which lifts the text's middle by 4.5. That is
    // the Theme::Edge / 2 by which the icons are shifted, so both line up.
    return Label(button, "Text", std::move(text), size, InkOn(face)).Fill(20, 4, 20, Theme::Edge + 4);
}

Widget Scroller(Widget parent, std::string name, bool vertical) {
    const Widget view = Group(parent, std::move(name));
    auto& scroll = view.Add<engine::ScrollRectSingleTouch>();
    scroll.vertical = vertical;
    // Content starts with no length at the top or left edge, with its pivot on that edge, so that
    // it grows down or to the right as it is fitted to its items.
    scroll.content =
        (vertical ? Group(view, "Content").Height(0).Pivot(0.5f, 1) : Group(view, "Content").Width(0).Pivot(0, 0.5f));
    return view;
}

}  // namespace

Widget Group(Widget parent, std::string name) {
    engine::Object& object = parent.Object().AddChild(std::move(name));
    object.Add<engine::Rect>();
    return object;
}

Widget Layer(Widget parent, std::string name, int sortOrder) {
    const Widget layer = Group(parent, std::move(name));
    layer.Add<engine::Canvas>(sortOrder);
    return layer;
}

Widget Panel(Widget parent, std::string name, Color color, float radius) {
    const Widget panel = Group(parent, std::move(name));
    panel.Add<Image>(color, engine::BoxStyle{.radius = radius});
    return panel;
}

Widget Disc(Widget parent, std::string name, Color color) {
    return Panel(parent, std::move(name), color, Theme::Round);
}

Widget Card(Widget parent, std::string name, Color color) {
    const Widget card = Panel(parent, std::move(name), color).Blocking();
    engine::BoxStyle& box = card.Get<Image>().box;
    box.edge = Theme::Edge;
    // White, at 1, gets the pale edge; a colour of 0.88 or less gets the deep one.
    box.edgeShade = Brightness(color) > 0.88f ? PaleEdge : DeepEdge;
    return card;
}

Widget Pill(Widget parent, std::string name, Color color) {
    return Card(parent, std::move(name), color).Radius(Theme::Round);
}

Widget Blocker(Widget parent, std::string name, Color color) {
    // Radius 0 matters: together with the missing sprite it makes Clickable see a backdrop while
    // this fills its parent, and so not squash it on a press.
    return Panel(parent, std::move(name), color, 0).Blocking();
}

Widget Spotlight(Widget parent, std::string name) {
    const Widget spotlight = Panel(parent, std::move(name), Theme::Dim);
    spotlight.Get<Image>().shape = Image::Shape::Surround;
    return spotlight;
}

Widget Label(Widget parent, std::string name, std::string text, float size, Color color) {
    const Widget label = Group(parent, std::move(name));
    // Assigning the style resets its other fields, so alignment and wrapping are to be set on the
    // widget afterwards. The Text has to exist before Tint, which would otherwise add an Image.
    label.Add<engine::Text>(std::move(text)).style = {.size = size, .minSize = Theme::SmallestText};
    return label.Tint(color);
}

Widget Picture(Widget parent, std::string name, std::string_view picture) {
    const Widget widget = Group(parent, std::move(name));
    widget.Add<Image>(SpriteOf(picture));
    return widget;
}

Widget Tag(Widget parent, std::string name, std::string text, Color color, float size) {
    const Widget tag = Disc(parent, std::move(name), color);
    Label(tag, "Text", std::move(text), size, InkOn(color)).Fill(12, 0, 12, 0).OneLine();
    return tag;
}

Widget RefusalHint(Widget parent, std::string name, std::string text, float width, float left) {
    // The group is a point without size, so the bubble is placed relative to it alone: 68 high and
    // centred 90 up, it spans 56 to 124 above the point. Each activation plays the shake again.
    const Widget hint = Group(parent, std::move(name)).Centre(0, 0).Hidden();
    Tag(hint, "Bubble", std::move(text), Theme::Red).Centre(width, 68).Shift(-left, 90).Border(5, Theme::White);
    return hint.Playing(Clips::WithSound(Clips::Shake(), "deny"));
}

Widget Badge(Widget parent, std::string name, std::string text) {
    // The size is settled here, so text put into an empty badge later has to fit the smaller dot.
    const float size = text.empty() ? 42 : 52;
    // Negative distances push it 12 out past the corner, and a parent that lines up its children
    // passes over it.
    const Widget badge = Disc(parent, std::move(name), Theme::Red).TopRight(-12, -12, size, size).IgnoreLayout();
    Label(badge, "Text", std::move(text), Theme::SmallText, Theme::White).Fill(4).OneLine();
    return badge.Border(4, Theme::White).Playing(Clips::Pulse(1.16f));
}

Widget IconLabel(Widget parent, std::string name, std::string_view picture, std::string text, float size, Color color,
                 float maxTextWidth) {
    // Everything scales with the text: size 40 gives a gap of 8.8 and an icon of 50.
    const Widget row = Group(parent, std::move(name)).Row(size * 0.22f);
    Picture(row, "Icon", picture).Centre(size * 1.25f, size * 1.25f);
    Label(row, "Text", std::move(text), size, color).FitWidth(maxTextWidth);
    return row;
}

Color InkOn(Color background) {
    // Pure green, at 0.59, gets white text; white gets ink.
    return Brightness(background) > 0.72f ? Theme::Ink : Theme::White;
}

Widget PlainButton(Widget parent, std::string name, Color color) {
    // Clickable runs while the widget still fills its parent, so it works out no touch margin and
    // the fixed 8 below applies at whatever size the caller gives. Calling Clickable again once
    // the button has a fixed size, say for another sound, replaces that 8.
    const Widget widget = Card(parent, std::move(name), color).Radius(32).Clickable();
    auto& button = widget.Get<engine::Button>();
    button.face = widget;
    button.disabledColor = Theme::Disabled;
    // The same limit as for the edge in Card: pale buttons keep an even face.
    if (Brightness(color) <= 0.88f) button.face->box.bottomShade = {0.95f, 0.95f, 0.96f, 1};
    widget.Rect().touchMargin = 8;
    return widget;
}

Widget TextButton(Widget parent, std::string name, std::string text, Color color, float size) {
    const Widget button = PlainButton(parent, std::move(name), color);
    ButtonLabel(button, std::move(text), size, color);
    return button;
}

Widget IconButton(Widget parent, std::string name, std::string_view picture, Color color) {
    const Widget button = PlainButton(parent, std::move(name), color);
    engine::Rect& icon = Picture(button, "Icon", picture).Shift(0, Theme::Edge / 2).Rect();
    // The icon takes the middle 64% of the button and scales with it, about 83 on a side of 130.
    // Setting the anchors directly keeps the shift, which Fill would overwrite.
    icon.anchorMin = engine::Vec2(0.18f);
    icon.anchorMax = engine::Vec2(0.82f);
    return button;
}

Widget IconTextButton(Widget parent, std::string name, std::string_view picture, std::string text, Color color,
                      float size) {
    const Widget button = PlainButton(parent, std::move(name), color);
    const float icon = size * 1.25f;
    Picture(button, "Icon", picture).MidLeft(20, icon, icon).Shift(0, Theme::Edge / 2);
    // Sides changes only the horizontal insets, so the label keeps its place over the face. At
    // size 46 the icon ends at 77.5 and the text begins at 83.5.
    ButtonLabel(button, std::move(text), size, color).Sides(icon + 26, 20);
    return button;
}

Widget CloseButton(Widget parent, std::string name) {
    // The height includes the lower edge, which leaves a face of 104 x 104 for the round shape.
    const Widget button = PlainButton(parent, std::move(name), Theme::White).TopRight(-18, -26, 104, 104 + Theme::Edge);
    for (const float angle : {45.0f, -45.0f})
        Disc(button, "Stroke", Theme::Pink).Centre(56, 14).Shift(0, Theme::Edge / 2).Rotate(angle);
    return button.Radius(Theme::Round).IgnoreLayout().AsBack();
}

Widget ProgressBar(Widget parent, std::string name, Color color, Color track) {
    const Widget bar = Disc(parent, std::move(name), track);
    auto& slider = bar.Add<engine::Slider>();
    slider.interactable = false;
    slider.fill = Disc(bar, "Fill", color);
    return bar;
}

Widget FillBar(Widget parent, std::string name, Color color) {
    const Widget bar = Disc(parent, std::move(name), color);
    // Starts empty, until the fill amount is set.
    bar.Get<Image>().SetFillAmount(0);
    return bar;
}

Widget FillRing(Widget parent, std::string name, Color color, float thickness) {
    // The inside is clear, so only the border shows as the ring.
    const Widget ring = FillBar(parent, std::move(name), Color(0)).Border(thickness, color);
    ring.Get<Image>().fillMethod = Image::FillMethod::Radial;
    return ring;
}

Widget Switch(Widget parent, std::string name) {
    constexpr float Width = 150;
    constexpr float Height = 84;
    // Centre comes before Clickable, which takes its touch margin from the height: (100 - 84) / 2
    // = 8.
    const Widget widget = Disc(parent, std::move(name), Theme::Disabled).Centre(Width, Height).Clickable();
    auto& slider = widget.Add<engine::Slider>();
    slider.interactable = false;
    slider.fill = Disc(widget, "Fill", Theme::Green);
    // Insets of 42 leave a travel of 66. The knob is 68 wide, so centred on either end of it, it
    // stays 8 inside the track.
    const Widget travel = Group(widget, "Travel").Fill(Height / 2, 0, Height / 2, 0);
    slider.handle = Disc(travel, "Knob", Theme::White).Centre(Height - 16, Height - 16);
    return widget;
}

// The text starts at the left, where the caret waits in an empty field, and the hint starts just after the caret.
Widget TextField(Widget parent, std::string name, std::string placeholder, int characterLimit) {
    constexpr float Inset = 34;
    constexpr float CaretWidth = 5;
    constexpr float HintGap = 16;
    const Widget box = Panel(parent, std::move(name), Theme::Blush, 32).Border(5, Theme::Pink);
    auto& field = box.Add<engine::InputField>();
    const Widget label = Label(box, "Text", "", Theme::LargeText).Fill(Inset, 8, Inset, 8).OneLine().AlignLeft();
    field.characterLimit = characterLimit;
    field.label = label;
    field.caret = Disc(label, "Caret", Theme::Pink).Centre(CaretWidth, 58).Hidden();
    // The hint begins at 34 + 5 + 16 = 55, clear of the caret, and has the same vertical insets as
    // the text so that they share a line.
    field.placeholder = Label(box, "Placeholder", std::move(placeholder), 46, Theme::SoftInk * Color(1, 1, 1, 0.7f))
                            .Fill(Inset + CaretWidth + HintGap, 8, Inset, 8)
                            .OneLine()
                            .AlignLeft();
    return box;
}

Widget ScrollRow(Widget parent, std::string name, float spacing, float padding) {
    const Widget view = Scroller(parent, std::move(name), false);
    // Row comes first because Padding and FitContent work on the Layout that it adds. FitContent
    // then gives Content its length, which Scroller left at 0.
    view.Child("Content").Row(spacing).Padding(padding, padding, padding, padding).FitContent();
    return view;
}

Widget ScrollColumn(Widget parent, std::string name, float spacing, float padding) {
    const Widget view = Scroller(parent, std::move(name), true);
    view.Child("Content").Column(spacing).Padding(padding, padding, padding, padding).FitContent();
    return view;
}

Widget ScrollGrid(Widget parent, std::string name, int columns, float rowHeight, float spacing, float padding) {
    const Widget view = Scroller(parent, std::move(name), true);
    auto& grid = view.Child("Content").Add<engine::GridLayout>();
    grid.columns = columns;
    grid.rowHeight = rowHeight;
    grid.spacing = spacing;
    grid.padding = {padding, padding, padding, padding};
    return view;
}

Widget Carousel(Widget parent, std::string name) {
    const Widget view = Group(parent, std::move(name));
    // Unlike in Scroller, Content fills the view here and gets no layout.
    view.Add<engine::SnapCarousel>().content = Group(view, "Content");
    return view;
}

}  // namespace scenes
