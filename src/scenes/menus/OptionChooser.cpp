/*
 * Builds a card that slides up from below with four picture options and a no and a yes button.
 * AddOptionChooser creates the menu first, and AddOption then appends to its lists while wiring
 * the clicks. The chooser starts hidden and the menu is returned for the caller to store or set up
 * further.
 */
#include "scenes/menus/OptionChooser.h"

#include "game/ui/OptionalPopupMenu.h"
#include "scenes/kit/Kit.h"

namespace scenes {

namespace {

using game::OptionalPopupMenu;

constexpr int OptionCount = 4;

Widget AddOption(Widget row, int number, OptionalPopupMenu& menu) {
    const Widget option = PlainButton(row, std::to_string(number), Theme::Blush).Centre(226, 236).Radius(44);
    // The option itself is passed to the menu, which gets no index. It is captured by value
    // because the handler outlives this call.
    option.OnClick(menu, [&menu, option] { menu.OnSelected(option); });
    // Pictures and selection marks are appended once per option, so both lists share an index:
    // option "3" is at 2 in each.
    menu.optionalDecos.push_back(Picture(option, "Picture").Fill(14, 14, 14, 14 + Theme::Edge));

    const Widget mark = Panel(option, "Select", engine::Color(0), 48).Fill(-5).Border(10, Theme::Pink);
    const Widget heart = Disc(mark, "Mark", Theme::White).TopRight(-12, -12, 70, 70).Border(6, Theme::Pink);
    Picture(heart, "Icon", "💗").Fill(16);
    menu.optionals.push_back(mark.Playing(Clips::WithSound(Clips::Pop(1.08f), "sparkle")).Hidden());
    return option;
}

}  // namespace

OptionalPopupMenu& AddOptionChooser(Widget parent, std::string name, std::string title, std::string yes,
                                    std::string no) {
    const Widget root = Group(parent, std::move(name)).Hidden();
    const Widget card = Card(root, "Card").Bottom(Theme::Margin, 456, Theme::Margin).Radius(56);
    // Shared by both clips, so the card leaves the way it came.
    const engine::Vec2 below(0, -260);
    auto& menu = AddMenu<OptionalPopupMenu>(root, Clips::WithSound(Clips::SlideIn(below, "Card"), "swish"),
                                            Clips::SlideOut(below, "Card"));
    menu.m_title = Tag(card, "Title", std::move(title), Theme::Violet, 38).TopCentre(-38, 480, 72).Child("Text");

    const Widget options = Group(card, "Choices").Top(54, 236, 20).Row(22);
    // Makes options 1 to 3; the fourth is made apart because it carries the event tag. Together
    // they are 4 * 226 + 3 * 22 = 970 wide.
    for (int number = 1; number < OptionCount; ++number) AddOption(options, number, menu);
    const Widget special = AddOption(options, OptionCount, menu);
    Tag(special, "Event", "Special", Theme::Gold, 28).BottomCentre(-8, 150, 46);
    // The last mark is the special option's, as long as no other option is added in between.
    menu.lsOptionalDecoEvents.push_back(menu.optionals.back());

    const Widget answers = Group(card, "Answers").Bottom(30, 116, 20).Row(28);
    menu.m_no =
        TextButton(answers, "No", std::move(no), Theme::Violet).Width(320).OnClick(menu, &OptionalPopupMenu::OnNo);
    menu.m_yes = TextButton(answers, "Yes", std::move(yes)).Width(420).OnClick(menu, &OptionalPopupMenu::OnYes);
    return menu;
}

}  // namespace scenes
