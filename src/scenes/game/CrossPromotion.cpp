/*
 * Fills a panel of the settings screen with a heading and two rows for promoted games. Each row is
 * a CrossPromotionItem that holds its own widgets, and the menu on the panel keeps the items in
 * the order shown.
 */
#include "scenes/game/CrossPromotion.h"

#include "game/services/CrossPromotionPopMenu.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

game::CrossPromotionItem& AddGame(Widget list, std::string name, std::string_view picture) {
    // Hidden from the start, with title and description still empty.
    const Widget row = Card(list, std::move(name)).Height(165).Hidden();
    auto& item = row.Add<game::CrossPromotionItem>();
    item.imgIcon = Picture(Panel(row, "Frame", Theme::Blush, 28).TopLeft(18, 18, 120, 120), "Icon", picture).Fill(12);
    // The text runs between icon and button: the icon ends at 18 + 120 = 138, the button takes 24
    // + 226 = 250 from the right.
    item.txtTitle = Label(row, "Title", "", 42).Top(22, 56).Sides(164, 270).AlignLeft().OneLine();
    item.txtDescription = Label(row, "Description", "", 32, Theme::SoftInk).Top(76, 66).Sides(164, 270).AlignLeft();
    item.btnInstall = TextButton(row, "Install", "Install", Theme::Violet, 40).TopRight(24, 26, 226, 104);
    return item;
}

}  // namespace

void BuildCrossPromotion(const GameSceneParts& parts) {
    // The panel must have been built by then; its absence is not handled.
    const Widget panel = *parts.screens.FindBelow("CrossPromotion");
    panel.Column(14);
    Label(panel, "Heading", "More games", 36, Theme::SoftInk).Height(56);
    auto& menu = panel.Add<game::CrossPromotionPopMenu>();
    menu.crossPromotionItems.emplace_back(AddGame(panel, "FirstGame", "🧩"));
    menu.crossPromotionItems.emplace_back(AddGame(panel, "SecondGame", "🎮"));
}

}  // namespace scenes
