/*
 * Makes the popups in which gems are earned and spent: missions, epic upgrades and the gem shop,
 * and also the toast for a finished mission. The three popups share a header with a line of
 * explanation and the gem balance, and their rows are put together from the same small helpers.
 * Each builder connects the widgets to the fields of a menu or item component and then registers
 * the menu with the MenuManager. Rows of missions and epics are made once as templates, whereas
 * the shop gets its five packages right away.
 */
#include "scenes/game/GemPopups.h"

#include "game/activities/missions/EpicItem.h"
#include "game/activities/missions/EpicPopupMenu.h"
#include "game/activities/missions/MissionItem.h"
#include "game/activities/missions/MissionPopupMenu.h"
#include "game/economy/ExchangeItem.h"
#include "game/economy/HardCurrencyPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MissingGemsHint.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float PopupWidth = 1000;
constexpr float HeaderHeight = 110;
constexpr float RowSpacing = 18;
// The picture ends at 20 + 140 = 160 and the button takes the last 20 + 226 = 246 units, so the
// text keeps a gap of 20 on one side and 24 on the other.
constexpr float TextLeft = 180;   // of a row: beside its picture
constexpr float TextRight = 270;  // and short of its button
// A buy button while the gems fall short: grey, and still dark enough for its white price.
constexpr engine::Color ShortOfGems = engine::Rgb(0x9e94a8);

// A popup with a line of explanation and the gem balance above its rows.
struct GemPopup {
    // The callers unpack this by position, as [popup, gems], so the order of the two fields
    // matters.
    PopupParts popup;
    Widget gems;  // with a "Text"
};

GemPopup AddGemPopup(Widget layer, std::string name, std::string title, std::string hint, float height,
                     engine::Color color) {
    const PopupParts popup = Popup(layer, std::move(name), {std::move(title), {PopupWidth, height}, color, true});
    popup.body.Sides(34, 34);
    // The line keeps 300 units free on the right for the balance, which is 270 wide. Its height of
    // 90 stays within HeaderHeight, where the rows begin.
    Label(popup.body, "Hint", std::move(hint), 34, Theme::SoftInk).Top(0, 90).Sides(14, 300).AlignLeft();
    const Widget gems = Disc(popup.body, "Gems", Theme::Track).TopRight(0, 4, 270, 82).WithClip(Clips::Pop());
    Picture(gems, "Icon", "💎").MidLeft(16, 62, 62);
    Label(gems, "Text", "0", 42).Fill(86, 0, 28, 0).AlignRight().OneLine();
    return {popup, gems};
}

// A row has words all over it, and the row below too, so the note stands in the popup's line of explanation, beside
// the gem balance, and that line makes way for it. It is a child of the popup, above the rows, whose buttons find it.
void AddMissingGemsHint(const PopupParts& popup) {
    auto& hint = popup.root.Add<game::MissingGemsHint>();
    const Widget bubble = RefusalHint(popup.root, "MissingGems", "", 420, 0);
    bubble.Child("Bubble").Shift(0, -90);  // onto its place, not above it
    hint.bubble = bubble;
    hint.words = bubble.Child("Bubble/Text");
    // The line is found by the name that AddGemPopup gives it, so this works only on popups made
    // there.
    const Widget line = popup.body.Child("Hint");
    // The place repeats the measures of the explanation line and must change along with them. It
    // is an object of its own because the line itself makes way for the note.
    hint.place = Group(popup.body, "MissingGemsPlace").Top(0, 90).Sides(14, 300).Rect();
    hint.standsFor = line;
}

// T needs an OnBack method, and the popup a close button, so the mission toast, which has none,
// calls AddMenu directly.
template <class T>
T& AddClosableMenu(const PopupParts& popup) {
    T& menu = AddMenu<T>(popup);
    popup.Close().OnClick(menu, &T::OnBack);
    return menu;
}

// Answers the content inside the scroller, not the scroller itself, since that is where the rows
// have to go.
Widget AddList(const PopupParts& popup) {
    return ScrollColumn(popup.body, "List", RowSpacing).Fill(0, HeaderHeight, 0, 0).Child("Content");
}

// Answers the row's picture.
Widget StyleRow(Widget row, float height, std::string_view picture = {}) {
    Panel(row.Height(height), "Back", Theme::Blush);
    return Picture(Panel(row, "Frame", Theme::White, 28).MidLeft(20, 140, 140), "Icon", picture).Fill(16);
}

Widget RowTitle(Widget row) {
    return Label(row, "Title", "", 40).Top(14, 52).Sides(TextLeft, TextRight).AlignLeft().OneLine();
}

Widget RowDescription(Widget row, float height) {
    return Label(row, "Description", "", 31, Theme::SoftInk).Top(66, height).Sides(TextLeft, TextRight).AlignLeft();
}

// The bar's top is 22 + 42 = 64 above the foot of the row. In a mission row, 200 high, it starts
// at 136 from the top and the description ends at 66 + 62 = 128; in an epic row, 230 high, the
// figures are 166 and 156. A higher description needs a higher row.
Widget RowBar(Widget row) {
    const Widget bar = ProgressBar(row, "Progress").Bottom(22, 42).Sides(TextLeft, TextRight);
    Label(bar, "Count", "", Theme::SmallText).OneLine();
    return bar;
}

Widget GemButton(Widget parent, std::string name) {
    return IconTextButton(parent, std::move(name), "💎", "", Theme::Green, 42).MidRight(20, 226, 116);
}

Widget BuyButton(Widget row) {
    const Widget buy = GemButton(row, "Buy");
    // Only buy buttons get this colour; the claim button of a mission comes straight from
    // GemButton and keeps the default.
    buy.Get<engine::Button>().disabledColor = ShortOfGems;
    return buy;
}

engine::Object& MissionRow(engine::Scene& scene) {
    const Widget row = scene.AddTemplate("MissionRow");
    auto& item = row.Add<game::MissionItem>();
    item.m_Icon = StyleRow(row, 200);
    item.m_Title = RowTitle(row);
    item.m_Description = RowDescription(row, 62);
    const Widget bar = RowBar(row);
    item.m_SliderProgress = bar;
    item.m_Progress = bar.Child("Count");

    const Widget claim = GemButton(row, "Claim");
    // As a child of the claim button, the tag comes and goes with it.
    Tag(claim, "Highlight", "Claim!", Theme::Pink).TopCentre(-30, 150, 46).Playing(Clips::Pulse());
    item.claimBtn = claim;
    item.m_Income = claim.Child("Text");
    // It has the same place and size as the claim button, so only one of the two should be shown
    // at a time.
    item.doneBtn = TextButton(row, "Done", "Done", Theme::Gold).MidRight(20, 226, 116).Hidden();
    return row;
}

void BuildMissions(const GameSceneParts& parts) {
    const auto [popup, gems] =
        AddGemPopup(parts.popups, "Missions", "Missions", "Reach a goal, then claim its gems.", 1500, Theme::Pink);
    auto& menu = AddClosableMenu<game::MissionPopupMenu>(popup);
    menu._rowTemplate = MissionRow(parts.scene);
    menu._content = AddList(popup);
    // The missions menu takes the whole balance disc, while the epics and the shop take only the
    // text in it.
    menu._gem = gems;
    parts.menus.missionPopup = menu;
}

// It slides over the head bar, where it covers nobody's face, and lets every tap through.
void BuildMissionToast(const GameSceneParts& parts) {
    // The toast reaches down to 24 + 206 = 230, which still leaves the customer's face free, as
    // that begins at 260.
    const Widget toast = Card(parts.popups, "MissionComplete").TopCentre(24, 1030, 206).Blocking(false).Hidden();
    toast.Border(6, Theme::Gold);
    // A slide of 240 is more than the 230 units that the toast reaches down, so it starts and ends
    // wholly off the screen.
    auto& menu = AddMenu<game::PopupMenu>(toast, Clips::WithSound(Clips::SlideIn({0, 240}), "sparkle"),
                                          Clips::SlideOut({0, 240}));
    menu.checkShowScreen = false;
    parts.menus.missionCompletePopup = menu;

    // The same component as in the rows of the list, but only the icon, title and description are
    // connected, since the toast has no bar and no buttons.
    auto& item = toast.Add<game::MissionItem>();
    item.m_Icon = Picture(toast, "Icon").MidLeft(36, 130, 130);
    Label(toast, "Heading", "MISSION COMPLETE", Theme::SmallText, Theme::GreenInk).Top(24, 40, 190).AlignLeft();
    item.m_Title = Label(toast, "Title", "", 44).Top(64, 58, 190).AlignLeft().OneLine();
    item.m_Description = Label(toast, "Description", "", 32, Theme::SoftInk).Top(122, 50, 190).AlignLeft().OneLine();
    Picture(toast, "Gem", "💎").MidRight(46, 110, 110).Playing(Clips::Pulse());
}

engine::Object& EpicRow(engine::Scene& scene) {
    const Widget row = scene.AddTemplate("EpicRow");
    auto& item = row.Add<game::EpicItem>();
    item.m_EpicIcon = StyleRow(row, 230);
    item.m_EpicName = RowTitle(row);
    item.m_EpicDescription = RowDescription(row, 90);
    const Widget bar = RowBar(row);
    item.m_EpicSliderProgress = bar;
    item.m_EpicProgress = bar.Child("Count");
    item.m_EpicIncome = Label(row, "Bonus", "", 38, Theme::GreenInk).TopRight(20, 18, 226, 56).OneLine();

    // The tag's middle is 53 + 80 = 133 from the right edge, the same as the button's at 20 + 113,
    // so the one sits squarely behind the other.
    Tag(row, "Max", "MAX", Theme::Gold, 40).MidRight(53, 160, 70).Shift(0, -32);  // under the button until that goes
    // Moved down from the middle, the button spans 93 to 209 of the row's 230 units and so clears
    // the bonus above it, which ends at 74.
    const Widget buy = BuyButton(row).Shift(0, -36);
    item.m_EpicUpgrade = buy;
    item.m_UpgradeButton = buy;
    item.m_EpicCost = buy.Child("Text");
    // The popup's body is 1000 - 2 * 34 = 932 wide, so the button's middle lies about 466 - 133 =
    // 333 to the right of the row's centre.
    Group(Group(row, "Tutorial"), "Point").Shift(330, 0);  // the epic tutorial points at the button
    return row;
}

void BuildEpics(const GameSceneParts& parts) {
    const auto [popup, gems] = AddGemPopup(parts.popups, "Epics", "Epic Upgrades",
                                           "Each level you buy is yours for good.", 1240, Theme::Violet);
    auto& menu = AddClosableMenu<game::EpicPopupMenu>(popup);
    menu._rowTemplate = EpicRow(parts.scene);
    menu._content = AddList(popup);
    menu._gemValue = gems.Child("Text");
    AddMissingGemsHint(popup);
    parts.menus.epicUpgradePopup = menu;
}

game::ExchangeItem& AddPackage(Widget list, std::string name, std::string_view picture) {
    // A package starts hidden, and its title, value and price are empty, so it has to be filled in
    // and shown before it can be bought.
    const Widget row = Group(list, std::move(name)).Hidden();
    auto& item = row.Add<game::ExchangeItem>();
    StyleRow(row, 180, picture);
    item.m_EarningDisplay = RowTitle(row).Shift(0, -14);
    Picture(row, "Money", "💰").BottomLeft(TextLeft, 30, 58, 58);
    item.m_EarningValue = Label(row, "Value", "", 46, Theme::GreenInk)
                              .Bottom(28, 60)
                              .Sides(TextLeft + 68, TextRight)
                              .AlignLeft()
                              .OneLine();
    const Widget buy = BuyButton(row);
    item.m_EarningButton = buy;
    item.m_EarningPrice = buy.Child("Text");
    // Popular is entry 0 and Best value entry 1. Both tags have the same place, so showing the two
    // together would lay one over the other.
    item.m_lsLabels.push_back(Tag(row, "Popular", "Popular", Theme::Pink).TopRight(TextRight, 30, 200, 50));
    item.m_lsLabels.push_back(Tag(row, "Best", "Best value", Theme::Violet).TopRight(TextRight, 30, 200, 50));
    return item;
}

void BuildShop(const GameSceneParts& parts) {
    const auto [popup, gems] =
        AddGemPopup(parts.popups, "Shop", "Gem Shop", "Get your income right now.", 1350, Theme::Sky);
    auto& menu = AddClosableMenu<game::HardCurrencyPopupMenu>(popup);
    menu._gemValue = gems.Child("Text");
    menu._enableTabColor = Theme::Pink;
    parts.menus.hardCurrencyPopup = menu;

    const Widget tab =
        TextButton(popup.body, "ExchangeTab", "Exchange", Theme::Violet, 40).TopCentre(HeaderHeight - 10, 340, 90);
    menu._btnExchangeShop = tab.OnClick(menu, &game::HardCurrencyPopupMenu::ShowExchangeShop);
    // This column does not scroll. It starts at 210, below the tab that ends at 190, and five rows
    // of 180 with four gaps of 18 take 972, which ends at 1182 in a popup 1350 high. A sixth row
    // would need 198 more and would not fit.
    const Widget list = Group(popup.body, "Exchange").Fill(0, HeaderHeight + 100, 0, 0).Column(RowSpacing);
    menu._exchangeShop = list;
    for (const char* picture : {"☕", "⏰", "⏳", "🚀", "🌙"})
        menu.lsExchangeItems.emplace_back(
            AddPackage(list, "Package" + std::to_string(menu.lsExchangeItems.size() + 1), picture));
    AddMissingGemsHint(popup);
}

}  // namespace

void BuildGemPopups(const GameSceneParts& parts) {
    BuildMissions(parts);
    BuildEpics(parts);
    BuildShop(parts);
    // Built last, so the toast lies over the three popups, with which it shares a layer.
    BuildMissionToast(parts);
}

}  // namespace scenes
