/*
 * Builds the settings screen: a card of three switches, a card with the player's name and the
 * reset button, and a way back. Clicks go to one SettingMenu, except for the reset button, which
 * first brings up a confirmation popup. That popup is made before the profile card, because the
 * card's button needs it, and it sits in the popup layer rather than inside the screen. The reset
 * itself is a callback held by that popup.
 */
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SettingMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

using game::SettingMenu;

constexpr float RowHeight = 140;

// Keeps the text on its object at the player's name.
class PlayerName : public engine::Component {
    void Created() override { _text = Owner().Get<engine::Text>(); }
    // Copies the name again and again, so a rename shows up without anyone having to notify this
    // row.
    void AfterFrame() override { _text->SetText(game::Hub().GameState().MyName); }

    engine::Handle<engine::Text> _text;
};

Widget AddRow(Widget card, const char* name, std::string_view picture, std::string caption) {
    const Widget row = Group(card, name).Height(RowHeight);
    Picture(Panel(row, "Plate", Theme::Blush, 30).MidLeft(0, 104, 104), "Icon", picture).Fill(18);
    // The right inset of 250 keeps the caption clear of the control placed there, which is at most
    // 230 wide.
    Label(row, "Caption", std::move(caption), 46).Fill(134, 10, 250, 10).AlignLeft().OneLine();
    return row;
}

Widget AddSection(Widget screen, const char* name, float y, int rows) {
    // The extra 50 is the vertical padding of 20 and 30. Three rows give 470, so the switches
    // starting at 220 end at 690, which is 30 above the profile card at 720.
    const Widget card = Card(screen, name).Top(y, RowHeight * static_cast<float>(rows) + 50, 60).Radius(52);
    return card.Column(0).Padding(36, 20, 36, 30);
}

void AddSwitches(Widget screen, SettingMenu& menu) {
    const Widget card = AddSection(screen, "Switches", 220, 3);
    const auto add = [&](const char* name, std::string_view picture, void (SettingMenu::*clicked)()) {
        return Switch(AddRow(card, name, picture, name), "Switch").MidRight(0, 150, 84).OnClick(menu, clicked);
    };
    menu.music = add("Music", "🎵", &SettingMenu::MusicClicked);
    menu.sound = add("Sound", "🔊", &SettingMenu::SoundClicked);
    menu.vibration = add("Vibration", "📳", &SettingMenu::VibrationClicked);
}

game::ConfirmPopupMenu& AddResetPopup(Widget layer, SettingMenu& settings) {
    const auto popup = Popup(layer, "ResetPopup", {.title = "Start over?", .size = {900, 720}, .color = Theme::Red});
    auto& menu = AddMenu<game::ConfirmPopupMenu>(popup);
    Picture(popup.body, "Icon", "🧹").TopCentre(10, 170, 170);
    Label(popup.body, "Info", "All your customers, money and gems will be gone for good.").Top(200, 180, 20);
    const Widget row = Group(popup.body, "Buttons").Bottom(0, Theme::ButtonHeight).Row(28).ShareEqually();
    TextButton(row, "Keep", "Keep playing").AsBack().OnClick(menu, &game::ConfirmPopupMenu::OnBack);
    TextButton(row, "Confirm", "Reset", Theme::Red).OnClick(menu, &game::ConfirmPopupMenu::OnOK);
    // Goes back out of the settings first and resets afterwards. The callback keeps a reference to
    // settings, so that menu has to live as long as this popup can be confirmed.
    const auto reset = [&settings] {
        settings.OnBack();
        settings.ResetProfile();
    };
    menu.Set(reset, {});
    return menu;
}

void AddProfile(Widget screen, SettingMenu& menu, game::ConfirmPopupMenu& confirmation) {
    const Widget card = AddSection(screen, "Profile", 720, 2);
    const Widget name = AddRow(card, "Name", "🪪", "");
    // PlayerName looks up the Text in Created, so it has to go on the caption, which already has
    // one. It overwrites the empty caption passed above.
    name.Child("Caption").Add<PlayerName>();
    TextButton(name, "Edit", "Rename", Theme::Violet, 38)
        .MidRight(0, 230, 104)
        .OnClick(menu, &SettingMenu::EditNameClicked);
    TextButton(AddRow(card, "Restart", "🧹", "Start over"), "Reset", "Reset", Theme::Red, 38)
        .MidRight(0, 230, 104)
        .OnClick(confirmation, [&confirmation] { confirmation.MoveOnscreen(); });
}

}  // namespace

void BuildSettings(const GameSceneParts& parts) {
    const Widget screen = Group(parts.screens, "Settings").Hidden();
    auto& menu = AddMenu<SettingMenu>(screen, Clips::WithSound(Clips::FadeIn(0.15f), "page"), Clips::FadeOut());
    parts.menus.settingMenu = menu;

    Panel(screen, "Backdrop", Theme::Tray, 0).Gradient(engine::Rgb(0xe6d6fa)).Blocking();
    const Widget header = Card(screen, "Header", Theme::Pink).Top(-70, 250, -10).Radius(70);
    Label(header, "Title", "Settings", 68, Theme::White).Fill(200, 70, 200, Theme::Edge);
    AddSwitches(screen, menu);
    AddProfile(screen, menu, AddResetPopup(parts.popups, menu));
    Group(screen, "CrossPromotion").TopCentre(1090, 960, 520);
    TextButton(screen, "Back", "Back to the show", Theme::Green)
        .BottomCentre(80, 620, 140)
        .AsBack()
        .OnClick(menu, &SettingMenu::OnBack);
}

}  // namespace scenes
